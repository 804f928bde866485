/*
 * Builds the sky for the current time of day and then answers two signals: the view moving up or
 * down, and the time changing. On the way up, clouds and stars start before the move and birds
 * after it; on the way down everything stops only after the move, so the sky stays alive while in
 * sight. Action handles keep the clouds and birds from being started twice.
 */
#include "packs/market_liner/node/sky/ObservationDeckBg.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"

namespace daytrip::liner {
namespace {
constexpr Tints kCloudTints{{238, 255, 245}, {255, 179, 111}, {14, 58, 171}};
constexpr Tints kBirdTints{{156, 235, 234}, {238, 104, 22}, {78, 45, 155}};
constexpr Tints kUfoTints{{162, 236, 213}, {238, 104, 22}, {24, 68, 158}};
constexpr double kBigCloudX[] = {200, 900, 1600};
constexpr Point kFloatingClouds[] = {{150, 130},  {600, 150},  {1200, 180}, {400, 300},
                                     {1000, 310}, {1400, 330}, {200, 450},  {550, 450},
                                     {1100, 450}, {350, 520},  {700, 550},  {1300, 550}};
constexpr int kBirds = 5;
constexpr double kRainbowSeconds = 30;

/// Fades the sprite away over a copy of itself in the new tint, and then takes that tint.
void crossFade(Sprite& sprite, Color tint) {
    // As a child the copy follows the sprite's movement and scale, which matters for clouds and
    // birds in flight. It lies behind the sprite and shows through as that fades, which relies on
    // the sprite not passing its opacity on to children.
    Sprite& copy = D::img(sprite.imagePath()).to(sprite, -99).p(sprite.center()).color(tint);
    sprite.line({fadeOut(3), fn([sprite = ref(sprite), copy = ref(copy), tint] {
                     // Full opacity returns in the same step that drops the copy, so the exchange
                     // can't be seen.
                     sprite->color(tint).opacity(255);
                     copy.remove();
                 })});
}
}  // namespace

Sprite& ObservationDeckBg::picture(std::string_view name) {
    return D::img(fmt::format("liner/2/background/observation_deck/{}.png", name));
}

void ObservationDeckBg::onRender() {
    loadBg();
    loadCloud();
    loadOther();
}

void ObservationDeckBg::loadBg() {
    contentSize({(V::w() + 10) / MARKET_BG_SCALE2, (V::h() + 10) / MARKET_BG_SCALE2});
    mainLayer()._observationDeckBg = this;
}

void ObservationDeckBg::loadOther() {
    switch (_timer) {
        case TimeType::Day:
            loadOtherDay();
            break;
        case TimeType::Dusk:
            loadOtherDusk();
            break;
        case TimeType::Night:
            loadOtherNight();
            break;
    }
    loadDec();
}

Color ObservationDeckBg::getCloudColorByTime() const {
    return kCloudTints.at(_timer);
}

Color ObservationDeckBg::getBirdColorByTime() const {
    return kBirdTints.at(_timer);
}

Color ObservationDeckBg::getUfoColorByTime() const {
    return kUfoTints.at(_timer);
}

void ObservationDeckBg::activeBeforeEvnet(int dir) {
    if (dir == 1) {
        show();
        starEffect();
        cloudBreath();
    }
}

void ObservationDeckBg::activeAfterEvnet(int dir) {
    if (dir == -1) {
        hide();
        stopCloudBreath();
        clearBird();
        stopStarEffect();
    } else {
        // Each arrival adds kBirds more birds; clearBird on the way down keeps them from piling
        // up.
        createBird();
    }
}

void ObservationDeckBg::timeVariationEvnet(TimeType type) {
    // Stored first, because the tints, isLoadBird, rainbowShow and starEffect all read _timer.
    _timer = type;
    changeCloudWithTime();
    changeBirdWithTime();
    changeUfoWithTime();
    switch (type) {
        case TimeType::Day:
            timeVariationToDay();
            break;
        case TimeType::Dusk:
            timeVariationToDusk();
            break;
        case TimeType::Night:
            timeVariationToNight();
            break;
    }
}

void ObservationDeckBg::loadCloud() {
    _cloudBase = U::loadNode({cw(), 200}).to(*this, 99).cascadeOpacity(true);
    for (double x : kBigCloudX) {
        _clouds.emplace_back(
            picture("cloud/1").to(*_cloudBase).p(x, 30).scale(1.5).color(getCloudColorByTime()));
    }
    loadFloatingCloud();
}

void ObservationDeckBg::loadFloatingCloud() {
    // Higher clouds are smaller and so look farther away: scale 1 at height 130, 0.37 at 550.
    for (Point at : kFloatingClouds) {
        _foatingCloud.emplace_back(picture(fmt::format("cloud/{}", N::random(2, 3)))
                                       .to(*this, 0)
                                       .anchor(kFoot)
                                       .p(at)
                                       .scale(1 - (at.y - 130) * 0.0015)
                                       .color(getCloudColorByTime()));
    }
}

// Starts a beat every 2 seconds, as long as the moves it gives the clouds, so these join up. A
// floating cloud drifts left by 130 times its scale per beat, so small ones are slower, and beyond
// -80 it returns at the right edge. Stopping the cycle starts no further beat, but one under way
// runs out.
void ObservationDeckBg::cloudBreath() {
    const auto breathe = [this] {
        for (const auto& cloud : _clouds) {
            cloud->line({scaleTo(1, 1.42, 1.58), scaleTo(1, 1.58, 1.42)});
        }
        for (const auto& cloud : _foatingCloud) {
            const auto comeRound = [cloud, right = cw() + 80] {
                if (cloud->px() < -80) {
                    cloud->px(right);
                }
            };
            cloud->line(
                {sinBy(2, {-130 * cloud->scale(), 0}, 2 * cloud->scale(), 1), fn(comeRound)});
        }
    };
    if (!_cloudBreathAct) {
        _cloudBreathAct = cycle({fn(breathe), delay(2)});
    }
}

void ObservationDeckBg::changeCloudWithTime() {
    for (const auto* clouds : {&_clouds, &_foatingCloud}) {
        for (const auto& cloud : *clouds) {
            crossFade(*cloud, getCloudColorByTime());
        }
    }
}

void ObservationDeckBg::createBird() {
    if (!isLoadBird()) {
        return;
    }
    for (int number = 1; number <= kBirds; ++number) {
        _birds.push_back({loadBird(), {}});
        // Staggers the starts from 0.5 to 2.5 seconds so the birds don't fly as one.
        birdFly(_birds.size() - 1, 0.5 * number);
    }
}

Sprite& ObservationDeckBg::loadBird() {
    return picture("bird").to(*this).color(getBirdColorByTime());
}

// Sends a bird up to the mirrored x, from 100 to 900 if the width is 1000, shrinking to nothing,
// and then starts it again. At 0.008 seconds per unit, 600 straight up takes 4.8 seconds. At night
// a bird finishes its flight and then rests.
void ObservationDeckBg::birdFly(std::size_t index, double wait) {
    Bird& bird = _birds.at(index);
    if (bird._flyAct || !isLoadBird()) {
        return;
    }
    const Point start{N::random(-200, cw() + 200), 0};
    const Point target{cw() - start.x, 600};
    const double seconds = PT::distance(start, target) * 0.008;
    bird._flyAct = bird.node->p(start).scale(1).line({
        delay(wait),
        easing(Ease::SineOut, together({sinTo(seconds, target, 50, 3), scaleTo(seconds, 0)})),
        fn([this, index] {
            // The handle must be cleared first, or birdFly would take the bird for still flying
            // and return.
            _birds.at(index)._flyAct = {};
            birdFly(index);
        }),
    });
}

void ObservationDeckBg::clearBird() {
    for (const Bird& bird : std::exchange(_birds, {})) {
        // The nodes must go along with the list: a flight that ended later would look up its index
        // in the empty list, and at() would throw.
        bird.node.remove();
    }
}

void ObservationDeckBg::changeBirdWithTime() {
    for (std::size_t index = 0; index < _birds.size(); ++index) {
        // Wakes birds that came to rest during the night; one still flying is left on its course.
        birdFly(index);
        crossFade(*_birds[index].node, getBirdColorByTime());
    }
}

void ObservationDeckBg::changeUfoWithTime() {
    if (_ufo) {
        crossFade(*_ufo, getUfoColorByTime());
    }
}

void ObservationDeckBg::loadRainbow() {
    _rainbow = picture("day/1").to(*this, -999999).anchor(kFoot).p(-150, -50);
    rainbowShow();
}

// Takes turns with rainbowHide, about 31 seconds shown and 30 hidden. Outside the day it does
// nothing, which ends the chain until it is called again. The old action is stopped first so that
// two chains never run side by side.
void ObservationDeckBg::rainbowShow() {
    if (_rainbow && _timer == TimeType::Day) {
        stopRainbowAct();
        _rainbowAct =
            _rainbow->line({fadeIn(1), delay(kRainbowSeconds), fn([this] { rainbowHide(); })});
    }
}

void ObservationDeckBg::rainbowHide() {
    // Null if the sky was not built by day, since only loadOtherDay creates the rainbow.
    if (_rainbow) {
        stopRainbowAct();
        _rainbowAct =
            _rainbow->line({fadeOut(0.3), delay(kRainbowSeconds), fn([this] { rainbowShow(); })});
    }
}

}  // namespace daytrip::liner
