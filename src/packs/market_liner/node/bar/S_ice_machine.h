#pragma once

#include "engine/scene/Particles.h"
#include "host/world/StaticNode.h"
#include "packs/market_liner/node/bar/IceTray.h"

namespace daytrip {
class S_normal;
}

namespace daytrip::liner {

/// The ice machine. A tap on its upper part rattles cubes into a tray behind a door.
class S_ice_machine final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_ice_machine";

    explicit S_ice_machine(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& /*touch*/) override {}
    bool staticJudgeNode(Movable& node) override;
    void onExitTransitionStart() override;
    /// What the last frame left out of the tray, under what it drew.
    std::size_t cubesLeftOut() const { return _tray.leftOut(); }

    // The door sets `_isOpen` and then calls these.
    void judgeDoor();
    void loadParticle();
    void colseParticle();

    bool _isOpen;

protected:
    const std::vector<Node*>& drawnChildren(const Affine& toScreen, double alpha) override {
        return _tray.drawn(toScreen, alpha);
    }
    void childChanged(Node& child) override { _tray.changed(child); }

private:
    void loadMask();
    void touchEvent();
    void actionIceDown();
    Movable& creatIce();
    static double getZorder(Point pos) { return 800 - pos.y; }

    bool _canTouch = true;
    Ref<S_normal> _touchMask;
    Ref<Particles> _particle;
    IceTray _tray{*this};
};

}  // namespace daytrip::liner
