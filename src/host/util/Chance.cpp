/*
 * Draws whole numbers from the current stage's random source.
 */
#include "host/util/Chance.h"

#include "engine/scene/Stage.h"

namespace daytrip::RD {

int number(double low, double high) {
    // Rounds down, also below zero: 2.9 becomes 2 and -0.5 becomes -1.
    return Stage::current().random().integer(static_cast<int>(std::floor(low)),
                                             static_cast<int>(std::floor(high)));
}

int numberExcept(int low, int high, std::span<const int> except) {
    // Listing what is left needs just one draw, but costs time and memory with the width of the
    // range.
    std::vector<int> open;
    for (int candidate = std::min(low, high); candidate <= std::max(low, high); ++candidate) {
        if (std::ranges::count(except, candidate) == 0) {
            open.push_back(candidate);
        }
    }
    return open.empty() ? number(low, high) : T::random(open);
}

}  // namespace daytrip::RD
