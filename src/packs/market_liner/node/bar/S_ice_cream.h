#pragma once

#include "host/item/Partners.h"
#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// A tub of one of four ice creams, from which a spoon digs scoops.
class S_ice_cream final : public StaticNode, public Diggable {
public:
    static constexpr std::string_view TAG = "S_ice_cream";

    explicit S_ice_cream(const Params& params);
};

}  // namespace daytrip::liner
