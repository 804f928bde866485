#pragma once

#include "host/base/S_baseSink.h"

namespace daytrip {
class DynamicNode;
}

namespace daytrip::liner {

/// The bathtub. One role bathes in it, in bath clothes; small things float in it or stand on its
/// ledge. Once it has been filled it keeps its water for good.
class S_bathtub final : public S_baseSink {
public:
    static constexpr std::string_view TAG = "S_bathtub";

    explicit S_bathtub(const Params& params);

    enum Water { Empty = 0, Closed, Hot, Cold, Mixed };

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;
    void onExitTransitionStart() override;

    void waterFlowsOut() override { waterFlowsOut(Cold); }
    void stopWater() override { stopWater(Cold); }
    void waterFlowsOut(Water waterType);
    void stopWater(Water waterType);
    void loadWave(double seconds) override;
    /// Washes the node, or all in the tub, if it is a pet and the water runs.
    void cleanPet(Movable* node = nullptr);

private:
    bool isInWater(Point pos) const override;
    void playWaterSound() override;
    void updateStatus(Water status);
    void loadHotWaterParticle();
    void increaseWaterflow();
    void decreaseWaterflow();
    void doWaveAct();
    void doWaterFlowsOutAct();

    bool judgeDynamicNode(Movable& node, Point pos);
    void dealWithRoleNode(Role& role, Point pos);
    static void partNodeFall(Role& role);
    void putIn(Movable& node, Point pos);
    void loadParticle(Point pos);
    void replace(Role& role);
    Movable& getBathCloth(const Role& role);
    void replaceCloth(Role& role);

    Ref<Sprite> _waterFlower;
    bool _isRole = false;
    bool _hasLoadWater = false;
    bool _hasIncreaseFlow = false;
};

}  // namespace daytrip::liner
