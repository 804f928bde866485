#include "packs/market_parkadven/node/coaster/S_roller_coaster_fence.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr double kLeftPostX = 16.7;
constexpr double kRightPostX = 244;
constexpr double kClearance = 40;
constexpr double kFootHeight = 20;
constexpr double kLeftRailHeight = 85;

/// How far something must go sideways to be well clear of a post.
double push(Point foot, double width, double postX) {
    return std::max(0.0, width / 2 - std::abs(foot.x - postX)) + kClearance;
}

double dropOffFoot(Point foot) {
    return foot.y > 0 && foot.y < kFootHeight ? -foot.y : 0;
}

// Each fence answers the shift for something of a width that is let go with its foot at a point.

Point staticJudge1(Point foot, double width) {
    if (foot.x > 210 && foot.y > 50) { return {}; }
    Point shift{0, foot.y > kLeftRailHeight ? kLeftRailHeight - foot.y : dropOffFoot(foot)};
    if (foot.y > kFootHeight && foot.x - width / 2 < 50) {
        shift.x = push(foot, width, kLeftPostX) * (foot.x > kLeftPostX ? 1 : -1);
    }
    return shift;
}

Point staticJudge2(Point foot, double width) {
    Point shift{0, dropOffFoot(foot)};
    if (foot.y > kFootHeight && foot.x + width / 2 > 231 && foot.x <= kRightPostX) {
        shift.x = -push(foot, width, kRightPostX);
    }
    return shift;
}

}  // namespace

S_roller_coaster_fence::S_roller_coaster_fence(const Params& params) : StaticNode(params) {
    _categoryName = "s_roller_coaster_fence";
    _tag = params["tag"].integerIn(1, 2, 1);
    _imgName = fmt::format("parkadven/static/rollercoaster/fence/{}.png", _tag);
}

bool S_roller_coaster_fence::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const Point shift = (_tag == 1 ? staticJudge1 : staticJudge2)(dropPoint(box), box.width);
    if (shift == Point{}) { return false; }
    node.p(node.point() + shift);
    placeFloor(node, {}, true);
    return true;
}

}  // namespace daytrip::parkadven
