#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::seaside {

/// The table under the awning. Things rest on its slanted top; chairs stand behind or beside it.
class S_desk final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_desk";

    explicit S_desk(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;

private:
    void placeChair(Movable& chair, Point pos, double half);
};

}  // namespace daytrip::seaside
