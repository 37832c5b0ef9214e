// The processor time that the calling thread has used. Unlike a clock on the wall, it stands still while other
// programs have the processor, so measurements hold on a busy machine.
#pragma once

#include <ctime>

inline double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}
