#pragma once

#include "packs/market_liner/node/lounge/Door.h"

namespace daytrip::liner {

/// The lid of a buffet stove. Closing it cooks the raw food inside; opening it lets out steam.
class S_dining_stove_door final : public Door {
public:
    static constexpr std::string_view TAG = "S_dining_stove_door";

    using Door::Door;

private:
    void onSwitched() override;
};

}  // namespace daytrip::liner
