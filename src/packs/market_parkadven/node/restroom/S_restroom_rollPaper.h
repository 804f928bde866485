#pragma once

#include "host/base/Furniture.h"

namespace daytrip::parkadven {

/// The paper roll. A tap tears off a sheet and, if the lid is up, flushes it down the toilet.
class S_restroom_rollPaper final : public Furniture {
public:
    static constexpr std::string_view TAG = "S_restroom_rollPaper";

    using Furniture::Furniture;

    void onTouchBegan2(const Touch& touch) override;
};

}  // namespace daytrip::parkadven
