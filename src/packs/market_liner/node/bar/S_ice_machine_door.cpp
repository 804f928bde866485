/*
 * Flips the machine's _isOpen on a tap and brings the flap's picture, place, tray and particles
 * into line with it. The state lives in S_ice_machine, so this node's parent must be one. initData
 * runs the same showState as a tap does, but silently.
 */
#include "packs/market_liner/node/bar/S_ice_machine_door.h"

#include "host/Kit.h"
#include "packs/market_liner/node/bar/S_ice_machine.h"

namespace daytrip::liner {
namespace {
/// Folded down, it hangs below the tray, so that the cubes can be reached.
constexpr Point kFoldedOffset{0, -38};
}  // namespace

S_ice_machine_door::S_ice_machine_door(const Params& params) : StaticNode(params) {
    _categoryName = "s_ice_machine_door";
    _anchor = {0.5, 1};
    _ignoreDetect = true;
}

void S_ice_machine_door::initData() {
    _machine = getParent()->as<S_ice_machine>();
    soundEffect::silently([this] { showState(); });
}

void S_ice_machine_door::onTouchBegan2(const Touch&) {
    // The sound is chosen before the flip, so an open door plays the closing one.
    if (tapSquash(kTapBounce, _machine->_isOpen ? sfx::kDoorClose : sfx::kDoorOpen)) {
        _machine->_isOpen = !_machine->_isOpen;
        showState();
    }
}

void S_ice_machine_door::showState() {
    const bool isOpen = _machine->_isOpen;
    display(isOpen ? "liner/1/static/ice_machine/door/2.png"
                   : "liner/1/static/ice_machine/door/1.png");
    // Counts from _position, so repeated taps do not add up: a home y of 100 gives 62 when open.
    p(isOpen ? _position + kFoldedOffset : _position);
    _machine->judgeDoor();
    isOpen ? _machine->loadParticle() : _machine->colseParticle();
}

}  // namespace daytrip::liner
