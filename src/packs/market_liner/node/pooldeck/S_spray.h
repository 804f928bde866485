#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// A dolphin at the end of the pool that spouts an arc of water into it when tapped.
class S_spray final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_spray";

    explicit S_spray(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;

    void openSprayEvent();

private:
    void spitDrop();

    ActionHandle _sprayAct;
};

}  // namespace daytrip::liner
