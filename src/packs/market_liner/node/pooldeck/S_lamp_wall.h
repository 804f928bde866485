#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The wall of lamps behind the stage. A tap makes its stars run and switches the spotlights on.
class S_lamp_wall final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_lamp_wall";

    explicit S_lamp_wall(const Params& params);

    void loadOther() override;
    void onTouchEnded2(const Touch& touch) override;

    void lampEffect();

private:
    Ref<Node> _lights;
};

}  // namespace daytrip::liner
