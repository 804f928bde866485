/*
 * Sets the door's size and centres a slightly enlarged picture in it; the rest comes from the
 * shared base.
 */
#include "packs/market_parkwater/node/cablecar/S_cable_car_door.h"

#include "host/Kit.h"

namespace daytrip::parkwater {

S_cable_car_door::S_cable_car_door(const Params& params) : S_base_cable_car_door(params) {
    _prePath = "parkwater/static/cablecar/";
}

void S_cable_car_door::loadOther() {
    contentSize({310, 177});
    _door = D::img(_prePath + "door.png").to(*this).scale(1.1).p(center());
}

}  // namespace daytrip::parkwater
