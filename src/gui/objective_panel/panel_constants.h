#pragma once
// Timings and fixed values of the objective and result controls, kept in one place.

/// Pause after each step of the objective sweep, in milliseconds. The window keeps painting
/// and answering meanwhile.
inline constexpr int kSweepPauseMs = 20;

/// The objective handle's centre lies this many pixels right of and below its left/top edge.
inline constexpr int kObjectiveHandleRadius = 3;
