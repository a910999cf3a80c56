#pragma once
// What an opening costs besides its time, shared by the program's measurements and the bare
// window's: the page faults the process takes (fresh memory is a large part of a first opening
// on some machines), and the processor time of the thread that opens the window, which a busy
// display server or machine sways far less than the time on the clock.
#include <sys/resource.h>
#include <time.h>

namespace quillon::bench {

inline long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

inline double ThreadCpuMs()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

} // namespace quillon::bench
