/*
 * Runs the weather as a loop: loadWeather starts the effects for the type held in game(),
 * delayChangeAct sets the timer, and getWeatherEvent picks the next type and length and begins
 * again. A shower is a chain of timed batches that compares the shared type with its own and ends
 * itself when they differ. Ripples are built once, then only started and stopped. On leaving, the
 * time left is written back to game().
 */
#include "packs/market_liner/node/sky/Bg_Weather.h"

#include "host/Kit.h"
#include "packs/common/Flakes.h"
#include "packs/market_liner/layer/MainLayer.h"

namespace daytrip::liner {
namespace {
using Range = Bg_Weather::Range;
using Spawner = Bg_Weather::Spawner;

constexpr std::string_view kFlake = "liner/bg/weather/1.png";
constexpr std::string_view kDrop = "liner/bg/weather/2.png";
constexpr std::string_view kRipple = "liner/1/static/fishrod/wave/1_2.png";
constexpr Size kRippleCell{40, 60};
constexpr Rect kRippleAreas1[] = {
    {80, 105, 1000, 480}, {80, 585, 2500, 120}, {4000, 585, 1400, 120}, {4900, 345, 500, 240}};
constexpr Rect kRippleAreas2[] = {
    {80, 105, 5300, 600}, {5380, 585, 500, 120}, {5680, 345, 300, 240}};
/// The quay with the stern, and the bow.
constexpr Range kOpenDecks1[] = {{0, 1200}, {4700, 5300}};

int drawFrom(Range range) {
    return N::random(range.low, range.high);
}

int eitherWay() {
    return N::random(0, 1) == 0 ? -1 : 1;
}

double wholeSeconds() {
    return std::floor(gameTime());
}

Point startPoint(const Spawner& spawner) {
    return {drawFrom(spawner.px), spawner.startPy + 30 + eitherWay() * N::random(0, 20)};
}

Sprite& newSprite(const Spawner& spawner, std::string_view plain) {
    return D::img(spawner.pictures.empty() ? plain : T::random(spawner.pictures))
        .to(*spawner.layer, spawner.z);
}

/// What one spawner does until its weather is over.
struct Shower {
    WeatherType weather;
    int mostPerTick;
    double (*pause)();
    std::function<void()> create;
};

void tick(Node& timer, const Shower& shower) {
    // Integer division: 15 becomes 6 and 5 becomes 2. A mostPerTick below 3 would become 0 and
    // give N::random a range that ends below its start.
    const int most = IS_LOW_DEVICE() ? shower.mostPerTick * 2 / 5 : shower.mostPerTick;
    for (int left = N::random(1, most); left > 0 && !mainLayer()._hasDoGameOver; --left) {
        shower.create();
    }
    const auto again = [timer = ref(timer), shower] {
        // A pause is at most 1 second and a clear spell drawn by getWeatherEvent at least 30, so
        // an old chain notices the change before its weather can return.
        if (game().LINER_WEATHER_TYPE == shower.weather) {
            tick(*timer, shower);
        } else {
            timer.remove();
        }
    };
    timer.plan(again, shower.pause());
}

void createSnow(const Spawner& spawner) {
    Sprite& flake = newSprite(spawner, kFlake).p(startPoint(spawner));
    flake.scale(drawFrom(spawner.scaleSize) / 10.0);
    const int direction = eitherWay();
    const double fall = drawFrom(spawner.pyRandom);
    letFlakeFall(flake, direction, fall, fall / N::random(110, 140));
}
}  // namespace

void Bg_Weather::loadOther() {
    contentSize({V::w() * 10, V::h() + 300}).anchor(0, 0).p(0, -150);
    // Must come before initWeatherType, which starts the ripples at once if the stored weather is
    // rain.
    loadRainWave();
    initWeatherType();
}

void Bg_Weather::initWeatherType() {
    loadWeather();
    delayChangeAct();
}

void Bg_Weather::loadWeather() {
    const WeatherType weather = game().LINER_WEATHER_TYPE;
    switch (weather) {
        case WeatherType::Normal:
            loadnormalEvent();
            break;
        case WeatherType::Rain:
            loadrainEvent();
            break;
        case WeatherType::Snow:
            loadsnowEvent();
            break;
    }
    mainLayer().sendMessageWeatherVariation(weather);
}

void Bg_Weather::delayChangeAct() {
    game().LINER_WEATHER_TYPE_START_TIME = wholeSeconds();
    plan([this] { getWeatherEvent(); }, game().LINER_WEATHER_TYPE_DURATION);
}

void Bg_Weather::getWeatherEvent() {
    WeatherType& weather = game().LINER_WEATHER_TYPE;
    if (weather != WeatherType::Normal) {
        weather = WeatherType::Normal;
    } else {
        weather = N::random(1, 100) % 2 == 0 ? WeatherType::Snow : WeatherType::Rain;
    }
    game().LINER_WEATHER_TYPE_DURATION = N::random(30, 90);
    // The new type and length must be stored by now, since initWeatherType reads them to start the
    // effects and the timer.
    initWeatherType();
}

// A length of 60 begun at 100 and left at 130 keeps 30; a result of 0 or less becomes 2, so the
// timer gets a positive length. The result replaces the length it was worked out from, so a second
// call before delayChangeAct renews the start time would subtract the same seconds again.
void Bg_Weather::getDuration() {
    auto& duration = game().LINER_WEATHER_TYPE_DURATION;
    const double left = duration - (wholeSeconds() - game().LINER_WEATHER_TYPE_START_TIME);
    duration = left > 0 ? left : 2;
}

void Bg_Weather::loadrainEvent() {
    for (int strip = 1; strip <= 5; ++strip) {
        // Neighbouring strips overlap by 100: each ends 200 into the next screen, and the next one
        // starts 100 into it.
        loadRain({this, 15, {V::w() * (strip - 1) + 100, V::w() * strip + 200}, 1300, {0, 500}});
    }
    // Without a parent, loadRain skips these spawners.
    Node* front = _bg->getParent();
    if (mainLayer()._nowIndex == 1) {
        for (Range deck : kOpenDecks1) {
            loadRain({front, 10, deck, 1300, {-200, 0}});
        }
    } else {
        loadRain({front, 25, {0, 3000}, 2000, {-100, 100}});
        loadRain({front, 25, {2600, 4600}, 2000, {V::h(), V::h() + 100}});
    }
    startRainWave();
}

// Leaves the ripples alone: within a visit snow only follows clear weather, and loadnormalEvent
// has already told them to stop.
void Bg_Weather::loadsnowEvent() {
    for (int strip = 1; strip <= 6; ++strip) {
        loadSnows({this, 8, {V::w() * (strip - 1), V::w() * strip}, 1300, {500, 800}});
    }
    Node* front = _bg->getParent();
    if (mainLayer()._nowIndex == 1) {
        for (Range deck : kOpenDecks1) {
            loadSnows({front, 5, deck, 1300, {1100, 1400}});
        }
    } else {
        const Range oneScreen{V::h() - 100, V::h() + 100};
        loadSnows({front, 5, {1000, 2500}, V::h() + 100, oneScreen});
        loadSnows({front, 5, {2500, 3500}, V::h() + 100, oneScreen});
        loadSnows({front, 5, {2600, 3600}, 1800, oneScreen});
        loadSnows({front, 5, {3600, 4600}, 1800, oneScreen});
    }
}

void Bg_Weather::loadRain(const Spawner& spawner) {
    if (spawner.layer) {
        tick(U::loadNode().to(*spawner.layer),
             {WeatherType::Rain, spawner.mostPerTick, [] { return N::random(30, 40) / 150.0; },
              [weather = ref(this), spawner] { weather->createRain(spawner); }});
    }
}

void Bg_Weather::loadSnows(const Spawner& spawner) {
    if (spawner.layer) {
        tick(U::loadNode().to(*spawner.layer),
             {WeatherType::Snow, spawner.mostPerTick, [] { return N::random(30, 50) / 50.0; },
              [spawner] { createSnow(spawner); }});
    }
}

// Takes the drop that has rested longest in _rainTb, which the rain spawners share, and makes a
// new one only when none is resting. A falling drop is not in the list until its last step puts it
// back, so it can't be taken twice.
void Bg_Weather::createRain(const Spawner& spawner) {
    if (_rainTb.empty()) {
        _rainTb.emplace_back(newSprite(spawner, kDrop));
    }
    Node& drop = *_rainTb.front();
    _rainTb.pop_front();
    // A reused drop may come from a spawner with another layer.
    if (drop.getParent() != spawner.layer.get() || drop.z() != spawner.z) {
        drop.to(*spawner.layer, spawner.z);
    }

    const Point start = startPoint(spawner);
    const Point end{start.x, drawFrom(spawner.pyRandom)};
    const double width = N::random(20, 80) / 100.0;
    const double length = drawFrom(spawner.scaleSize) / 10.0;
    // The start must lie above the end, so startPy + 10 has to exceed pyRandom.high. A fall of
    // 1200 at 300 takes 4 seconds.
    const double seconds = (start.y - end.y) / N::random(300, 400);
    // A reused drop has faded to 0, so its opacity is set back. The fade begins at 0.6 of the fall
    // and lasts 0.6 of it, so a drop is two thirds faded when it lands and goes on fading there
    // for another fifth of the time.
    drop.p(start)
        .scale(width, length)
        .opacity(255)
        .stopAllActions()
        .line({
            delay(N::random(30, 40) / 100.0),
            together({
                easing(Ease::In, moveTo(seconds, end), 3),
                A::line({scaleTo(0.8 * seconds, width, 2 * length),
                         scaleTo(0.2 * seconds, width, length)}),
                A::line({delay(0.6 * seconds), fadeTo(0.6 * seconds, 0)}),
            }),
            fn([weather = ref(this), drop = ref(drop)] { weather->_rainTb.push_back(drop); }),
        });
}

void Bg_Weather::loadRainWave() {
    if (IS_LOW_DEVICE()) {
        // With _waveTb empty, startRainWave and stopRainWave have nothing to loop over.
        return;
    }
    // Ripples higher up are smaller, as if farther off: the factor is 1.2 at height 0 and 0.6 at
    // 600.
    const Tool::Formula nearness = Tool::getFormulaAB({600, 0.6}, {0, 1.2});
    const auto [cellWidth, cellHeight] = kRippleCell;
    using Areas = std::span<const Rect>;
    for (const Rect& area :
         mainLayer()._nowIndex == 1 ? Areas(kRippleAreas1) : Areas(kRippleAreas2)) {
        // One ripple for each whole cell, at a random spot inside it: 1000 by 480 gives 25 columns
        // of 8. A cell that would stick out is left out.
        for (double x = area.x; x + cellWidth <= area.right(); x += cellWidth) {
            for (double y = area.y; y + cellHeight <= area.top(); y += cellHeight) {
                const Point at{N::random(x, x + cellWidth), N::random(y, y + cellHeight)};
                _waveTb.push_back({D::img(kRipple).to(*_bg, 101).p(at).hide().scale(0),
                                   N::random(8, 11) / 10.0 * nearness.at(at.y)});
            }
        }
    }
}

void Bg_Weather::startRainWave() {
    for (std::size_t index = 0; index < _waveTb.size(); ++index) {
        Ripple& ripple = _waveTb[index];
        // Readies the ripple for its next pulse. _stop is heeded only here, so a ripple ends
        // between two pulses and not halfway through its fade.
        const auto endPulse = [weather = ref(this), index] {
            const Ripple& ended = weather->_waveTb[index];
            ended.node->hide().opacity(255).scale(0);
            if (ended._stop) {
                ended.node->stopAllActions();
            }
        };
        ripple._stop = false;
        ripple.node->stopAllActions().line({
            delay(N::random(70, 120) / 30.0),
            fn([=, node = ripple.node, size = ripple._size] {
                node->cycle({
                    delay(N::random(0, 100) / 100.0),
                    showSelf(),
                    together({scaleTo(0.35, size), A::line({delay(0.1), fadeOut(0.4)})}),
                    fn(endPulse),
                    delay(N::random(50, 100) / 200.0),
                });
            }),
        });
    }
}

void Bg_Weather::stopRainWave() {
    for (std::size_t index = 0; index < _waveTb.size(); ++index) {
        // Ripples at rest are skipped. The others get their flag after a drawn 1.7 to 3.3 seconds,
        // so the sea calms bit by bit.
        if (Node& node = *_waveTb[index].node; node.actionCount() > 0) {
            node.plan([weather = ref(this), index] { weather->_waveTb[index]._stop = true; },
                      N::random(50, 100) / 30.0);
        }
    }
}

}  // namespace daytrip::liner
