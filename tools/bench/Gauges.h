/*
 * Times a callable on the steady clock, and reads the process's resident memory from Linux's proc
 * files in units of 2^20 bytes.
 */
#pragma once

#include <unistd.h>

#include <chrono>
#include <fstream>

namespace daytrip::bench {

double millisecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

inline double residentMegabytes() {
    double sizePages = 0;
    double residentPages = 0;
    // Both stay 0 if the file cannot be read, and the answer is then 0.
    std::ifstream("/proc/self/statm") >> sizePages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace daytrip::bench
