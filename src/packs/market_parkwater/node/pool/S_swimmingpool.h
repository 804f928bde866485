#pragma once

#include "host/world/Movable.h"
#include "host/world/StaticNode.h"

namespace daytrip::parkwater {

/// The swimming pool. Roles and floats bob in a front or a back lane, other things sink, and all
/// splash going in and coming out. Translucent veils of water in front of each lane hide the legs.
class S_swimmingpool final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_swimmingpool";

    explicit S_swimmingpool(const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;
    void roleTouchBegan(Role& role) override;

    // For a node that is in the pool. Both bobs end when it is lifted.
    /// Two dips as it settles.
    static void placeFloatAction(Movable& node);
    /// The endless bob.
    static void floatAction(Movable& node);
    /// A splash at its feet.
    void loadWave(Movable& node);
    /// Rings that spread from a point.
    void waveAni(Point pos);

    /// Whether its category is one of those that float.
    static bool isSurfaceCategory(const Item& node);
    static bool judgeCanFloat(const Item& node);

private:
    static constexpr std::string_view _placeSurfaceCategoryName[] = {
        "d_ball",   "d_hat",         "d_swimmingring",   "d_surfboard",
        "d_seesaw", "d_rim",         "d_floating_plate", "d_floating_shelf",
        "d_kayak",  "d_balloonFocus"};

    void loadBasin();
    void loadWater();
    void loadVeils(int layer, double z);
    void loadClip();
    void loadClip2();
    void addVeil(Node& parent, int stretch, int layer, double z);
    void loadRipples();
    Sprite& addWater(Node& parent, int stretch, std::string_view suffix, double z);
    static Placing placeDynamicNodeToSurface(Point foot);
    /// The height of the ring the role wears above its feet, or 0.
    static double ringOffset(Role& role);
    static Placing placeRoleToSurface(Role& role, Point foot);
};

}  // namespace daytrip::parkwater
