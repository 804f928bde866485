#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

class S_screen;

/// A button on the console. It switches the pie chart (tag 1) or the small radar (tag 2), and is
/// lit while that screen is on.
class S_button final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_button";

    explicit S_button(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;

    /// A press; one that the screen has passed on only lights or dims the button, without squashing
    /// it.
    void touchAction(bool fromScreen = false);

private:
    S_screen* screen() const;
    void showState();
};

}  // namespace daytrip::liner
