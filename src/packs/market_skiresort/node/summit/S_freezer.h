#pragma once

#include "host/base/Furniture.h"

namespace daytrip::skiresort {

/// The freezer. Each half has a glass door of its own, and takes things only while that is open.
class S_freezer final : public Furniture {
public:
    static constexpr std::string_view TAG = "S_freezer";

    using Furniture::Furniture;

    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::skiresort
