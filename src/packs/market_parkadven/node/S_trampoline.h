#pragma once

#include <map>

#include "host/base/Furniture.h"

namespace daytrip::parkadven {

/// The trampoline. Whatever lands on it bounces, and a tap sends all on it up again.
class S_trampoline final : public Furniture {
public:
    static constexpr std::string_view TAG = "S_trampoline";

    using Furniture::Furniture;

    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;

private:
    void bounce(Movable& node);

    std::map<std::uint64_t, ActionHandle> _bounces;  ///< By the id of the node in the air.
};

}  // namespace daytrip::parkadven
