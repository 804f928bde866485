/*
 * Builds the table of track rows once, by walking straights and quarter arcs in steps of half a
 * unit, and answers lookups that wrap round the lap. A start index shifts a thing by kInterval
 * rows, and its group's progress is added to that, so one table serves cars and lamps alike.
 */
#include "packs/market_parkadven/node/coaster/PathConfig.h"

#include <algorithm>

namespace daytrip::parkadven {
namespace {

constexpr double kRowLength = 0.5;
constexpr double kRadius = 49;

/// A piece of track, which ends where the next one starts. Without a sweep it is straight.
struct Segment {
    Point pos;
    double initAngle = 0;    ///< Of the start seen from the arc's centre, counter-clockwise.
    double angleOffset = 0;  ///< The sweep; negative turns clockwise.
    Point offset;            ///< From the start towards the centre.
};

// The straights give 4466 rows and the six arcs 154 each, together 5390, which is kLapRows.
// Changing a piece can change that sum, and the constant has to follow it.
constexpr Segment kPathConfigTb[] = {
    {{80, 436}},   {{879, 436}, 90, -90, {0, -1}},
    {{928, 387}},  {{928, 305}, 180, 90, {1, 0}},
    {{977, 256}},  {{1006, 256}, 90, -90, {0, -1}},
    {{1055, 207}}, {{1055, 112}, 0, -90, {-1, 0}},
    {{1006, 63}},  {{800, 63}},
    {{244, 37}},   {{80, 37}, 270, -90, {0, 1}},
    {{31, 86}},    {{31, 387}, 180, -90, {1, 0}},
};

PathRow rounded(Point pos, double heading) {
    return {{std::round(pos.x * 100) / 100, std::round(pos.y * 100) / 100},
            static_cast<int>(heading)};
}

void walkStraight(std::vector<PathRow>& rows, Point from, Point to, double heading) {
    const double length = (to - from).length();
    // Counting starts at 1 because the start point is already the last row of the piece before.
    // The final step is shortened to end exactly on `to`.
    for (int k = 1; k <= std::ceil(length / kRowLength); ++k) {
        rows.push_back(
            rounded(from + (to - from) * std::min(k * kRowLength / length, 1.0), heading));
    }
}

void walkArc(std::vector<PathRow>& rows, const Segment& arc, double heading) {
    const Point centre = arc.pos + arc.offset * kRadius;
    // This is about 0.585 degrees a row, so a quarter turn takes 154 rows, the last one shortened.
    const double step = degrees(kRowLength / kRadius);
    const double sweep = std::abs(arc.angleOffset);
    for (int k = 1; k <= std::ceil(sweep / step); ++k) {
        const double turned = std::copysign(std::min(k * step, sweep), arc.angleOffset);
        const double polar = radians(arc.initAngle + turned);
        // Headings count clockwise but sweeps counter-clockwise, hence the minus: a sweep of -90
        // turns heading 0 into 90.
        rows.push_back(
            rounded(centre + Point{std::cos(polar), std::sin(polar)} * kRadius, heading - turned));
    }
}

std::vector<PathRow> walkTrack() {
    std::vector<PathRow> rows;
    double heading = 0;
    for (std::size_t i = 0; i < std::size(kPathConfigTb); ++i) {
        const Segment& segment = kPathConfigTb[i];
        if (segment.angleOffset == 0) {
            walkStraight(rows, segment.pos, kPathConfigTb[(i + 1) % std::size(kPathConfigTb)].pos,
                         heading);
        } else {
            walkArc(rows, segment, heading);
            heading -= segment.angleOffset;
        }
    }
    return rows;
}

}  // namespace

const std::vector<PathRow>& PathConfig() {
    static const std::vector<PathRow> rows = walkTrack();
    return rows;
}

const PathRow& pathRowAt(int startIndex, int rows) {
    // Index 2 with `rows` 1 reads entry 55. Both arguments must be at least 1: index 1 with `rows`
    // 0 would give -1, for which at() throws.
    return PathConfig().at((kInterval * (startIndex - 1) + rows - 1) % kLapRows);
}

}  // namespace daytrip::parkadven
