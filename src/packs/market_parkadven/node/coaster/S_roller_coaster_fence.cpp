#include "packs/market_parkadven/node/coaster/S_roller_coaster_fence.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

/// The upright line through a fence's corner post.
struct Post {
    Point top;
    Point bottom;
};
constexpr Post kLeftPost{{16.7, 138}, {16.7, 0}};
constexpr Post kRightPost{{244, 155}, {244, 0}};
constexpr double kClearance = 40;
constexpr double kFootHeight = 20;
constexpr double kLeftRailHeight = 85;

/// Negative when `p` lies right of the line from the top end `a` to the bottom end `b`.
double judgeLine(Point a, Point b, Point p) {
    return Tool::judgeLineDir(a, b, p);
}

bool isRightOf(const Post& post, Point foot) {
    return judgeLine(post.top, post.bottom, foot) < 0;
}

/// How far something must go sideways to be well clear of a post.
double push(Point foot, double width, const Post& post) {
    return std::max(0.0, width / 2 - std::abs(foot.x - post.top.x)) + kClearance;
}

double dropOffFoot(Point foot) {
    return foot.y > 0 && foot.y < kFootHeight ? -foot.y : 0;
}

// Each fence answers the shift for something of a width that is let go with its foot at a point.

Point staticJudge1(Point foot, double width) {
    if (foot.x > 210 && foot.y > 50) {
        return {};
    }
    Point shift{0, foot.y > kLeftRailHeight ? kLeftRailHeight - foot.y : dropOffFoot(foot)};
    if (foot.y > kFootHeight && foot.x - width / 2 < 50) {
        shift.x = push(foot, width, kLeftPost) * (isRightOf(kLeftPost, foot) ? 1 : -1);
    }
    return shift;
}

Point staticJudge2(Point foot, double width) {
    Point shift{0, dropOffFoot(foot)};
    if (foot.y > kFootHeight && foot.x + width / 2 > 231 && !isRightOf(kRightPost, foot)) {
        shift.x = -push(foot, width, kRightPost);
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
    if (shift == Point{}) {
        return false;
    }
    node.p(node.point() + shift);
    placeFloor(node, {}, true);
    return true;
}

}  // namespace daytrip::parkadven
