/*
 * Counts the processors the scheduler allows, falling back on the hardware's count and then on 1.
 */
#include "usable_cores.h"

#include <thread>

#include <sched.h>

int UsableCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return CPU_COUNT(&allowed);
    const unsigned present = std::thread::hardware_concurrency();
    return present > 0 ? static_cast<int>(present) : 1;
}
