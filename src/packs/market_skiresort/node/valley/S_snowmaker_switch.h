#pragma once

#include "engine/scene/Particles.h"
#include "host/base/Furniture.h"

namespace daytrip::skiresort {

/// The snow cannon's switch. While it is on the cannon blows, and drifts lie on the tracks' ends.
class S_snowmaker_switch final : public Furniture {
public:
    static constexpr std::string_view TAG = "S_snowmaker_switch";

    using Furniture::Furniture;

    void initData() override;

private:
    void onSwitched() override;

    Ref<Particles> _spray;
};

}  // namespace daytrip::skiresort
