#pragma once

#include <array>

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The main lever on the bridge. One pull sets sail, the next brings the ship back to the quay.
class S_switch final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_switch";

    explicit S_switch(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;

private:
    void touchEvent();
    /// With `direct`, both only show their pose.
    void openEvent(bool direct = false);
    void closeEvent(bool direct = false);
    void pose(bool on, bool direct);

    std::array<Ref<Node>, 3> _parts;  ///< The handle and its two poles.
    bool _isDoorMove = false;
};

}  // namespace daytrip::liner
