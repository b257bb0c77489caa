/*
 * Looks up a level's limits; any level other than 2 or 3 gets those of level 1.
 */
#include "worksheet_level.h"

LevelLimits LimitsOfLevel(int level) {
    switch (level) {
    case 2: return {2, -3, 8, 3, 9, 60, 5, 5};
    case 3: return {3, -6, 10, 4, 12, 100, 8, 5};
    default: return {1, 0, 6, 2, 6, 30, 3, 4};
    }
}
