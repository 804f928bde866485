#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// A spotlight of the lamp wall. Taps step it through yellow, blue, purple and off, and its beam
/// swings over the dance floor.
class S_spotlights final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_spotlights";

    explicit S_spotlights(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;

    /// Switches it on if it is off.
    void openLight();

private:
    enum Status { Off = 1, Yellow, Blue, Purple };

    void lampControlEvnet();
    void lampControl();
    void runEffect();
    void stopRunEffect();
    void patternAct(int dir);
    void stopPatternAct();
    Point getPatternPos() const;

    bool _flipX;
    Point _offset;
    Ref<Sprite> _light;  ///< The beam, which is drawn above all that stands on the floor.
    ActionHandle _lightAct;
};

}  // namespace daytrip::liner
