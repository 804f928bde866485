/*
 * Seats one role and drives two speed-line emitters, one for each direction. A subclass must call
 * loadSpeedParticles before the lines are opened, and pair takeIn with letOut.
 */
#include "packs/market_parkadven/node/RideSeat.h"

#include "host/Kit.h"

namespace daytrip::parkadven {

RideSeat::RideSeat(const Params& params) : StaticNode(params) {
    _canPlaceRole = true;
    _status = Empty;
}

void RideSeat::loadSpeedParticles(Point place, int facing) {
    for (Ref<Particles>& lines : _speedPaTb) {
        lines = Tool::createParticle("suduxian_heng", *this, false).z(10099).p(place).stopSystem();
    }
    // With facing 1, emitter 0 is mirrored and emitter 1 is not; -1 swaps them.
    _speedPaTb[0]->scaleX(-facing);
    _speedPaTb[1]->scaleX(facing);
}

void RideSeat::takeIn(Role& role) {
    _status = Occupied;
    _role = role;
    role.roleNodeFall();
    role.setIgnoreDetect(true);
    role.stopAndLockEmoji();
}

void RideSeat::letOut(Role& role) {
    role.stopParkHappyAction();
    _status = Empty;
    _role = nullptr;
    role.setIgnoreDetect(false);
    role.standUp();
}

void RideSeat::openSpeedParticle(int dir) {
    // While lines are showing, a further call does nothing, even for the other direction; close
    // them first to turn round.
    if (!std::exchange(_isOpenParticle, true)) {
        _speedPaTb[dir > 0 ? 0 : 1]->resetSystem();
    }
}

void RideSeat::closeSpeedParticle() {
    if (std::exchange(_isOpenParticle, false)) {
        for (const Ref<Particles>& lines : _speedPaTb) {
            lines->stopSystem();
        }
    }
}

void RideSeat::roleStartHappy() {
    // An empty seat is skipped, so a ride can call this on all its seats.
    if (_role) {
        _role->parkHappyAction();
    }
}

void RideSeat::roleStopHappy() {
    if (_role) {
        _role->stopParkHappyAction();
    }
}

void RideSeat::onExitTransitionStart() {
    StaticNode::onExitTransitionStart();
    for (const Ref<Particles>& lines : _speedPaTb) {
        lines.remove();
    }
}

}  // namespace daytrip::parkadven
