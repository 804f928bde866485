/*
 * Carries the view, the cabin and its riders between the pool deck and the observation deck. A tap
 * or a fitting drop starts travel(), which turns the direction round, blocks touches and moves
 * everything over the same time and easing. When the tween ends, arrive() gives touches back and
 * lets the riders out. The world's limits are pinned to the view during the ride and stay so at
 * the top, until the way down restores them.
 */
#include "packs/market_liner/node/pooldeck/S_observation_deck.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/deck/S_terrace.h"
#include "packs/market_liner/node/pooldeck/Tap.h"
#include "packs/market_liner/node/sky/ObservationDeckBg.h"

namespace daytrip::liner {
namespace {
constexpr Size kSize{230, 960};
constexpr Point kCabinFloor{115, 32};
constexpr Point kRise{0, 720};
constexpr Point kTopDoor{145, 830};
// What is let go with its foot in here rides.
constexpr Rect kEntranceBelow{25, -20, 180, 300};
constexpr Rect kEntranceAbove{60, 832, 170, 130};
constexpr double kTravelSeconds = 2.2;
constexpr SoundId kTravelSound{26124002};

Step glide(const Step& move) {
    return easing(Ease::SineInOut, move);
}
}  // namespace

S_observation_deck::S_observation_deck(const Params& params) : StaticNode(params) {
    _categoryName = "s_observation_deck";
    _canPlaceRole = true;
}

void S_observation_deck::loadOther() {
    contentSize(kSize);
    _platform = D::img("liner/2/static/observation_deck/lift.png")
                    .to(*this, -2)
                    .p(kCabinFloor - Point{0, 6});
    D::img("liner/2/static/observation_deck/door.png").to(*this, 1000).anchor(kFoot).p(kTopDoor);
}

// Whoever was riding when the scene was left steps out below.
void S_observation_deck::initData() {
    // _isUp is still false here, so the riders go to the floor and not to the terrace.
    plan([this] { letRidersOut(); }, 0);
}

void S_observation_deck::onTouchEnded2(const Touch& touch) {
    StaticNode::onTouchEnded2(touch);
    if (wasTap(touch) && !_travelAct && !mainLayer()._noTouch) {
        travel();
    }
}

bool S_observation_deck::staticJudgeNode(Movable& node) {
    // The entrance follows the view: a foot at (100, 100) gets in below, while above it has to be
    // at y 832 or higher.
    const Rect& entrance = _isUp ? kEntranceAbove : kEntranceBelow;
    const Rect box = node.getBoundingBoxWorld();
    if (_travelAct || mainLayer()._noTouch || box.width > cw() ||
        !entrance.contains(dropPoint(box))) {
        return false;
    }
    node.standOn(*this, {.pos = kCabinFloor});
    if (_isUp) {
        // The cabin is at the top now, so the rider is lifted from y 32 to 752. This has to happen
        // before travel(), which turns _isUp round and moves the rider 720 down again.
        node.p(node.point() + kRise);
    }
    travel();
    return true;
}

void S_observation_deck::travel() {
    Main& layer = mainLayer();
    WorldRoot& root = *layer._bg;
    // Turned round before anything moves, since the direction, the target and later arrive() all
    // go by the new value.
    _isUp = !_isUp;
    const int dir = _isUp ? 1 : -1;
    const Point sky = layer._observationDeckBg->point() * MARKET_BG_SCALE2;
    // Brings the sky's point to the middle of the screen: with sky.x 1000 and half a width of 500,
    // the world goes to x -500. The way down keeps that x and returns y to 0.
    const Point view{V::w_2() - sky.x, _isUp ? -sky.y : 0};

    layer._noTouch = true;
    layer._observationDeckBg->activeBeforeEvnet(dir);
    soundEffect::playEffectsfx(kTravelSound);
    _platform->line({glide(moveBy(kTravelSeconds, kRise * dir))});
    // Riders are no children of the platform, so each needs the same move to stay on it.
    for (Movable* rider : heldItems()) {
        rider->line({glide(moveBy(kTravelSeconds, kRise * dir))});
    }
    if (_isUp) {
        // Saved on the way up only, and before carryView overwrites the limit; on the way down
        // minX is already the pinned one.
        _deckMinX = root.minX;
    }
    // The limits travel with the view, so that no finger still on the screen can pull it aside.
    const auto carryView = [start = root.point(), view](double progress) {
        WorldRoot& world = MivoTool::rootNode();
        world.p(start + (view - start) * progress);
        world.minX = world.maxX = world.px();
        world.minY = world.maxY = world.py();
    };
    _travelAct = line({glide(tween(kTravelSeconds, carryView)), fn([this] { arrive(); })});
}

void S_observation_deck::arrive() {
    Main& layer = mainLayer();
    if (!_isUp) {
        // The left limit is put back before the layer sets its limits for moving again. After a
        // ride up nothing is restored, so the view stays fixed on the deck.
        layer._bg->minX = _deckMinX;
        layer.setBgMoveLimitX();
    }
    layer._noTouch = false;
    layer._observationDeckBg->activeAfterEvnet(_isUp ? 1 : -1);
    letRidersOut();
}

void S_observation_deck::letRidersOut() {
    for (Movable* rider : heldItems()) {
        // Ends what may be left of the ride's move, which would otherwise go on shifting the rider
        // from its new place.
        rider->stopAllActions();
        if (_isUp) {
            // Both ranges keep clear of x 200 to 450, the stretch where the front terrace refuses
            // higher drops.
            const double x = N::random(0, 1) == 0 ? N::random(80, 180) : N::random(470, 620);
            rider->standOn(*mainLayer()._terrace.at(0), {.pos = {x, 50}, .high = 30});
        } else {
            placeFloor(*rider);
        }
    }
}

}  // namespace daytrip::liner
