#pragma once

#include "packs/common/FairBin.h"

namespace daytrip::parkcomplex {

/// The frog bin by the bench, which swallows loose items.
class S_dustbin final : public FairBin {
public:
    static constexpr std::string_view TAG = "S_dustbin";

    explicit S_dustbin(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::parkcomplex
