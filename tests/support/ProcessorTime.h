#pragma once

#include <ctime>

namespace daytrip {

/// Processor time in seconds, which other programs on the machine leave as it is: of the calling
/// thread, or of the whole process.
inline double processorSeconds(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace daytrip
