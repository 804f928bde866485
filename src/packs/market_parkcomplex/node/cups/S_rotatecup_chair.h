#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkcomplex {

/// One teacup of the rotating cups; its `index` gives its colour and its place on the round.
class S_rotatecup_chair final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_rotatecup_chair";

    explicit S_rotatecup_chair(const Params& params);

    void loadOther() override;

    const int _index;
};

}  // namespace daytrip::parkcomplex
