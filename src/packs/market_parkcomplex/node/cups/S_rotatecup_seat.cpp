/*
 * Holds what is put into the cup: take() makes a role sit before placing it and stands a thing at
 * a fixed height, while cheer() reaches the roles held at the moment of the call.
 */
#include "packs/market_parkcomplex/node/cups/S_rotatecup_seat.h"

#include "host/Kit.h"

namespace daytrip::parkcomplex {
namespace {

constexpr Size kBox{158, 100};
/// A thing stands high enough to look over the cup's rim.
constexpr double kThingY = 54;
constexpr double kFootWell = 18;

}  // namespace

S_rotatecup_seat::S_rotatecup_seat(const Params& params)
    : StaticNode(params), _minY(params["minY"].numberIn(0, kBox.height, 0)) {
    _categoryName = "s_rotatecup_seat";
    _anchor = {0, 0};
    _canPlaceRole = true;
}

void S_rotatecup_seat::loadOther() {
    contentSize(kBox);
}

void S_rotatecup_seat::take(Movable& node) {
    if (Role* role = node.asRole()) {
        role->sitAction();
        role->play_happy();
    }
    // A rider is placed 18 below _minY, so a _minY of 40 gives 22; things do not use _minY.
    node.standOn(*this, {.pos = {cw() / 2, node.isRole() ? _minY - kFootWell : kThingY}});
}

void S_rotatecup_seat::cheer(bool on) {
    for (Role* rider : heldRoles()) {
        on ? rider->parkHappyAction() : rider->stopParkHappyAction();
    }
}

}  // namespace daytrip::parkcomplex
