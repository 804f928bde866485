/*
 * Builds the fishing game and runs it from slide-in to slide-out. Rendering creates the pieces
 * first and then two physics bodies, one for the rod and one for the hook, joined by a rope. Each
 * update steps that world and copies the result to the pictures, in an order that lets the line
 * and the fish's hanging point follow the hook. The clock starts once the slide-in ends, and
 * quitting stops the updates, passes on the score and removes the pop-up after its slide-out.
 */
#include "packs/market_parkwater/node/popup/FishingPopup.h"

#include "host/Kit.h"
#include "packs/market_parkwater/layer/MainLayer.h"
#include "packs/market_parkwater/node/Picture.h"
#include "packs/market_parkwater/node/S_fishing_machine.h"
#include "packs/market_parkwater/node/popup/Barrel.h"
#include "packs/market_parkwater/node/popup/Basket.h"
#include "packs/market_parkwater/node/popup/FishHook.h"
#include "packs/market_parkwater/node/popup/FishingLine.h"
#include "packs/market_parkwater/node/popup/FishingRod.h"
#include "packs/market_parkwater/node/popup/Hook.h"
#include "packs/market_parkwater/node/popup/ScorePanel.h"
#include "packs/market_parkwater/node/popup/TimeBar.h"
#include "packs/market_parkwater/node/popup/Turntable.h"

namespace daytrip::parkwater {
namespace {

constexpr SoundId kWarningSound{26135020};
constexpr double kSlideSeconds = 0.4;

// From the middle of the screen's lower edge. The rod must be able to reach the barrel, and lets a
// fish go anywhere to its right.
constexpr Point kTurntableAt{-80, 290};
constexpr Point kBarrelAt{390, 160};
constexpr Point kRaftAt{390, -8};
constexpr Point kBasketAt{400, 385};
constexpr Point kScorePanelAt{-80, 626};
constexpr Point kTimeBarAt{-450, 300};
constexpr Point kRodInBasket{92, 78};

// Shared by the bodies' starting distance, the rope and the hook's place while the rod is in the
// basket, so that the three agree.
constexpr double kLineLength = 60;

/// Both bodies are light enough for the finger's pull, and the hook is too light to drag the rod.
BodySettings tackle(Point position, double kilograms, double damping, double gravityScale) {
    // The square's sides are one PTM_RATIO long, so its area counts as 1 and the density equals
    // the mass.
    constexpr double kHalf = PTM_RATIO / 2;
    return {.position = position,
            .shape = {{-kHalf, -kHalf}, {kHalf, -kHalf}, {kHalf, kHalf}, {-kHalf, kHalf}},
            .density = kilograms,
            .linearDamping = damping,
            .fixedRotation = true,
            .gravityScale = gravityScale,
            .collides = false};
}

}  // namespace

void FishingPopup::onRender() {
    contentSize(V::fullSize()).bindTouch();
    mainLayer()._popup = this;
    centrePicture(*this, "popup/bg", center(), -10);
    // The pieces come first, because the bodies start from the rod's point and tip.
    loadPieces();
    loadPhysics();
}

template <class Piece>
Piece& FishingPopup::addPiece(Node& parent, Point position, double z) {
    Piece& piece = make<Piece>(*this);
    piece.to(parent, z).p(position).render();
    return piece;
}

void FishingPopup::loadPieces() {
    const Point middle{V::w_2(), 0};
    standPicture(*this, "popup/raft", middle + kRaftAt, -1);
    _turntable = addPiece<Turntable>(*this, middle + kTurntableAt, 0);
    _timeBar = addPiece<TimeBar>(*this, middle + kTimeBarAt, 1);
    _scorePanel = addPiece<ScorePanel>(*this, middle + kScorePanelAt, 1);
    _basket = addPiece<Basket>(*this, middle + kBasketAt, 10);
    _barrel = addPiece<Barrel>(*this, middle + kBarrelAt, 20);
    // The rod is a child of the basket until the first touch, so the basket must exist by now.
    // FishingRod tells from this parent whether it still has to be picked up.
    _fishingRod = addPiece<FishingRod>(*_basket, kRodInBasket, 999);
    _fishingLine = addPiece<FishingLine>(*this, {}, 90);
    _hook = addPiece<Hook>(*this, {}, 91);
    _fishHook = addPiece<FishHook>(*this, {}, 92);
    // The line and hook stay hidden until the rod's guide ends, as the guide draws its own.
    _fishingLine->hide();
    _hook->hide();
}

void FishingPopup::loadPhysics() {
    const Point grip = convertToNodeSpace(_fishingRod->worldpoint());
    const Point tip = convertToNodeSpace(_fishingRod->tip());
    const Point eye = tip - Point{0, kLineLength};
    // The ground body carries nothing; it is the fixed partner that the rod's mouse joint needs.
    _edge = _world.addGround();
    // A gravity scale of 0 lets the rod stay where the finger leaves it, while the hook, with 1,
    // hangs from the rope.
    _fishingRod->_rigidBody = _world.addBody(tackle(grip, 0.04, 10, 0));
    _hookBody = _world.addBody(tackle(eye, 0.002, 9, 1));
    _world.addRope(_fishingRod->_rigidBody, tip, _hookBody, eye, kLineLength);
    onUpdate([this](double seconds) { stepPhysics(seconds); }, 0);
}

// Moves the pictures after the world has stepped. The rod must be placed before its tip is read,
// and the hook and line before the last two calls, which work from their points.
void FishingPopup::stepPhysics(double seconds) {
    _world.step(seconds);
    if (_fishingRod->getParent() == this) {
        _fishingRod->p(_fishingRod->_rigidBody.position());
        _hook->p(_hookBody.position());
    } else {
        // In the basket the picture leads and the body follows.
        _fishingRod->_rigidBody.setPosition(convertToNodeSpace(_fishingRod->worldpoint()));
        // The hook's picture is set straight below the tip here, without using its body.
        _hook->p(convertToNodeSpace(_fishingRod->tip()) - Point{0, kLineLength});
    }
    _fishingLine->p(convertToNodeSpace(_fishingRod->tip()));
    _fishHook->updateFishHook();
    _fishingLine->fixedUpdate();
}

void FishingPopup::enter() {
    // Starts one screen height up and slides down to the origin, where the pop-up's space matches
    // the screen's.
    py(V::h()).line({easing(Ease::SineOut, moveTo(kSlideSeconds, {0, 0})), fn([this] {
                         // The pond covers the park, which need not be drawn meanwhile.
                         mainLayer()._emptyNode->hide();
                         _timeBar->openScheduleUpdate();
                     })});
}

void FishingPopup::quit() {
    // Only the first call goes on, so a game yields its toy once.
    if (std::exchange(_hasQuit, true)) {
        return;
    }
    stopUpdate();
    clearRed();
    mainLayer()._emptyNode->show();
    if (const Ref<S_fishing_machine>& machine = mainLayer()._fishingMachine) {
        machine->createFishToy(_scorePanel->_score);
    }
    // This also cancels a slide-in that is still running, whose last step would hide the park
    // again and start the clock.
    stopAllActions().line(
        {easing(Ease::SineIn, moveTo(kSlideSeconds, {0, V::h()})), fn([this] { close(); })});
}

void FishingPopup::close() {
    // Runs as the last step of the slide-out. The layer is reset before remove(), after which the
    // node may no longer exist.
    mainLayer()._popup = nullptr;
    mainLayer()._noTouch = false;
    remove();
}

void FishingPopup::loadRed() {
    // Without this check a second call would overwrite the sound handle that clearRed needs to
    // stop the first sound.
    if (_red) {
        return;
    }
    _red = centrePicture(*this, "popup/red", center(), 200).opacity(0);
    // Width and height are scaled separately to cover the whole pop-up: a picture 500 wide in a
    // pop-up 1000 wide gets a factor of 2 across.
    _red->scale(cw() / _red->cw(), ch() / _red->ch()).cycle({fadeTo(0.5, 255), fadeTo(0.5, 60)});
    _redSound = soundEffect::playEffectsfx(kWarningSound);
}

void FishingPopup::clearRed() {
    _red.remove();
    _redSound = sound::stopSound(_redSound);
}

}  // namespace daytrip::parkwater
