#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The tub's knob. It works the tap, but does not follow when the tap itself is touched.
class S_bathswitch final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_bathswitch";

    explicit S_bathswitch(const Params& params);

    void onTouchBegan2(const Touch& touch) override;

private:
    enum Status { Turned = 1, AtRest = 2 };

    void touchEvent();
    std::string picture() const;
};

}  // namespace daytrip::liner
