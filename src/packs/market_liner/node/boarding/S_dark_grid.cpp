/*
 * Draws a locker with two sliding doors and decides where things dropped on it end up. One table
 * holds the closed and open place, overshoot and depth of the doors, and the slide steps are built
 * from it. A drop is either stowed inside, shifted so that it stays in sight, or sent to the
 * floor; the locker accepts it in both cases.
 */
#include "packs/market_liner/node/boarding/S_dark_grid.h"

#include <algorithm>

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kOpenSound{26103036};
constexpr SoundId kCloseSound{26103035};

struct Door {
    Point closed;
    Point open;
    Point overshoot;
    double z;
};

constexpr Door kDoors[] = {{{118, 60}, {88, 0}, {-2, -2}, 9999},
                           {{145, 106}, {166, 146}, {2, 2}, 9998}};

/// How high a stowed thing must reach to show over the open front door.
constexpr double kSeenFrom = 62;

/// Moves a small thing out from under the front door and the hatch's slanting right edge.
Point keepInSight(Point foot, double height) {
    // A thing 20 high with its foot at 10 rises to 42, so that its top reaches 62, and its x may
    // then be 229 at most. One that is 62 high or more keeps its y.
    const double y = std::max(foot.y, kSeenFrom - height);
    const double rightEdge = 203 + 0.5 * (y + height / 2);
    return {std::min(foot.x, rightEdge), y};
}
}  // namespace

S_dark_grid::S_dark_grid(const Params& params) : SlidingCabinet(params, kOpenSound, kCloseSound) {
    _categoryName = "s_dark_grid";
}

void S_dark_grid::loadOther() {
    // The size is set first, since loadMask reads cw().
    contentSize({260, 140});
    loadBase();
    loadDoor();
    loadMask();
    doorOverEvent();
}

void S_dark_grid::loadBase() {
    D::img("liner/1/static/dark_grid/1.png").to(*this, -1000).p(131, 78);
    D::img("liner/1/static/dark_grid/2.png")
        .to(*this)
        .p(130, 73)
        .cycle({fadeTo(1, 255), fadeTo(1, 180)});
}

void S_dark_grid::loadDoor() {
    for (std::size_t door = 0; door < std::size(kDoors); ++door) {
        _doorTb.emplace_back(D::img(fmt::format("liner/1/static/dark_grid/door/{}.png", door + 1))
                                 .to(*this, getDoorZor(door))
                                 .p(getDoorPos(door, _isOpen)));
    }
}

Point S_dark_grid::getDoorPos(std::size_t door, bool isOpen) {
    return isOpen ? kDoors[door].open : kDoors[door].closed;
}

double S_dark_grid::getDoorZor(std::size_t door) {
    return kDoors[door].z;
}

void S_dark_grid::loadMask() {
    _closeTouchAreaTb = {creatMask({225, 30}, {102, 10}, 999),
                         creatMask({225, 30}, {153, 110}, 999)};
    _touchMask = creatMask({400, 300}, {cw() / 2, -60}, 9999);
    _touchMask->judge = [this](Movable& node) {
        sendToFloor(node, dropPoint(node.getBoundingBoxWorld()));
        return true;
    };
}

void S_dark_grid::doorEvent(Point world) {
    // Once open, the doors close wherever the tap lands; while shut, they need a tap on a door.
    if (_isOpen) {
        closeDoor();
    } else if (isOnDoor(world)) {
        openDoor();
    }
}

Step S_dark_grid::slideOpen(std::size_t door) const {
    const Point end = getDoorPos(door, true);
    // The front door runs on to 86, -2 and settles back at 88, 0.
    return A::line(
        {easing(Ease::SineOut, moveTo(0.8, end + kDoors[door].overshoot)), moveTo(0.15, end)});
}

Step S_dark_grid::slideShut(std::size_t door) const {
    const Point end = getDoorPos(door, false);
    // Here the overshoot serves as a rebound: the front door arrives at 118, 60, springs back to
    // 116, 58 and shuts again.
    return A::line({easing(Ease::SineOut, moveTo(0.8, end)), moveBy(0.2, kDoors[door].overshoot),
                    moveTo(0.3, end)});
}

bool S_dark_grid::staticJudgeNode(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    Point pos = dropPoint(box);
    if (node.isDynamic() && pos.x > 0 && pos.x < cw() && pos.y > 10 && box.height < 150 &&
        !node.carriesRole()) {
        // For a thing 40 wide, x is limited to 50 to 240 before the slanting edge is considered.
        Tool::limitNodePos(pos, 30 + box.width / 2, cw() - box.width / 2, 10, 60);
        stow(node, keepInSight(pos, box.height), Placing{}.high);
    } else {
        sendToFloor(node, pos);
    }
    return true;
}

void S_dark_grid::sendToFloor(Movable& node, Point foot) {
    // There is no lower bound for y, so a foot far below the locker still counts as over the
    // hatch.
    const bool overTheHatch = foot.x >= 0 && foot.x <= cw() && foot.y <= 124;
    overTheHatch ? placeFloor(node) : node.placeFloor();
}

}  // namespace daytrip::liner
