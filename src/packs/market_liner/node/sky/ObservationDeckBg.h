#pragma once

#include "engine/scene/Sprite.h"
#include "packs/market_liner/node/sky/TimeLook.h"

namespace daytrip::liner {

/// The sky around the observation deck: breathing clouds, birds and a rainbow by day, stars and
/// meteors by night, and one flyer or firework after another.
class ObservationDeckBg final : public Node {
public:
    void onRender() override;

    void observationDeckBgTimeVariationEvent(TimeType type) { timeVariationEvnet(type); }
    /// As the view starts to move and as it arrives; `dir` is 1 on the way up, -1 on the way down.
    void activeBeforeEvnet(int dir);
    void activeAfterEvnet(int dir);

private:
    enum class Dec { None, Plane, Ufo, Balloon, Firework };
    struct Bird {
        Ref<Sprite> node;
        ActionHandle _flyAct;
    };

    static Sprite& picture(std::string_view name);
    void loadBg();
    void loadOther();
    void loadOtherDay() { loadRainbow(); }
    void loadOtherDusk() {}
    /// The stars and the meteors come only with a change to night.
    void loadOtherNight() {}
    void timeVariationEvnet(TimeType type);
    void timeVariationToDusk() { rainbowHide(); }

    Color getCloudColorByTime() const;
    Color getBirdColorByTime() const;
    Color getUfoColorByTime() const;

    void loadCloud();
    void loadFloatingCloud();
    void cloudBreath();
    void stopCloudBreath() { _cloudBreathAct.stop(); }
    void changeCloudWithTime();

    bool isLoadBird() const { return _timer != TimeType::Night; }
    void createBird();
    Sprite& loadBird();
    void birdFly(std::size_t index, double wait = 0);
    void clearBird();
    void changeBirdWithTime();
    void changeUfoWithTime();

    void loadRainbow();
    void rainbowShow();
    void rainbowHide();
    void stopRainbowAct() { _rainbowAct.stop(); }

    // ObservationDeckBgDec.cpp

    void loadDec();
    std::vector<Dec> getDecTypeByTime() const;
    void loadDec1(const Step& done);
    void loadDec2(const Step& done);
    void loadDec3(const Step& done);
    void loadDec4(const Step& done);

    // ObservationDeckBgNight.cpp

    void timeVariationToNight();
    void timeVariationToDay();
    void loadStar(double opacity = 150);
    void starEffect();
    void stopStarEffect() { _starEffect.stop(); }
    /// Both forget their nodes at once, and remove them when they have faded.
    void clearStar(double fadeSeconds);
    void clearMeteor(double fadeSeconds);
    void loadMeteor();
    Node& createMeteor();
    void shootingtar(Point point, double distance);

    TimeType _timer = game().LINER_TIME_TYPE;
    Ref<Node> _cloudBase;
    std::vector<Ref<Sprite>> _clouds;
    std::vector<Ref<Sprite>> _foatingCloud;
    std::vector<Bird> _birds;
    std::vector<std::pair<Ref<Node>, ActionHandle>> _startTab;  ///< Each star with its twinkle.
    std::vector<Ref<Node>> _meteors;
    Ref<Sprite> _ufo;
    Ref<Node> _rainbow;
    Dec _decType = Dec::None;
    int _fireworksIndex = 0;
    ActionHandle _rainbowAct;
    ActionHandle _starEffect;
    ActionHandle _cloudBreathAct;
    ActionHandle _meteorLaunches;
};

}  // namespace daytrip::liner
