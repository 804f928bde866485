#pragma once

#include "host/util/Tool.h"
#include "host/world/StaticNode.h"
#include "packs/common/Ramp.h"
#include "packs/market_liner/node/sky/TimeLook.h"

namespace daytrip::liner {

class Bg_moon;
class Bg_sun;
class Bg_Weather;

/// The sea and the sky behind both floors. Its layers pass by while the ship sails, it sinks and
/// rises with the steering wheel, and it shows day, dusk or night.
class Bg final : public StaticNode {
public:
    static constexpr std::string_view TAG = "Bg";

    struct Speeds {
        double cloud = 0;
        double view = 0;  ///< Of the scenery and the waves.
    };

    explicit Bg(const Params& params);

    void loadOther() override;
    void onEnterTransitionFinish() override;

    // Sailing and steering (S_bgMotion.cpp)

    void startMove(bool direct = false);
    void stopMove(bool direct = false);
    /// Eases both speeds, in place of a running ramp.
    void changeSpeedEvent(double totalTime, Speeds start, Speeds end,
                          Ramp::Kind easingFn = Ramp::Quad, std::function<void()> callBack = {});
    /// One step of the wheel: 1 lowers the background, -1 raises it.
    void setMoveCount(int dir);
    void loadUpdateMove();
    void closeUpdateMove() { stopUpdate(); }
    Speeds speeds() const { return {_cloudSpeed, _viewSpeed}; }

    // The time of day (S_bgTime.cpp)

    void insertBgNode(Node& node, TimeLook look);
    void toDay();
    void toNight();
    void changeTimeType(TimeType type, bool direct = false);

    // The rest

    void sunMoonShow();
    void sunMoonHide();
    /// Lets a sea creature wander about; the four take turns.
    void loadDec();
    void removeDec() { _randomDec.remove(); }
    /// Replaces a node with its reflection, upside down.
    Sprite& creatWave(Node& node, std::optional<Point> pos, double zor, Size size);

    Ref<Bg_sun> _sun;
    Ref<Bg_moon> _moon;
    Ref<Bg_Weather> _weather;

private:
    /// One of a row of pictures that pass by; it comes round again `_dis` behind the one before.
    struct Link {
        Ref<Node> node;
        double _dis = 0;
    };
    using Chain = std::vector<Link>;

    void loadNode();
    void loadSun();
    void loadMoon();
    void loadSky();
    void loadStar();
    void loadCloud();
    void loadView();
    void loadShip();
    void loadSea();
    void loadIsland();
    void loadSprayTab();
    void loadWave(Point pos);
    void loadSpray(Point pos);
    void loadWeather();
    /// `stem` is the path of the node's day picture without ".png".
    Overlays loadOverlays(Sprite& day, std::string_view stem);
    static Sprite& extend(Chain& chain, Sprite& picture, double gap);

    void changeBgSpeed(bool isStart);
    void openChangeSpeedUpdate(std::function<void()> callBack);
    void stopChangeSpeedUpdate();
    void delayResetMoveDir();
    void bgMoveEvent(double dt);
    static void scroll(Chain& chain, double distance, double rightEnd);
    void getFormulaAB();
    void setNodeSize(double height);
    void bgDistanceMoveEvent(double dt);

    void initTimeType();
    void getWeatherEvent();
    /// Unlike the weather, the time of day never changes by itself.
    void delayChangeAct() {}
    void changeBgNode(bool direct, double time, TimeType type);
    void seaMaskEvent(Sprite& mask, TimeType maskTime, double totalTime, TimeType type,
                      bool direct);

    Ref<Node> _skyNode;
    Ref<Node> _starNode;
    Ref<Node> _cloudNode;
    Ref<Node> _viewNode;
    Ref<Node> _shipNode;
    Ref<Node> _soraytNode;  ///< The waves and the sprays.
    Ref<Node> _changeSpeedNode;
    Overlays _sea;
    Chain _cloudTb;
    Chain _viewTb;
    Chain _shipTb;
    std::vector<Ref<Node>> _waveTb;
    std::vector<Ref<Node>> _sprayTab;

    double _cloudSpeed = 0;
    double _viewSpeed = 0;
    Ramp _ramp;  ///< Of the clouds' speed; the scenery's follows it from `_viewFrom` to `_viewTo`.
    double _viewFrom = 0;
    double _viewTo = 0;
    Tool::Formula _layerScale;  ///< Of the far layers, by the background's height.
    bool _stopMove = false;
    double _speed = 0;  ///< Of the drift; positive is down.
    int _moveDir = 0;
    ActionHandle _delayResetAct;

    std::vector<std::pair<Ref<Node>, TimeLook>> _bgNode;
    ActionHandle _timeAct;  ///< The change of look that is still to come.

    std::vector<int> _decTab;
    Ref<Node> _randomDec;
};

}  // namespace daytrip::liner
