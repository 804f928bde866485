#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// Two tentacles that cling to the bow. At a tap they let go and rock the ship, and a little later
/// they slap back.
class S_octopus final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_octopus";

    explicit S_octopus(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;

private:
    /// Two pictures that lie on each other, one before the hull and one behind it.
    struct Tentacle {
        Ref<Sprite> front;
        Ref<Sprite> _after;
        double _size = 1;
        double _angle = 0;
        double lag = 0;

        Step letGo(const Step& lifted) const;
        Step grip(const Step& risen) const;
    };

    Tentacle loadCotopus(Point back, Point front, double size, double angle, double lag);
    void touchEvent();
    void delayCatchAct();
    void catchEvent();
    void linerShaker(int dir = 1, double seconds = 0.2);

    bool _isMove = false;  ///< A let-go and grip is running; taps wait for its end.
    Tentacle _tentacle1;
    Tentacle _tentacle2;
};

}  // namespace daytrip::liner
