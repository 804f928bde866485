/*
 * Turns touches into a pull on the rod's physics body and decides when a fish bites and when it
 * drops. The first touch ends the guide and moves the rod from the basket to the pop-up. A touch
 * aims a mouse joint at the finger, and the pop-up's update then moves the picture after the body.
 * Bites come from the fish's own requests during the hold, or from one last try as the finger
 * lifts. A drag over the barrel releases the catch, and `_fish` limits the rod to one at a time.
 */
#include "packs/market_parkwater/node/popup/FishingRod.h"

#include <algorithm>

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"
#include "packs/market_parkwater/node/popup/Barrel.h"
#include "packs/market_parkwater/node/popup/Basket.h"
#include "packs/market_parkwater/node/popup/Fish.h"
#include "packs/market_parkwater/node/popup/FishHook.h"
#include "packs/market_parkwater/node/popup/FishingLine.h"
#include "packs/market_parkwater/node/popup/TimeBar.h"
#include "packs/market_parkwater/node/popup/Turntable.h"

namespace daytrip::parkwater {
namespace {

constexpr SoundId kGuideSound{26102052};
constexpr SoundId kStartSound{17901001};

/// The finger holds the rod by its reel, well clear of the hook.
constexpr Point kGrip{0.7, 0.25};
constexpr Point kTip{13, 170};
constexpr double kHighestGrab = 500 * Y_FACTOR;
// A touch may begin higher than a drag may go: with a Y_FACTOR of 1, a grab at 450 is aimed at
// 450, and the first move brings it down to 350.
constexpr double kHighestDrag = 350 * Y_FACTOR;
constexpr double kCatchRadius = 50;

Step guideSound() {
    return fn([] { soundEffect::playEffectsfx(kGuideSound); });
}

}  // namespace

void FishingRod::onRender() {
    display(picturePath("popup/rod/1"));
    anchor(kGrip).bindTouch();
    loadGuide();
}

Point FishingRod::tip() const {
    return convertToWorldSpace(kTip);
}

void FishingRod::loadGuide() {
    // The rod itself turns transparent and a child copy pulses in its place. The rod's own scale
    // stays unchanged, so tip() holds still for the physics.
    opacity(0);
    _showBody = standPicture(*this, "popup/rod/1", {cw() / 2, 0});
    Sprite& rope = centrePicture(*_showBody, "popup/rod/3", kTip, -1).anchor(0.5, 1).scale(1.5);
    // The hook is a child of the rope, so 1 / 1.5 cancels the rope's 1.5 and shows it at full
    // size.
    centrePicture(rope, "popup/rod/2", {12, 8}).anchor(0.5, 1).scale(1 / 1.5);
    _showBody->cycle({guideSound(), scaleTo(0.1, 1.1), scaleTo(0.1, 1), scaleTo(0.1, 0.9),
                      scaleTo(0.1, 1), delay(3)});
}

void FishingRod::endGuide() {
    opacity(255);
    _showBody.remove();
    _main._fishingLine->show();
    _main._hook->show();
    soundEffect::playEffectsfx(kStartSound);
    // Only the basket slides off: the same touch goes on to pickUp, which takes the rod out of it.
    _main._basket->line({easing(Ease::SineOut, moveBy(1, {400 + X_OFFSET(), 0})), hideSelf()});
}

bool FishingRod::onTouchBegan(const Touch& touch) {
    if (std::exchange(_isGuide, false)) {
        endGuide();
    }
    // A second finger is refused while one holds the rod, so the joint has a single finger to
    // follow.
    if (_isOnTouch || _main._timeBar->_isGameOver) {
        return false;
    }
    if (_main._basket == getParent()) {
        pickUp();
    }
    _isOnTouch = true;
    addMouseJoint();
    pullTo(touch.point, kHighestGrab);
    return true;
}

void FishingRod::onTouchMoved(const Touch& touch) {
    if (_isOnTouch) {
        pullTo(touch.point, kHighestDrag);
        checkBarrel();
    }
}

void FishingRod::onTouchEnded(const Touch&) {
    // The flag is cleared first, which shuts out autoGoFishing; goFishing does not look at it and
    // can still make the last try. The joint stays, and keeps the rod at its last target.
    if (std::exchange(_isOnTouch, false)) {
        goFishing();
    }
}

void FishingRod::pickUp() {
    rotate(0).changeParent(_main, 100);
}

void FishingRod::addMouseJoint() {
    // The joint is made at the first grab and reused. It starts at the body's own position, so the
    // rod is not jerked before pullTo sets the real target.
    if (!_joint) {
        _joint = _main._world.addMouseJoint(_main._edge, _rigidBody,
                                            {.target = _rigidBody.position(),
                                             .maxForce = 100,
                                             .frequency = 32,
                                             .collideConnected = true});
    }
}

void FishingRod::pullTo(Point finger, double highest) {
    Tool::limitNodePos(finger, 150, 1000 + X_OFFSET(), 5, highest);
    _joint.setTarget(_main.convertToNodeSpace(finger));
}

bool FishingRod::goFishing() {
    // A copy, since a catch takes the fish off the list.
    const std::vector<Ref<Fish>> fishes = _main._turnTableFishes;
    // Stops at the first fish that bites.
    return std::ranges::any_of(fishes, [this](const Ref<Fish>& fish) { return fishing(*fish); });
}

void FishingRod::autoGoFishing(Fish& fish) {
    if (_isOnTouch) {
        fishing(fish);
    }
}

// Both points are on the screen, so they can be compared although their nodes have different
// parents. A gap of 49 catches and one of 50 does not.
bool FishingRod::fishing(Fish& fish, std::optional<Point> fishHookPos) {
    const Point hook = fishHookPos.value_or(_main._fishHook->worldpoint());
    const double gap = PT::distance(fish.getMouthPositions(), hook);
    if (_fish || !fish._isOpenMouth || gap >= kCatchRadius) {
        return false;
    }
    _fish = fish;
    fish.goFishing(*_main._fishHook);
    _main._hook->goFishing();
    T::removeOrder(_main._turnTableFishes, &fish);
    // The fish changes lists at the bite and not at the landing, so it is off the turntable's list
    // when releaseFish loads the next ones.
    _main._basketFishes.emplace_back(fish);
    plan([this] { barrelGuide(); }, 0.1);
    return true;
}

// Both points are in the pop-up's space. With the barrel at y 160, the rod must be above 140 and
// below 360, and may be at most 20 to the barrel's left; there is no limit to its right.
void FishingRod::checkBarrel() {
    const Point offset = point() - _main._barrel->point();
    if (offset.x > -20 && offset.y > -20 && offset.y < 200) {
        placeFishToBarrel();
    }
}

void FishingRod::releaseFish() {
    if (!_fish) {
        return;
    }
    // `_fish` is emptied as the fish is handed over, so further moves over the barrel release
    // nothing. The hanging point is in the pop-up's space, as moveToBarrel expects.
    std::exchange(_fish, nullptr)->moveToBarrel(_main._fishHook->point());
    _main._hook->releaseFish();
    fishingEnd();
    _barrelGuideAct.stop();
}

void FishingRod::fishingEnd() {
    _main._turntable->loadNextFishs();
}

// The barrel beckons the first fish of a game.
void FishingRod::barrelGuide() {
    if (std::exchange(_barrelGuide, false)) {
        _barrelGuideAct = _main._barrel->cycle({delay(3), guideSound(), scaleTo(0.1, 1.1, 0.9),
                                                scaleTo(0.1, 0.9, 1.1), scaleTo(0.1, 1)});
    }
}

void FishingRod::placeBasket() {
    // Back under the basket, the picture leads again and the next update moves the body to it. The
    // joint's target moves along, so that it does not pull towards the old place.
    rotate(0).to(*_main._basket, 999).p(50, 150);
    _joint.setTarget(_main.convertToNodeSpace(convertToWorldSpace({120, 60})));
}

void FishingRod::checkBasket() {
    if (PT::distance(worldpoint(), _main._basket->worldpoint()) < 50) {
        placeBasket();
    }
}

// Each step aims the joint 30 ahead of where the rod has really got to, until it is within 100 of
// the goal. The goal starts about 201 away, so a rod that reached each target would need four
// strides: 171, 141, 111, 81.
void FishingRod::fishMoveToBarrel() {
    constexpr Point kWay{200, 20};
    const Point goal = point() + kWay;
    const Point stride = kWay * (30 / kWay.length());
    _carryAct.stop();
    _carryAct = cycle({delay(kStepSeconds), fn([this, goal, stride] {
                           if (PT::distance(point(), goal) >= 100) {
                               _joint.setTarget(point() + stride);
                               return;
                           }
                           _carryAct.stop();
                           plan([this] { releaseFish(); }, 0.2);
                       })});
}

}  // namespace daytrip::parkwater
