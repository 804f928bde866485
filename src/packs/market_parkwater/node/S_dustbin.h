#pragma once

#include "host/base/S_baseDustbin.h"

namespace daytrip::parkwater {

/// The smiling bin on the walkway. It swallows what is narrower than itself.
class S_dustbin final : public S_baseDustbin {
public:
    static constexpr std::string_view TAG = "S_dustbin";

    explicit S_dustbin(const Params& params);

    void loadOther() override;
    Rect dropArea() const override;
    bool staticJudgeNode(Movable& node) override;
    void drop(Movable& node) override;
    void createParticle() override;
};

}  // namespace daytrip::parkwater
