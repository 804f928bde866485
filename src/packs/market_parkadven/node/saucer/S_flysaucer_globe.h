#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// A globe on a stand. A tap sets it turning; a finger on the globe turns it, and it runs on.
class S_flysaucer_globe final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_flysaucer_globe";

    explicit S_flysaucer_globe(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;

private:
    void autoRotation() { spin(1); }
    /// Turns by `step` each tick, a little less each time, until it has run down.
    void spin(double step);
    void turn();

    Ref<Sprite> _earth;
    Ref<Node> _touchMask;
    ActionHandle _feedback;
    double _earthTime = 0;
    double _dis = 0;
    double _startX = 0;
    bool _touchEarth = false;
};

}  // namespace daytrip::parkadven
