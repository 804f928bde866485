#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::seaside {

/// A score card in its team's colour. A tap turns it to the next number of dots.
class S_scoreboard final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_scoreboard";

    explicit S_scoreboard(const Params& params);

    void onTouchBegan2(const Touch& touch) override;

private:
    std::string picture() const;

    int _nowIndex;
};

}  // namespace daytrip::seaside
