// The stars and the meteors over the observation deck.

#include "host/Kit.h"
#include "packs/market_liner/node/sky/ObservationDeckBg.h"

namespace daytrip::liner {
namespace {
constexpr Point kStars[] = {{50, 550},   {240, 520}, {150, 430}, {380, 470},  {470, 550},
                            {600, 450},  {800, 530}, {940, 430}, {1060, 550}, {1200, 470},
                            {150, 600},  {220, 670}, {70, 340},  {230, 300},  {300, 380},
                            {350, 570},  {450, 330}, {800, 310}, {900, 350},  {1050, 300},
                            {1100, 400}, {1200, 280}};
constexpr double kFadeSeconds = 3;
constexpr double kMeteorSpeed = 400;
constexpr double kLaunchGap = 3;

// Flies down to the left at 45 degrees: a distance of 500 takes 1.25 seconds and moves about 354
// each way. The height stops at 0, so a start at 300 gives a flatter path in the same time.
Step meteorMove(Point from, double distance) {
    const double seconds = distance / kMeteorSpeed;
    const double slant = std::cos(radians(45)) * distance;
    const Point target{from.x - slant, std::max(0.0, from.y - slant)};
    return together({moveTo(seconds, target), easing(Ease::SineOut, scaleTo(seconds, 0.5))});
}
}  // namespace

void ObservationDeckBg::timeVariationToNight() {
    loadStar(0);
    for (const auto& [star, blink] : _startTab) {
        star->line({fadeTo(kFadeSeconds, 150)});
    }
    // Twinkling waits for the fade-in, as both change the opacity. back() needs at least one star,
    // which loadStar has just provided.
    _startTab.back().first->plan([this] { starEffect(); }, kFadeSeconds);
    loadMeteor();
}

void ObservationDeckBg::timeVariationToDay() {
    if (_startTab.empty()) {
        return;
    }
    stopStarEffect();
    clearStar(kFadeSeconds);
    rainbowShow();
    clearMeteor(kFadeSeconds);
}

void ObservationDeckBg::loadStar(double opacity) {
    // Replaces stars left from before, so a repeated change to night doesn't double them.
    clearStar(0);
    for (Point at : kStars) {
        Sprite& star = picture("night/star").to(*this, -9999).p(at).opacity(opacity);
        _startTab.emplace_back(star.scale(N::random(2, 6) / 10.0), ActionHandle{});
    }
}

void ObservationDeckBg::clearStar(double fadeSeconds) {
    for (const auto& [star, blink] : std::exchange(_startTab, {})) {
        // A twinkle still running would work against the fade-out, so it is stopped first.
        star->stopAllActions().line({fadeOut(fadeSeconds), removeSelf()});
    }
}

void ObservationDeckBg::starEffect() {
    const auto twinkleOne = [this] {
        if (_startTab.empty()) {
            return;
        }
        auto& [star, blink] = T::random(_startTab);
        // The size is read once at the start, so the last phase returns the star exactly to it:
        // 0.4 goes to 0.42, 0.38 and back to 0.4.
        const auto phase = [size = star->scale()](double seconds, double factor, double opacity) {
            return together({scaleTo(seconds, size * factor), fadeTo(seconds, opacity)});
        };
        // A star drawn in mid-twinkle is left alone; its passing size would otherwise be taken as
        // its own.
        if (!blink) {
            blink = star->line({phase(0.2, 1.05, 255), phase(0.4, 0.95, 100), phase(0.2, 1, 150)});
        }
    };
    if (_timer == TimeType::Night && !_starEffect) {
        _starEffect = cycle({delay(kStepSeconds), fn(twinkleOne)});
    }
}

void ObservationDeckBg::loadMeteor() {
    const auto launch = [this](Point point, double distance) {
        return A::line({fn([=, this] { shootingtar(point, distance); }), delay(kLaunchGap)});
    };
    // Has to precede the new launches, since it also stops _meteorLaunches.
    clearMeteor(0);
    // Only spaces out the first flights, 3 seconds apart; each meteor then repeats by itself.
    _meteorLaunches =
        cycle({launch({200, ch()}, 500), launch({700, ch()}, 1000), launch({cw(), 300}, 500)}, 2);
}

Node& ObservationDeckBg::createMeteor() {
    // Passing on the opacity lets the tail fade together with the head in clearMeteor.
    Node& head = picture("night/meteor/1").to(*this, -9999).cascadeOpacity(true);
    picture("night/meteor/2").to(head).anchor(kFoot).p(head.center()).rotate(45);
    _meteors.emplace_back(head);
    return head;
}

void ObservationDeckBg::shootingtar(Point point, double distance) {
    Node& meteor = createMeteor().p(point);
    // Position and scale are set back at once at the start of each round, because a flight ends at
    // the target at half size.
    meteor.cycle({moveTo(0, point), scaleTo(0, 1), meteorMove(point, distance), delay(5)});
}

void ObservationDeckBg::clearMeteor(double fadeSeconds) {
    // Stopped first, or a launch still waiting could add a meteor after the clearing. The meteors'
    // own actions run on, so they fade while flying.
    _meteorLaunches.stop();
    for (const auto& meteor : std::exchange(_meteors, {})) {
        meteor->line({fadeOut(fadeSeconds), removeSelf()});
    }
}

}  // namespace daytrip::liner
