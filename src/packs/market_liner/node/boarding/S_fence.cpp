/*
 * Moves a dropped node out of a strip it must not stand in. The judge for the fence's tag answers
 * with a shift worked out from the foot and half the width; the node is moved by it and then
 * placed on the floor. A zero shift means that the drop is not in the way, and it is refused.
 */
#include "packs/market_liner/node/boarding/S_fence.h"

#include <algorithm>

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/bridge_room/S_console_desk_left.h"
#include "packs/market_liner/node/bridge_room/S_console_desk_right.h"

namespace daytrip::liner {
namespace {
struct Line {
    Point from;
    Point to;

    constexpr double xAt(double y) const {
        // Works beyond the two ends as well, but they must differ in y, or this divides by zero.
        // On kQuayLine, y 121 gives x 130.
        return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
    }
};

constexpr Line kQuayLine{{37, 10}, {223, 232}};
constexpr Line kCenterLine{{180, 702}, {500, 257}};
constexpr Line kLeftLine{{2, 493}, {107, 349}};
constexpr Line kRightLine{{440, 642}, {580, 439}};
constexpr Size kRoomSize{570, 1000};

bool consolesTake(Movable& node) {
    const Ref<S_console_desk_left>& left = mainLayer()._consoleDeskL;
    const Ref<S_console_desk_right>& right = mainLayer()._consoleDeskR;
    return (left && left->staticJudgeNode(node)) || (right && right->staticJudgeNode(node));
}
}  // namespace

S_fence::S_fence(const Params& params) : StaticNode(params) {
    _categoryName = "s_fence";
    _tag = params["tag"].integerIn(Quay, BridgeRoom, Quay);
}

void S_fence::loadOther() {
    _tag == Quay ? loadOther1() : loadOther2();
}

void S_fence::loadOther1() {
    display("liner/1/static/land/fence/1.png");
}

void S_fence::loadOther2() {
    contentSize(kRoomSize);
}

double S_fence::judgeLine(Point from, Point to, Point point) {
    return Tool::judgeLineDir(from, to, point);
}

bool S_fence::staticJudgeNode(Movable& node) {
    // The consoles are asked first, or a drop meant for them could be pushed away.
    if (_tag == BridgeRoom && consolesTake(node)) {
        return true;
    }
    const Rect box = node.getCascadeBoundingBox();
    const Point foot = dropPoint(box);
    const Point shift =
        _tag == Quay ? staticJudge1(foot, box.width / 2) : staticJudge2(foot, box.width / 2);
    if (shift == Point{}) {
        return false;
    }
    node.p(node.point() + shift);
    placeFloor(node, {}, true);
    return true;
}

Point S_fence::staticJudge1(Point foot, double half) {
    if (foot.y <= 0 || foot.y > 220) {
        return {};
    }
    // A foot at 120, 121 with half width 20 ends at 140, 10 past the line, and so moves by -10.
    return {std::min(0.0, kQuayLine.xAt(foot.y) - (foot.x + half)), 0};
}

Point S_fence::staticJudge2(Point foot, double half) {
    // The second test covers the space above the line's upper end: 150, 800 is right of the
    // extended line, which is near 110 there, yet counts as left.
    const bool isLeft =
        judgeLine(kCenterLine.from, kCenterLine.to, foot) > 0 || (foot.y > 700 && foot.x < 180);
    const Point shift = isLeft ? judgeLeft(foot, half) : judgeRight(foot, half);
    return {shift.x * MARKET_BG_SCALE2, shift.y};
}

Point S_fence::judgeLeft(Point foot, double half) {
    const double y = std::min(foot.y, 550.0);
    const double beyond = foot.x + half - kLeftLine.xAt(y);
    const bool atTheHelm = y > 340 && y < 520;
    if (atTheHelm && beyond > 0) {
        // The right end lands 10 short of the line.
        return {-(beyond + 10), 0};
    }
    // Elsewhere the right end may pass the line by up to 70.
    return {std::min(0.0, 70 - beyond), 0};
}

Point S_fence::judgeRight(Point foot, double half) {
    const double leftEnd = foot.x - half;
    if (foot.y > 445) {
        return {std::max(0.0, kRightLine.xAt(std::min(foot.y, 640.0)) - leftEnd), 0};
    }
    // Down here the left end is put at exactly 570 and y is lowered to 375 if higher: foot 500,
    // 400 with half width 20 shifts by 90, -25.
    return {kRoomSize.width - leftEnd, std::min(0.0, 375 - foot.y)};
}

}  // namespace daytrip::liner
