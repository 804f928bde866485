#include "packs/market_parkadven/node/planet/S_rotating_planet_fence.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr int kLeftFence = 2;
constexpr int kRightFence = 3;
constexpr double kReachAbove = 500;

/// Negative when `point` is right of the line from `top` to `bottom`, positive on its left.
double judgeLine(Point top, Point bottom, Point point) {
    return (point.x - top.x) * (bottom.y - top.y) - (point.y - top.y) * (bottom.x - top.x);
}

/// How far a point is to the right of the line through `top` and `bottom`; negative on its left.
double rightOf(Point top, Point bottom, Point point) {
    return judgeLine(top, bottom, point) / (bottom.y - top.y);
}

}  // namespace

S_rotating_planet_fence::S_rotating_planet_fence(const Params& params) : StaticNode(params) {
    _categoryName = "s_rotating_planet_fence";
    _tag = params["tag"].integerIn(1, kRightFence, 1);
}

void S_rotating_planet_fence::loadOther() {
    Sprite& fence = D::img(fmt::format("parkadven/static/rotatingplanet/fence/{}.png", _tag));
    contentSize(fence.contentSize());
    MivoTool::childToMainLayerBg(fence.to(*this), *this, center(), 1, -99970);
}

Rect S_rotating_planet_fence::dropArea() const {
    return {0, 0, cw(), ch() + kReachAbove};
}

bool S_rotating_planet_fence::staticJudgeNode(Movable& node) {
    if (_tag != kLeftFence && _tag != kRightFence) {
        return false;
    }
    Item* board =
        MivoTool::mainLayer().named(_tag == kLeftFence ? "rotatingPlanetMent" : "flysaucerMent");
    if (board && board->staticJudgeNode(node)) {
        return true;
    }
    const Rect box = node.getCascadeBoundingBox();
    (_tag == kLeftFence ? staticJudge2 : staticJudge3)(node, dropPoint(box), box.width);
    return false;
}

void S_rotating_planet_fence::staticJudge2(Movable& node, Point foot, double width) {
    foot.y = std::min(foot.y, 230.0);
    const double gap = rightOf({7.8, 411.4}, {144.1, 56.5}, foot);
    if (gap > 0) {
        node.px(node.px() + std::max(0.0, width / 2 - gap));
        return;
    }
    node.px(node.px() - std::max(0.0, width / 2 + 50 + gap));
    if (width > 120 && foot.y > 138 && foot.y < 157) {
        node.py(68);
    }
}

// Nothing stays on the fly saucer's side of this one.
void S_rotating_planet_fence::staticJudge3(Movable& node, Point foot, double width) {
    if (foot.y > 498) {
        foot.y = 340;
    }
    const double gap = rightOf({12.3, 498.5}, {188.6, 110}, foot);
    const double clearance = gap > 0 ? 50 : 60;
    node.px(node.px() - std::max(0.0, width / 2 + clearance + gap));
}

}  // namespace daytrip::parkadven
