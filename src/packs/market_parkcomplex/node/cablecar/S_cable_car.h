#pragma once

#include "engine/scene/Particles.h"
#include "host/base/S_base_cable_car.h"

namespace daytrip::parkcomplex {

/// The park complex's cable car. A tap spins the flowers of its garland and scatters petals.
class S_cable_car final : public S_base_cable_car {
public:
    explicit S_cable_car(const Params& params);

    void onRender() override;
    void onExitTransitionStart() override;

private:
    void loadShadow() override;
    void loadBtnTb() override;
    bool judgeCondition(const Movable& node, Point pos) const override;
    void clickFeedback() override;
    void changeSceneBefore() override;

    void loadFlower();
    void loadFloweParticle();
    void openFlowerParticle();
    void closeFlowerParticle();
    void flowerAct();

    std::vector<Ref<Sprite>> _flowerTb;
    std::vector<Ref<Particles>> _flowerPaTb;
};

}  // namespace daytrip::parkcomplex
