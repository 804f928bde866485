#pragma once

#include "packs/common/FairBin.h"

namespace daytrip::parkadven {

/// A twin bin: a thing jumps into the half over which it was let go.
class S_dustbin final : public FairBin {
public:
    static constexpr std::string_view TAG = "S_dustbin";

    explicit S_dustbin(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::parkadven
