#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

class PieChart;
class RadarSweep;

/// An instrument of the bridge room, on or off: the helm radar, the pie chart or the small radar.
class S_screen final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_screen";

    explicit S_screen(const Params& params);

    enum Tag { HelmRadar = 1, Pie = 2, SmallRadar = 3 };

    void onRender() override;
    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    void onExitTransitionStart() override;

    /// With `direct` these only show the state and leave `_isOpen` as it is.
    void openEvent(bool direct = false);
    void closeEvent(bool direct = false);
    void toggle();

    bool _isOpen;

private:
    void loadOther1();
    void loadOther2();
    void loadOther3();
    void loadCompass();
    void loadPieChart();
    /// Puts the sweep on the middle of a disc.
    Node& creatMap(Node& disc, Color color);
    void touchAction();
    void setOpen(bool isOpen);

    Ref<Sprite> _light1;
    Ref<Sprite> _light2;
    Ref<Sprite> _round;
    Ref<RadarSweep> _map;
    Ref<PieChart> _pie;
};

}  // namespace daytrip::liner
