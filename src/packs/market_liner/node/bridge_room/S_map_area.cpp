/*
 * The chart is the cabinet's single door and slides 120 up to open, with the base class running
 * the slide. Dropped items are either set on the shelf or, on the touch mask, sent to the floor.
 */
#include "packs/market_liner/node/bridge_room/S_map_area.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kOpenSound{26116023};
constexpr SoundId kCloseSound{26116024};
constexpr Point kClosedPos{110, 108.5};
constexpr Point kOpenPos{110, 228.5};
constexpr double kFrameZ = 999;
}  // namespace

S_map_area::S_map_area(const Params& params) : SlidingCabinet(params, kOpenSound, kCloseSound) {
    _categoryName = "s_map_area_door";
}

void S_map_area::loadOther() {
    Sprite& frame = D::img("liner/1/static/map_area/base.png");
    // The frame's size becomes the cabinet's, so this must come before center() and cw() are used.
    contentSize(frame.contentSize());
    frame.to(*this, kFrameZ).p(center());
    _closeTouchAreaTb = {creatMask({180, 40}, {110, 155}, kFrameZ)};
    _touchMask = creatMask(contentSize(), {cw() / 2, 0}, kFrameZ);
    _touchMask->judge = [](Movable& node) {
        node.placeFloor();
        // True reports the item as dealt with.
        return true;
    };
    // One below the frame, which therefore covers the chart's edges.
    _doorTb = {
        D::img("liner/1/static/map_area/map.png").to(*this, kFrameZ - 1).p(getDoorPos(_isOpen))};
    doorOverEvent();
}

Point S_map_area::getDoorPos(bool isOpen) {
    return isOpen ? kOpenPos : kClosedPos;
}

void S_map_area::doorEvent(Point world) {
    if (isOnDoor(world)) {
        _isOpen ? closeDoor() : openDoor();
    }
}

Step S_map_area::slideOpen(std::size_t) const {
    // Overshoots by 10 and settles back.
    return A::line(
        {easing(Ease::SineOut, moveTo(0.8, kOpenPos + Point{0, 10})), moveTo(0.15, kOpenPos)});
}

Step S_map_area::slideShut(std::size_t) const {
    // Hits the bottom, bounces up by 5 and ends exactly on the closed position.
    return A::line({easing(Ease::SineOut, moveTo(0.8, kClosedPos)), moveBy(0.2, {0, 5}),
                    moveTo(0.2, kClosedPos)});
}

bool S_map_area::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Point pos = dropPoint(box);
    // The width limit keeps the range below valid: an item 119 wide still has x 104.5 to 108.5 to
    // stand in.
    if (!node.isDynamic() || box.width >= 120 || pos.y <= 40 || pos.x <= 40 || pos.x >= 175) {
        return false;
    }
    Tool::limitNodePos(pos, 45 + box.width / 2, 168 - box.width / 2, 48, 52);
    node.standOn(*this, {.pos = pos});
    return true;
}

}  // namespace daytrip::liner
