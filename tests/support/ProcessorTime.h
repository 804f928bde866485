#pragma once

#include <ctime>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace daytrip {

/// Processor time in seconds, which other programs on the machine leave as it is: of the calling
/// thread, or of the whole process.
inline double processorSeconds(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Expects what took `few` seconds among a few to take at most `times` as long among many, and
/// `more` seconds besides.
inline void expectLittleMore(std::string_view what, double few, double many, double times,
                             double more) {
    EXPECT_LT(many, times * few + more)
        << fmt::format("{} took {:.3f} ms and {:.3f} ms", what, few * 1e3, many * 1e3);
}

}  // namespace daytrip
