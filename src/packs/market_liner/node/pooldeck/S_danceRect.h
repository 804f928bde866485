#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The dance floor, whose tiles change colour. Roles put on it dance, fast while the DJ desk plays.
class S_danceRect final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_danceRect";

    explicit S_danceRect(const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;

private:
    void dance();
};

}  // namespace daytrip::liner
