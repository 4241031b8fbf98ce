/*
 * Turns the process CPU clock into seconds: 2 s and 500000000 ns give 2.5.
 */
#include "bench/CpuClock.h"

#include <ctime>

namespace bench {

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

}  // namespace bench
