/*
 * Runs a fish from its hole to the barrel. In the hole, openMouth and closeMouth schedule each
 * other in a loop on the inner sprite, and the fish itself asks the rod for a bite while its mouth
 * is open. The rod answers through goFishing, which ends that loop, and later calls moveToBarrel.
 * The landing then scores the point and trims the pile.
 */
#include "packs/market_parkwater/node/popup/Fish.h"

#include "engine/scene/Particles.h"
#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"
#include "packs/market_parkwater/node/popup/Barrel.h"
#include "packs/market_parkwater/node/popup/FishHook.h"
#include "packs/market_parkwater/node/popup/FishingRod.h"
#include "packs/market_parkwater/node/popup/ScorePanel.h"

namespace daytrip::parkwater {
namespace {

constexpr SoundId kBiteSound{26135013};
constexpr SoundId kFlightSound{26135012};
constexpr SoundId kLandingSound{26116003};

constexpr double kMouthY = 25;
constexpr double kFlightSpeed = 500;
constexpr std::size_t kMostInBarrel = 20;

// Gives a random wait of 1 to 3 seconds in tenths, so that the fish do not gape in step.
Step moment() {
    return delay(RD::number(10, 30) / 10.0);
}

}  // namespace

Fish::Fish(FishingPopup& main, int tag, double angle) : Piece(main), _tag(tag), _initAngle(angle) {}

void Fish::onRender() {
    _fish = make<Sprite>().to(*this);
    showLook(Closed);
    plan([this] { openMouth(); }, RD::number(0, 20) / 10.0);
}

void Fish::showLook(Look look) {
    _fish->display(picturePath(fmt::format("popup/fish/{}/{}", _tag, static_cast<int>(look))));
}

Point Fish::getMouthPositions() const {
    return _fish->convertToWorldSpace({_fish->cw() / 2, kMouthY});
}

void Fish::openMouth() {
    _fish->line({
        delay(0.5),
        fn([this] {
            showLook(Open);
            _isOpenMouth = true;
            checkFishingRod();
        }),
        moment(),
        fn([this] { closeMouth(); }),
    });
}

// A shutting mouth snaps at the hook once more.
void Fish::closeMouth() {
    _fish->line({
        delay(0.1),
        fn([this] {
            // The rod must be asked before the flag is cleared, since it refuses a fish whose
            // `_isOpenMouth` is false.
            showLook(Closed);
            _main._fishingRod->autoGoFishing(*this);
            _isOpenMouth = false;
            _checkFishingRod.stop();
        }),
        moment(),
        fn([this] { openMouth(); }),
    });
}

void Fish::checkFishingRod() {
    _checkFishingRod =
        _fish->cycle({delay(1), fn([this] { _main._fishingRod->autoGoFishing(*this); })});
}

// Shifts the picture, not the node, so that the mouth meets the hook; kind 4 needs 29.5 instead of
// 24.
Point Fish::getPositionOnHook() const {
    return {0, _tag == 4 ? 29.5 : 24};
}

void Fish::goFishing(Node& newParent) {
    stopAllActions().to(newParent, 0).p(0, 0).rotate(_initAngle);
    // Stopping the sprite's actions ends both the mouth loop and the repeated bite requests, which
    // run on it and not on the node.
    _fish->stopAllActions().p(getPositionOnHook());
    showLook(Closed);
    soundEffect::playEffectsfx(kBiteSound);
}

Point Fish::getFishInBarrelPosition() {
    return {RD::number(75, 175), RD::number(170, 220)};
}

void Fish::moveToBarrel(Point pos) {
    soundEffect::playEffectsfx(kFlightSound);
    // `pos` is in the pop-up's space, so the fish is placed there before it changes to the barrel.
    // The distance below is then measured between two points of the barrel's space.
    to(_main).p(pos).changeParent(*_main._barrel, 100).rotate(_initAngle);
    showLook(Open);
    const Point spot = getFishInBarrelPosition();
    // The speed is constant, so a flight of 250 takes 0.5 seconds.
    const double seconds = PT::distance(point(), spot) / kFlightSpeed;
    line({together({jumpTo(seconds, spot, 80), scaleTo(seconds, 0.8)}),
          fn([this, spot] { landInBarrel(spot); })});
}

void Fish::landInBarrel(Point spot) {
    Barrel& barrel = *_main._barrel;
    soundEffect::playEffectsfx(kLandingSound);
    barrel.barrelAction();
    Tool::createParticle("shui_diaoyutong", barrel).z(1001).p(barrel.cw() / 2, barrel.ch() - 90);
    // A lower fish lies in front: a spot at y 170 gets depth 829, one at 220 gets 779.
    p(spot).z(999 - spot.y);
    showLook(InBarrel);
    _main._scorePanel->add();
    limitFishNumInBarrel();
}

// The list grows at the bite and is trimmed at the landing. The 21st fish pushes out the oldest,
// which leaves the scene before its entry is erased.
void Fish::limitFishNumInBarrel() {
    std::vector<Ref<Fish>>& caught = _main._basketFishes;
    if (caught.size() > kMostInBarrel) {
        caught.front().remove();
        caught.erase(caught.begin());
    }
}

}  // namespace daytrip::parkwater
