#pragma once

#include "host/base/Furniture.h"

namespace daytrip::skiresort {

/// The grill on the table. It cooks the food that is laid on it.
class S_stove final : public Furniture {
public:
    static constexpr std::string_view TAG = "S_stove";

    using Furniture::Furniture;

    void initData() override;
    bool staticJudgeNode(Movable& node) override;

private:
    void cook();
};

}  // namespace daytrip::skiresort
