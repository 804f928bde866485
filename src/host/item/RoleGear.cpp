/*
 * Finds a piece of gear in one of two tables and builds a Seat or a Wearable from its entry. A
 * table that cannot be read counts as empty.
 */
#include "host/item/RoleGear.h"

#include "engine/files/Files.h"
#include "host/item/Seat.h"
#include "host/item/Wearable.h"

namespace daytrip {

RoleGear::RoleGear(Files& files)
    : _wearables(Value::parse(files.read("catalogue/wearables.json").value_or("{}"))),
      _seats(Value::parse(files.read("catalogue/seats.json").value_or("{}"))) {}

bool RoleGear::has(std::string_view type) const {
    return _wearables.has(type) || _seats.has(type);
}

Movable& RoleGear::make(std::string_view type, const Params& params) const {
    // Whatever is not a seat is built as a wearable, so ask has() first.
    if (_seats.has(type)) {
        return daytrip::make<Seat>(type, _seats[type], params);
    }
    return daytrip::make<Wearable>(type, _wearables[type], params);
}

}  // namespace daytrip
