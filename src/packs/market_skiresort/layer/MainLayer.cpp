/*
 * Builds the mountain's world in a fixed order when rendered and then keeps two cycles going. One
 * re-reads the horizontal place of `_bg` at each step and derives from it the vertical shift of
 * `_emptyNode`, the ads and the centre for sounds. The other blows a snowstorm over the view and
 * chills roles that it catches in the open. `loadBgNode` has to come first in `onRender`, because
 * the scenery and the view's steps work on `_bg`.
 */
#include "packs/market_skiresort/layer/MainLayer.h"

#include "host/Kit.h"
#include "host/bridge/NV.h"
#include "host/item/Balloon.h"
#include "host/shell/Scene.h"

namespace daytrip::skiresort {
namespace {
constexpr double kWorldWidth = 5870;
constexpr int kMusic = 29001;
constexpr SoundId kArrival{26141001};

/// How far the view is from the world's right end where it starts and stops climbing.
constexpr double kSlopeFoot = 1901 * MARKET_BG_SCALE2;
constexpr double kSlopeTop = 3780 * MARKET_BG_SCALE2;
/// What the view would climb over the whole of `kSlopeTop`.
constexpr double kClimb = 1408 * MARKET_BG_SCALE2;

// The slant from (1986.7, 445.2) to (3179.8, 17.4) is the same line as `kFloorEdge` in Track.cpp,
// (7, 445) to (1200, 18), shifted by about 1980 in x. Moving one without the other would part the
// floor from the ski lane.
constexpr Point kFloor[] = {{10, 10},         {18, 752},        {333.4, 1000.6}, {661.27, 996.12},
                            {627.81, 918.14}, {875.62, 912.43}, {942.3, 923.4},  {1627.7, 923.4},
                            {1673.9, 1054.2}, {1986.7, 1054.2}, {1986.7, 445.2}, {3179.8, 17.4},
                            {4650.6, 17.4},   {4650.6, 200.4},  {5830.6, 200.4}, {5830, 10}};
constexpr Point kSnow[] = {{10, 10},         {18, 685.7},      {955.3, 704.4},  {1063, 757.2},
                           {1191.4, 909.9},  {1298.9, 935.2},  {1438.8, 922.4}, {1577.7, 959.9},
                           {1748.3, 1090.5}, {1986.7, 1157.8}, {1988.4, 467.7}, {3181.8, 31.2},
                           {4380, 42.3},     {4381.4, 227.7},  {5851.9, 231.5}, {5856.3, 10}};

constexpr double kStormPause = 5;
constexpr Frames kStorm{.prefix = "skiresort/dynamic/snowstorm/", .count = 16, .seconds = 2.0 / 16};
constexpr SoundId kWinds[] = {{26141002}, {26141022}};
/// Loose things in the storm count towards this too.
constexpr std::size_t kMostChilled = 7;

// A role without an owner counts as out in the open, and so does one held by anything other than
// these three kinds of holder.
bool isSheltered(const Role& role) {
    const Item* holder = role.owner();
    return holder && (holder->isRole() || holder->isCategory("scrollview") ||
                      holder->isCategory("s_hotspring"));
}

void chill(const Rect& box) {
    std::vector<Item*> caught =
        MivoTool::getNodesByRect(box, {ItemKind::DynamicNode, ItemKind::RoleNode});
    // The cut comes before roles are told from loose things: if four of the first seven are loose,
    // at most three roles shiver. Taking the minimum keeps `resize` from growing the list with
    // null pointers, which the loop would dereference.
    caught.resize(std::min(caught.size(), kMostChilled));
    for (Item* item : caught) {
        if (auto* role = item->as<Role>(); role && !isSheltered(*role)) {
            role->play_cold();
        }
    }
}
}  // namespace

Main& mainLayer() {
    // The cast is to a reference, so calling this while another kind of layer is the main one
    // throws `std::bad_cast`.
    return dynamic_cast<Main&>(MivoTool::mainLayer());
}

Main::Main() {
    _preScene = getScene()._preScene;
    _sceneId = kSceneId;
}

void Main::onRender() {
    ParkLayer::onRender();
    loadBgNode();
    loadBgModule();
    initData();
    loadUI();
    test();
    loadWhiteCover();
    updateBgNodePos();
    roleDefaultPlace();
    createSnowstorm();
}

void Main::onEnterTransitionFinish() {
    sound::playMusicBackground(kMusic);
    soundEffect::playEffectsfx(kArrival);
    ParkLayer::onEnterTransitionFinish();
}

void Main::onExitTransitionStart() {
    sound::stopMusic();
    ParkLayer::onExitTransitionStart();
}

void Main::loadBgNode() {
    loadWorldRoot(loadEmptyNode(), kWorldWidth);
    setFloorEdgePos();
    snowFloorEdgePos();
}

void Main::setFloorEdgePos() {
    _poly.assign(std::begin(kFloor), std::end(kFloor));
}

void Main::snowFloorEdgePos() {
    _snowpoly.assign(std::begin(kSnow), std::end(kSnow));
}

// The first step comes at once, since the roles are put on the floor that is in view.
void Main::updateBgNodePos() {
    followView();
    cycle({delay(kStepSeconds), fn([this] { followView(); })});
}

double Main::liftAt(double rootX) const {
    const double distance = std::abs(rootX - _bg->minX);
    // Clamping first makes the lift level at both ends. In units of `MARKET_BG_SCALE2`, a distance
    // up to 1901 gives 0, 2840.5 gives 939.5 / 3780 * 1408, about 350, and 3780 or more gives
    // about 700.
    const double climbed = std::clamp(distance, kSlopeFoot, kSlopeTop) - kSlopeFoot;
    return -climbed / kSlopeTop * kClimb;
}

void Main::followView() {
    const double distance = std::abs(_bg->px() - _bg->minX);
    const double height = -liftAt(_bg->px());
    // The world sinks by as much as the view is to climb; `liftAt` is negative, hence the two
    // changes of sign.
    _emptyNode->py(-height);
    const bool overSlope = distance > kSlopeFoot && distance <= kSlopeTop;
    // Decided afresh at each step, not just when the view enters or leaves the slope.
    overSlope ? NV::removeAd() : NV::addAd();
    sound::setSoundAreaCenter({(V::w_2() - _bg->px()) / MARKET_BG_SCALE2, height});
    _bg->holdFixedNode();
}

void Main::skyNodeMove(bool isUp) {
    for (const Ref<Balloon>& balloon : _ballons) {
        if (!balloon || balloon->_isTouch || balloon->isDragged()) {
            continue;
        }
        // A balloon that something other than the floor holds stays with its holder.
        if (const Item* holder = balloon->owner(); holder && !holder->isCategory("floor")) {
            continue;
        }
        // Stopping the actions can leave a balloon tilted, so it is set upright before it moves.
        // The closure copies the `Ref`, so it does not depend on `_ballons` staying unchanged
        // during the move.
        balloon->stopAllActions().rotate(0).line({
            easing(Ease::In, moveBy(isUp ? 0.5 : 0.3, {0, isUp ? -50 : 50}), 1),
            fn([balloon] {
                // A fall that this cut short would have unlocked it.
                balloon->_ignoreTouch = false;
                balloon->updateNodeData();
                balloon->floatAction();
            }),
        });
    }
}

void Main::createSnowstorm() {
    cycle({delay(kStormPause), fn([this] { blowSnowstorm(); })});
}

void Main::blowSnowstorm() {
    Sprite& storm = D::img("skiresort/dynamic/snowstorm/1.png").to(*_bg, 4000);
    storm.scale(1.2).anchor(kFoot).hide();
    // The place is drawn on the screen and then turned into the world's space, so the storm comes
    // up in view but scrolls with the ground.
    Point place = _bg->convertToNodeSpace({
        RD::number(storm.cw() / 4, V::w() - storm.cw() / 2),
        RD::number(20, V::h_2() - storm.ch() / 2 + _bg->py()),
    });
    // None blows over the grill house.
    if (place.x < V::w()) {
        place.x = V::w() + RD::number(100, 150);
    }
    soundEffect::playEffectsfx(kWinds[_windSoundIndex - 1]);
    // The index counts from 1 and flips between 1 and 2, so the two winds alternate.
    _windSoundIndex = _windSoundIndex == 1 ? 2 : 1;
    storm.p(place).line({showSelf(), image(kStorm), removeSelf()});
    // The box is read once, after the storm has been placed; a role that walks in later is not
    // chilled.
    chill(storm.getBoundingBoxWorld());
}

}  // namespace daytrip::skiresort
