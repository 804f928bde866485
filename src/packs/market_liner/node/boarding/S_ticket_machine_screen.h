#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The ticket machine's display. A tap switches it on or off; the machine works either way.
class S_ticket_machine_screen final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_ticket_machine_screen";

    explicit S_ticket_machine_screen(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
    void onExitTransitionStart() override;

private:
    enum Status { On = 1, Off = 2 };

    void loadPowerAni();
    void screenEvent();
    void powerOnAni();
    void powerOffAni();

    Ref<Sprite> _powerAni;
};

}  // namespace daytrip::liner
