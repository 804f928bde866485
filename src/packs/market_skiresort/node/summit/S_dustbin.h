#pragma once

#include "host/base/S_baseDustbin.h"

namespace daytrip::skiresort {

/// The grill house's bin. It also catches what is let go a little above it.
class S_dustbin final : public S_baseDustbin {
public:
    static constexpr std::string_view TAG = "S_dustbin";

    explicit S_dustbin(const Params& params);

    Rect dropArea() const override;
    bool staticJudgeNode(Movable& node) override;
    void drop(Movable& node) override;
    void createParticle() override;
};

}  // namespace daytrip::skiresort
