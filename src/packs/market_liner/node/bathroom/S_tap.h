#pragma once

#include "host/world/StaticNode.h"

namespace daytrip {
class S_baseSink;
}

namespace daytrip::liner {

/// The tap of the basin or the tub. A touch turns the water on or off.
class S_tap final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_tap";

    explicit S_tap(const Params& params);

    enum Status { Closed = 1, Open = 2 };

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;

    void tapOpenEvnet();

private:
    void touchEvent();

    Ref<S_baseSink> _sink;
};

}  // namespace daytrip::liner
