#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::skiresort {

/// The grill house's logo. It blinks until a tap switches it off.
class S_bbqlight final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_bbqlight";

    explicit S_bbqlight(const Params& params);

    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    void onExitTransitionStart() override { saveParam("status", _status); }

    void lightAction();

private:
    enum Status { Blinking = 1, Off = 2 };

    void showStatus();

    ActionHandle _lightAct;
    bool _touchTag = false;
};

}  // namespace daytrip::skiresort
