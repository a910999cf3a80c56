#pragma once
// The page faults this process has taken: fresh memory is a large part of a first opening on
// some machines. Shared by the program's measurements and the bare window's.
#include <sys/resource.h>

namespace quillon::bench {

inline long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

} // namespace quillon::bench
