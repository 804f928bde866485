#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::seaside {

/// The lamp on a net post. A tap switches it, by day and by night.
class S_light final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_light";

    explicit S_light(const Params& params);

    void initData() override;
    void onTouchBegan2(const Touch& touch) override;

    void openLight();
    void closeLight();

private:
    enum Status { On = 1, Off = 2 };

    void changeStatus(Status status) { setNodeStatus(status); }
};

}  // namespace daytrip::seaside
