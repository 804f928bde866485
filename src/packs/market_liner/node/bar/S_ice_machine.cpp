/*
 * Drops ice cubes into the tray at a tap, and takes dynamic nodes dropped in while the door is
 * open. The touch area made in `loadOther` leads to `touchEvent`, which shakes the machine while
 * `actionIceDown` makes the cubes and lets them fall. `_isOpen` decides who judges a drop: the
 * machine itself, or the mask from `loadMask`, which passes it to the liner. It also decides
 * whether the cold air runs.
 */
#include "packs/market_liner/node/bar/S_ice_machine.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/TouchMask.h"
#include "packs/market_liner/node/world/S_liner.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kRunningSound{26151012};
constexpr SoundId kFallingSound{26151013};
constexpr SoundId kColdAirSound{26105040};
}  // namespace

S_ice_machine::S_ice_machine(const Params& params)
    : StaticNode(params), _isOpen(params["isOpen"].flag()) {
    _categoryName = "s_ice_machine";
    _imgName = "liner/1/static/ice_machine/1.png";
    hearChildren();
}

void S_ice_machine::loadOther() {
    D::img("liner/1/static/ice_machine/mask.png").to(*this, 999).p(center());
    D::img("liner/1/static/ice_machine/2.png").to(*this, 999).p(42.5, 90);
    loadMask();
    loadTouchMask(*this, {cw(), 80}, {cw() / 2, 47}, 9999).began = [this](const Touch&) {
        touchEvent();
    };
}

void S_ice_machine::loadMask() {
    _touchMask = loadForwardingMask(*this, contentSize(), {cw() / 2, 0}, 998);
    _touchMask->judge = [](Movable& node) { return mainLayer()._liner->staticJudgeNode(node); };
}

void S_ice_machine::onExitTransitionStart() {
    saveParam("isOpen", _isOpen);
}

void S_ice_machine::judgeDoor() {
    // An open door takes the mask out of play, so that drops can reach the machine. The mask is
    // used unchecked, so `loadMask` must have run before.
    _touchMask->_ignoreTouch = _isOpen;
    _touchMask->_ignoreDetect = _isOpen;
    saveParam("isOpen", _isOpen);
}

void S_ice_machine::loadParticle() {
    if (!_isOpen) {
        return;
    }
    // The lasting cold air is made once and kept: closing only stops it, and the next opening
    // starts the same one again.
    if (_particle) {
        _particle->resetSystem();
    } else {
        _particle = Tool::createParticle("bingxianglz", *this, false)
                        .z(500)
                        .p(cw() / 2, ch() - 40)
                        .scale(0.3);
    }
    soundEffect::playEffectsfx(kColdAirSound);
    Tool::createParticle("bingxiangdakailz", *this).z(9999).p(cw() / 2, ch() / 2 - 30).scale(0.5);
}

void S_ice_machine::colseParticle() {
    if (!_isOpen && _particle) {
        _particle->stopSystem();
    }
}

void S_ice_machine::touchEvent() {
    if (!std::exchange(_canTouch, false)) {
        return;
    }
    actionIceDown();
    const auto shake = [this](int times, double seconds, double reach) {
        return A::cycle({moveTo(seconds, _position - Point{reach, 0}),
                         moveTo(seconds, _position + Point{reach, 0})},
                        times);
    };
    // The shakes take 0.48, 0.72 and 0.4 seconds, as each round is two moves, and the way back
    // 0.05: taps are ignored for about 1.65 seconds.
    line({shake(3, 0.08, 1.5), shake(6, 0.06, 1.5), shake(4, 0.05, 1), moveTo(0.05, _position),
          fn([this] { _canTouch = true; })});
}

void S_ice_machine::actionIceDown() {
    soundEffect::playEffectsfx(kRunningSound);
    soundEffect::playEffectsfx(kFallingSound);
    const int count = N::random(8, 10);
    for (int number = 1; number <= count; ++number) {
        Movable& cube = creatIce();
        const Point target{cube.px(), N::random(25, 40)};
        // The depth is that of the resting place, not of the start, so it need not change when the
        // cube lands.
        cube.z(getZorder(target));
        // Saved in the tray at once: where it starts it could never be reached.
        MivoTool::saveData(cube, target, this);
        // Each cube starts 0.1 seconds after the one before: the tenth waits 1 second, falls and
        // hops for 0.4, and so rests before the machine can be tapped again.
        cube.line({
            delay(0.1 * number),
            together({rotateTo(0.2, 0), moveTo(0.2, target)}),
            jumpTo(0.2, target, 3),
            fn([&cube] { cube.updateNodeData(); }),
        });
    }
}

Movable& S_ice_machine::creatIce() {
    const Point start{N::random(40, 100), N::random(60, 70)};
    Movable& cube = MivoTool::loadDynamic(
        "D_ice_block", {{"position", start}, {"z", 1}, {"imgName", "liner/1/dynamic/ice/2.png"}},
        *this);
    cube.rotate(N::random(-360, 360));
    return cube;
}

bool S_ice_machine::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Point pos = dropPoint(box);
    if (!_isOpen || !node.isDynamic() || pos.y >= 44 || pos.x <= 0 || pos.x >= cw()) {
        return false;
    }
    // The limits hold for the drop point: a node 20 wide lands between x 49 and 95, and one
    // dropped too low is lifted to 16. The anchor's offset is added only afterwards, or it would
    // shift the limits.
    Tool::limitNodePos(pos, 39 + box.width / 2, 105 - box.width / 2, 16, 30);
    pos += Tool::getChangeAnchorOffset(node);
    node.placeNode(*this, {.pos = pos, .z = getZorder(pos)});
    return true;
}

}  // namespace daytrip::liner
