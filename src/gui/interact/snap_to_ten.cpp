#include "interact/snap_to_ten.h"

#include <algorithm>
#include <climits>
#include <cstdint>

int SnapToTen(int value, int reach) {
    // Widened so that |INT_MIN| and a step past INT_MAX cannot overflow.
    std::int64_t m = value < 0 ? -static_cast<std::int64_t>(value) : value;
    for (int i = 1; i <= reach; ++i) {
        if ((m + i) % 10 == 0)
            m += i;
        else if ((m - i) % 10 == 0)
            m -= i;
    }
    m = std::min<std::int64_t>(m, INT_MAX);
    return static_cast<int>(value > 0 ? m : -m);
}
