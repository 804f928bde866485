#pragma once

#include "host/base/Furniture.h"

namespace daytrip::skiresort {

/// A pinwheel beside the tracks. It turns in the wind, and whirls at a tap.
class S_windmill final : public Furniture {
public:
    static constexpr std::string_view TAG = "S_windmill";

    using Furniture::Furniture;

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;

private:
    Ref<Sprite> _wheel;
};

}  // namespace daytrip::skiresort
