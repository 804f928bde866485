#pragma once

#include "host/base/S_baseDustbin.h"

namespace daytrip::parkcomplex {

/// The frog bin by the bench, which swallows loose items.
class S_dustbin final : public S_baseDustbin {
public:
    static constexpr std::string_view TAG = "S_dustbin";

    explicit S_dustbin(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;

private:
    using S_baseDustbin::drop;

    bool canSwallow(const Movable& node) const override;
    void drop(Movable& node, Point nodePos);
    void createParticle() override;

    Point _target;
};

}  // namespace daytrip::parkcomplex
