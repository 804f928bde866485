#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

class S_ice_machine;

/// The flap of the ice machine's tray. A tap folds it down or up again.
class S_ice_machine_door final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_ice_machine_door";

    explicit S_ice_machine_door(const Params& params);

    void initData() override;
    void onTouchBegan2(const Touch& touch) override;

private:
    void showState();

    Ref<S_ice_machine> _machine;
};

}  // namespace daytrip::liner
