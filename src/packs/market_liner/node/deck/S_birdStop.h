#pragma once

#include "host/item/Partners.h"
#include "host/world/StaticNode.h"

namespace daytrip {
class Bird;
class DynamicNode;
}  // namespace daytrip

namespace daytrip::liner {

/// The stern rail, on which birds perch. Every half minute one flies off or, in turn, one arrives.
class S_birdStop final : public StaticNode, public BirdPerch {
public:
    static constexpr std::string_view TAG = "S_birdStop";

    explicit S_birdStop(const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void insertTobirdTab(DynamicNode& bird) override;

private:
    void updateBirdTypeTab();
    /// Makes a bird of the first kind that is not about; null when both are.
    Bird* loadBirdByTab(Point pos, Node& parent);
    static Bird* loadBirdByTag(int tag, Point pos, Node& parent);
    Bird* getAboveBird() const;
    void delayFlyLeave();
    void delayFlyEnter();
    void flyLeaveEvnet();
    void flyEnterEvnet();
    static std::optional<Point> getPlacePos(Point pos);

    std::vector<int> _birdTag{1, 2};  ///< The kinds that may still come, in order.
    std::vector<Ref<DynamicNode>> _birdTab;
};

}  // namespace daytrip::liner
