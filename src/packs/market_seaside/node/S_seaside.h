#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::seaside {

/// The surface of the sea. Roles and things that float bob on it behind a rippling waterline; a
/// swimmer gets a ring. What it refuses goes on to the seabed behind it.
class S_seaside final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_seaside";

    explicit S_seaside(const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;
    void roleTouchBegan(Role& role) override;

    /// The splash of something that sinks.
    void loadSpray(Movable& node);
    /// Makes a bottle with a map in it beyond the right edge, which drifts in after 10 s.
    Movable& loadDriftingBottle();

private:
    /// What the sea has put on something that floats.
    struct Afloat {
        Ref<Movable> node;
        Ref<Sprite> _ripple;
        ActionHandle _floatAct;
        ActionHandle _driftingBottleGoInAct;
    };

    Afloat& afloat(Movable& node);
    bool acceptRole(Role& role);
    bool jugedIsHave(Role& role);
    bool jugedHaveSwim(Role& role);
    Movable& putSwimming(Role& role);
    void loadOtherNode(Movable& node);
    void loadRipple(Movable& node);
    void floatAction(Movable& node);
    void stopFloatAction(Movable& node);
    void loadRipples(Movable& node);
    Sprite& waterPicture(Movable& node, Point place, double behind, double extraScale);
    void driftingBottleGoIn(Movable& bottle);

    std::vector<Afloat> _afloat;
};

}  // namespace daytrip::seaside
