#pragma once

#include <deque>

#include "engine/scene/Node.h"
#include "host/util/Globals.h"

namespace daytrip::liner {

/// The weather of both floors: clear, then for a while rain with ripples on the sea or swaying
/// snow, then clear again. Its clock runs only while the liner is shown.
class Bg_Weather final : public Node {
public:
    struct Range {
        double low;
        double high;
    };
    /// A strip of sky out of which drops or flakes keep falling.
    struct Spawner {
        Ref<Node> layer;
        int mostPerTick = 13;
        Range px{0, V::w()};
        double startPy = 1100;
        /// Rain: the height that a drop falls to. Snow: how far a flake falls.
        Range pyRandom{0, 500};
        Range scaleSize{3, 5};  ///< In tenths.
        double z = 9999;
        std::vector<std::string> pictures = {};  ///< The plain drop or flake when empty.
    };

    explicit Bg_Weather(Node& bg) : _bg(bg) {}

    void onRender() override { loadOther(); }
    void onExitTransitionStart() override { getDuration(); }

private:
    struct Ripple {
        Ref<Node> node;
        double _size;
        bool _stop = false;
    };

    void loadOther();
    void initWeatherType();
    void loadWeather();
    void delayChangeAct();
    void getWeatherEvent();
    /// Keeps the time that this weather has left for the next visit.
    void getDuration();

    void loadnormalEvent() { stopRainWave(); }
    void loadrainEvent();
    void loadsnowEvent();
    void loadRain(const Spawner& spawner);
    void loadSnows(const Spawner& spawner);
    void createRain(const Spawner& spawner);

    void loadRainWave();
    void startRainWave();
    void stopRainWave();

    Ref<Node> _bg;
    std::deque<Ref<Node>> _rainTb;  ///< Drops that have fallen, to be used again.
    std::vector<Ripple> _waveTb;
};

}  // namespace daytrip::liner
