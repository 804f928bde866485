#pragma once

#include <cstdint>
#include <utility>

namespace daytrip {

/// A small seeded random source (SplitMix64) that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t next() {
        std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    /// A whole number with both ends included; the ends may come in either order.
    int integer(int low, int high) {
        if (low > high) {
            std::swap(low, high);
        }
        const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
    }

    double real(double low, double high) {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
    }

private:
    std::uint64_t _state;
};

}  // namespace daytrip
