#pragma once
// The tool's options as the core's problem: the same rows, objective and settings a user
// would give the window, and the plotted window the window would show at that size.

#include "cli_options.h"
#include "optimise/solve_problem.h"

/// Pixels per world unit of the window on any screen wider than 800 pixels, which is the
/// screen the picture mode assumes.
inline constexpr double kCliPixelsPerUnit = 50.0;

/// The hidden window's frame adds this many pixels on each side of the client area, and the
/// reset of the axes centres the origin in the frame, not in the client area.
inline constexpr int kHiddenFrameMargin = 2;

/// The screen the hidden window believes it is on, in pixels (widened for a larger window). The
/// picture is drawn into a buffer of this size, as the window's is: the painter clips lines to
/// the buffer, and where a line is clipped decides some of its pixels.
inline constexpr int kHiddenScreenWidth = 1920;
inline constexpr int kHiddenScreenHeight = 1080;

/// The plotted window, world units, of the hidden window with a client area of width × height
/// pixels after the reset of the axes: what the picture shows.
WorldBox CliPlottedWindow(int width, int height);

/// The options' texts are moved into the problem: pass a copy to keep them.
Problem ProblemFromOptions(CliOptions options);
