/*
 * Adjusts how fast the world scrolls while a node moves through the resort, and swaps the landing
 * sound on snow. scrollSpeed asks paceOf for a node whose parent is a Track, handles a cable car
 * by its direction alone, and stops the scene's movement near the ends of the slope.
 */
#include "packs/market_skiresort/SkiRules.h"

#include "host/Kit.h"
#include "packs/market_skiresort/layer/MainLayer.h"
#include "packs/market_skiresort/node/slope/S_cablecar.h"
#include "packs/market_skiresort/node/slope/Track.h"

namespace daytrip::skiresort {
namespace {
// What a step adds to the root's x; all of them go down the slope.
constexpr double kCatchUp = -20 * MARKET_BG_SCALE2;
constexpr double kWaitForSlider = -6 * MARKET_BG_SCALE2;
constexpr double kWaitForSkier = -4 * MARKET_BG_SCALE2;
constexpr double kWithSkier = -6.5 * MARKET_BG_SCALE2;
constexpr double kOverBump = -15 * 2 / (9 * 0.75) * MARKET_BG_SCALE2;

constexpr double kTopStop = -1200 * MARKET_BG_SCALE2;
constexpr double kBottomStop = -3650 * MARKET_BG_SCALE2;

bool isInResort() {
    return MivoTool::hasWorld() && MivoTool::mainLayer()._sceneId == kSceneId;
}

double paceOf(const Node& node, const Track& track, double speed) {
    const Descent* descent = track.descentOf(node);
    // Not on its way down this track, so the given speed stands.
    if (!descent) {
        return speed;
    }
    const double gain = descent->_slideSpeed / 10000;
    // Tested first, so a bump outranks all the cases below.
    if (descent->_checkSpeedBump) {
        return kOverBump - gain;
    }
    const double x = node.worldx();
    const bool escapes = x > V::w() - node.cw() / 2;
    if (descent->_skiingAction1 || descent->_skiingAction2) {
        // With V::w() at 1000 and a node 100 wide, a skier past 950 gets the fastest step; between
        // V::w_2() and there the view goes along, and further left it lets the skier catch up.
        return x < V::w_2() ? kWaitForSkier : escapes ? kCatchUp : kWithSkier;
    }
    if (track.isCategory(S_track_ski::TAG)) {
        if (escapes) {
            return kCatchUp;
        }
        if (x < V::w_2() - node.cw() / 2) {
            return kWaitForSlider;
        }
    }
    // Steps are negative, so the gain makes the view faster: a _slideSpeed of 5000 takes off
    // another 0.5.
    return speed - gain;
}
}  // namespace

double SkiRules::scrollSpeed(Node& node, double speed) {
    if (!isInResort()) {
        return speed;
    }
    const double rootX = MivoTool::rootNode().px();
    // The root's x falls as the view goes down, so the bottom is the smaller value.
    const bool atBottom = rootX < kBottomStop + 4 * X_OFFSET();
    if (const auto* car = node.as<S_cablecar>()) {
        const bool atTop = rootX > kTopStop + 3 * X_OFFSET();
        // The direction counts too, so a car that sets out from an end is not stopped there.
        if ((car->_moveDirNow == -1 && atTop) || (car->_moveDirNow == 1 && atBottom)) {
            stopSceneMove(node);
        }
    } else if (const auto* track = dynamic_cast<Track*>(node.getParent())) {
        speed = paceOf(node, *track, speed);
        if (atBottom) {
            stopSceneMove(node);
        }
    }
    return speed;
}

void SkiRules::playLanding(Movable& node, Point pos, double height) {
    if (isInResort() && PT::inPolygon(pos, mainLayer().getSnowEdgePos()) >= 0) {
        // On top of the landing's own, in place of the click.
        soundEffect::playEffectsfx(sfx::kLanding);
    } else {
        WorldRules::playLanding(node, pos, height);
    }
}

}  // namespace daytrip::skiresort
