#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The push button of one of the drink machine's three taps.
class S_drink_button final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_drink_button";

    explicit S_drink_button(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;

    void closeButton();
    bool isOn() const { return _status == On; }

    ActionHandle _autoAct;  ///< Stops this tap by itself.

private:
    enum Status { Off = 1, On = 2 };

    void buttonEvent();
    std::string picture(int status) const;
};

}  // namespace daytrip::liner
