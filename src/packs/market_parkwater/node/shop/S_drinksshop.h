#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkwater {

/// The drinks kiosk on its island in the pool. Five roles fit behind the counter and small things
/// on its two ends; anything else falls in front.
class S_drinksshop final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_drinksshop";

    explicit S_drinksshop(const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;
    void roleTouchBegan(Role& role) override;

    int getRoleNum() const;

    Ref<Sprite> _voicebox;  ///< The speaker on the roof.

private:
    void loadRoofBowl();
    bool standBehindCounter(Movable& role, Point foot);
    bool putOnCounter(Movable& item, Point foot);
    static void setIgnoreDetct(Movable& node, bool ignore);
};

}  // namespace daytrip::parkwater
