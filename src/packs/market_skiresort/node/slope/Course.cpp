/*
 * Shared arithmetic for whatever travels down the mountain: the height of a line at a place, and a
 * speed that eases off before a stop.
 */
#include "packs/market_skiresort/node/slope/Course.h"

#include <algorithm>

#include "host/util/Tool.h"

namespace daytrip::skiresort {
namespace {
constexpr double kCrawl = 40;
constexpr double kBraking = 4;
}  // namespace

double heightAt(Course course, double x) {
    // Needs at least one point, sorted by x. On (7, 445) to (1200, 18), x = 603.5 gives 231.5.
    const auto next = std::ranges::upper_bound(course, x, {}, &Point::x);
    if (next == course.begin()) {
        return course.front().y;
    }
    return next == course.end() ? course.back().y : Tool::getFormulaAB(next[-1], *next).at(x);
}

double brakedSpeed(double speed, double distance) {
    // At 330 braking starts 72.5 before the stop; the crawl of 40 makes sure that the stop is
    // reached.
    return std::min(speed, kCrawl + kBraking * distance);
}

}  // namespace daytrip::skiresort
