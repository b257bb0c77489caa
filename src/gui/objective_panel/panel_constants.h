#pragma once
// Timings and fixed values of the objective and result controls, kept in one place.

/// Pause after each step of the objective sweep, in milliseconds. The window keeps painting
/// and answering meanwhile.
inline constexpr int kSweepPauseMs = 20;
