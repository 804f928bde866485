#pragma once

#include "host/base/S_baseDustbin.h"

namespace daytrip::parkadven {

/// A twin bin: a thing jumps into the half over which it was let go.
class S_dustbin final : public S_baseDustbin {
public:
    static constexpr std::string_view TAG = "S_dustbin";

    explicit S_dustbin(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
    void drop(Movable& node) override;
    void createParticle() override;

private:
    bool canSwallow(const Movable& node) const override;

    Point _mouth;  ///< Of the last throw.
};

}  // namespace daytrip::parkadven
