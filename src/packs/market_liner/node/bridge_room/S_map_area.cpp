#include "packs/market_liner/node/bridge_room/S_map_area.h"

#include "host/Kit.h"
#include "packs/market_liner/node/TouchMask.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kOpenSound{26116023};
constexpr SoundId kCloseSound{26116024};
constexpr Point kClosedPos{110, 108.5};
constexpr Point kOpenPos{110, 228.5};
constexpr double kFrameZ = 999;
}  // namespace

S_map_area::S_map_area(const Params& params)
    : StaticNode(params), _isOpen(params["isOpen"].flag()) {
    _categoryName = "s_map_area_door";
}

void S_map_area::loadOther() {
    Sprite& frame = D::img("liner/1/static/map_area/base.png");
    contentSize(frame.contentSize());
    frame.to(*this, kFrameZ).p(center());
    _doorMask = loadForwardingMask(*this, {180, 40}, {110, 155}, kFrameZ);
    _touchMask = loadForwardingMask(*this, contentSize(), {cw() / 2, 0}, kFrameZ);
    _touchMask->judge = [](Movable& node) {
        node.placeFloor();
        return true;
    };
    _map = D::img("liner/1/static/map_area/map.png")
               .to(*this, kFrameZ - 1)
               .p(_isOpen ? kOpenPos : kClosedPos);
    doorOverEvent();
}

void S_map_area::doorOverEvent() {
    _ignoreTouch = _isOpen;
    _touchMask->_ignoreTouch = _isOpen;
    _touchMask->_ignoreDetect = _isOpen;
    _doorMask->_ignoreTouch = !_isOpen;
    saveParam("isOpen", _isOpen);
}

void S_map_area::onExitTransitionStart() {
    saveParam("isOpen", _isOpen);
}

void S_map_area::onTouchBegan2(const Touch& touch) {
    doorEvent(touch.point);
    StaticNode::onTouchBegan2(touch);
}

void S_map_area::doorEvent(Point world) {
    if (TH::isTouchNotAlpha(*_map, world)) {
        _isOpen ? closeDoor() : openDoor();
    }
}

void S_map_area::openDoor(bool noSnd) {
    if (isDoorMove()) {
        return;
    }
    if (!noSnd) {
        soundEffect::playEffectsfx(kOpenSound);
    }
    _map->line({
        easing(Ease::SineOut, moveTo(0.8, kOpenPos + Point{0, 10})),
        moveTo(0.15, kOpenPos),
        fn([this] {
            _isOpen = true;
            doorOverEvent();
        }),
    });
}

void S_map_area::closeDoor(bool noSnd) {
    if (isDoorMove()) {
        return;
    }
    _isOpen = false;
    if (!noSnd) {
        soundEffect::playEffectsfx(kCloseSound);
    }
    doorOverEvent();
    _map->line({easing(Ease::SineOut, moveTo(0.8, kClosedPos)), moveBy(0.2, {0, 5}),
                moveTo(0.2, kClosedPos)});
}

bool S_map_area::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Point pos = dropPoint(box);
    if (!node.isDynamic() || box.width >= 120 || pos.y <= 40 || pos.x <= 40 || pos.x >= 175) {
        return false;
    }
    Tool::limitNodePos(pos, 45 + box.width / 2, 168 - box.width / 2, 48, 52);
    node.standOn(*this, {.pos = pos});
    return true;
}

}  // namespace daytrip::liner
