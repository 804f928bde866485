/*
 * Offers the stick to a machine under the middle of its box, and counts it as placed only if it is
 * no longer alive afterwards.
 */
#include "host/item/CandyStick.h"

#include "host/item/Partners.h"

namespace daytrip {

bool CandyStick::placeItself() {
    const Point middle = getInteractiveBox().center();
    if (Item* machine = partnerAt<CandySpinner>({middle.x, middle.y, 1, 1})) {
        machine->as<CandySpinner>()->makeCottonCandy(this);
    }
    return !isAlive();
}

}  // namespace daytrip
