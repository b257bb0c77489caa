#pragma once

/// Pulls an integer onto a multiple of 10 when one lies within `reach` of it: with reach 3,
/// 197 -> 200, 193 -> 190, while 194, 195 and 196 stay. The sign is kept (0 stays 0).
int SnapToTen(int value, int reach);
