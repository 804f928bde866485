#pragma once

#include <array>

#include "packs/common/ParkLayer.h"
#include "packs/market_skiresort/layer/Snowfall.h"

namespace daytrip::skiresort {

class S_snowmaker_switch;

constexpr int kSceneId = 35;

/// The mountain: a grill house on the summit, the slope and the valley, in falling snow. The view
/// climbs and sinks with the ground as the world scrolls.
class Main final : public ParkLayer {
public:
    Main();

    void onRender() override;
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override;
    double liftAt(double rootX) const override;

    /// The ground that is snow, which leaves out the grill house's floor.
    const Polygon& getSnowEdgePos() const { return _snowpoly; }
    /// Lets the free balloons sink by 50 (`isUp`) or rise by as much.
    void skyNodeMove(bool isUp);
    /// Hangs northern lights in the sky; the place opens without them.
    void loadAurora();

    std::string _preScene;
    Polygon _snowpoly;
    std::vector<Ref<Item>> _guidePropTable;
    std::array<std::vector<Ref<Item>>, 12> _freezerFoods;
    std::vector<Ref<Item>> _snowballs;
    /// The drifts that the snow maker leaves; hidden until it runs.
    std::vector<Ref<Sprite>> _groundSnows;
    Ref<S_snowmaker_switch> _snowmakerSwitch;

private:
    void loadBgNode();
    void setFloorEdgePos();
    void snowFloorEdgePos();
    void updateBgNodePos();
    void followView();

    void loadBgModule() { loadBg(); }
    void loadBg();
    void loadBgBack();
    void loadBgGround();
    void loadBgFront();
    void loadNight();
    Sprite& scenery(std::string_view name, double z, Point position);

    void createSnowstorm();
    void blowSnowstorm();

    int _windSoundIndex = 1;
};

/// The running ski resort's main layer.
Main& mainLayer();

}  // namespace daytrip::skiresort
