#pragma once

#include "engine/scene/Particles.h"
#include "host/item/Partners.h"
#include "host/world/StaticNode.h"

namespace daytrip::seaside {

/// The cool box. It keeps skewers under a lid, and a finger pulls ice cubes out of it.
class S_box final : public StaticNode, public LiddedBox {
public:
    static constexpr std::string_view TAG = "S_box";

    explicit S_box(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;

    void closeCover() override;
    void openCover();
    /// Makes a skewer of each kind that the box has run out of.
    void loadFoodRaw();

private:
    void shutIn(bool shut);
    Movable& createiceBlock(Point pos);
    bool jugedIsHave(int tag) const;
    void deletFood();

    Ref<Particles> _particle;
    Ref<Movable> _touchiceBlock;
};

}  // namespace daytrip::seaside
