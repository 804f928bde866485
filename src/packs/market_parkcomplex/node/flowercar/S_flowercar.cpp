/*
 * Builds the parade float and switches its show on and off. turnOn() starts the speed ramp, the
 * movement, the rocking and the flowers together, and _isOpen, saved at each setOpen(), lets the
 * show resume after loading. The car's own actions carry only the rocking and the bounce, while
 * the speed ramp and the delayed silencing run on separate helper nodes, so stopping one kind
 * leaves the others alone. loadOther() must run before initData(), which may start the show at
 * once.
 */
#include "packs/market_parkcomplex/node/flowercar/S_flowercar.h"

#include "host/Kit.h"

namespace daytrip::parkcomplex {
namespace {

constexpr SoundId kMovingSound{26133007};
constexpr int kSlot = 121;
constexpr double kFrontZ = 9999;
constexpr Point kRimFoot{346.9, 12.8};
constexpr Point kFlowers[] = {{260.04, 78.85}, {223.58, 80.51}, {461.70, 79.43}, {617.78, 85.61},
                              {652.11, 80.47}, {103.91, 84.07}, {525.09, 78.76}, {295.12, 77.82},
                              {486.22, 80.19}, {555.54, 80.88}, {132.64, 77.48}, {163.17, 83.90},
                              {194.75, 79.42}, {488.20, 78.96}, {583.78, 82.40}};
constexpr Point kEmitters[] = {{160, 90.1}, {180, 90.5}, {220, 90.5}, {500.1, 90.5}, {560.1, 90.5}};

}  // namespace

S_flowercar::S_flowercar(const Params& params) : Facility(params) {
    _categoryName = "s_flowercar";
    _canPlaceRole = true;
    _tblIndex = kSlot;
    _isOpen = params["isOpen"].flag(false);
    // The car files itself and what it carries, wherever it goes.
    _ignoreUpdateTouchTab = true;
}

void S_flowercar::loadOther() {
    Sprite& body = D::img("parkcomplex/static/flowercar/1.png").to(*this, 0);
    contentSize(body.contentSize());
    body.p(center());
    D::img("parkcomplex/static/flowercar/front.png").to(*this, 331).anchor(kFoot).p(kRimFoot);
    D::img("parkcomplex/static/flowercar/front2.png").to(*this, kFrontZ).anchor(kFoot).p(kRimFoot);
    _parasol.load(*this);
    D::img("parkcomplex/static/flowercar/shadow.png").to(*this, -1).p(370, 5);

    for (int i = 0; const Point place : kFlowers) {
        ++i;
        Sprite& flower =
            D::img(fmt::format("parkcomplex/static/cablecar/flower/{}.png", i % 2 + 1));
        // Odd places get picture 2 and even ones picture 1, each turned at random so that the
        // repeats show less.
        _flowerTb.emplace_back(flower.to(*this, kFrontZ + i).p(place).rotate(RD::number(0, 100)));
    }
    for (const Point place : kEmitters) {
        Particles& emitter = Tool::createParticle("huaduo", *this).p(place).z(kFrontZ + 100);
        if (!_flowerPaTb.empty()) {
            // The first emitter keeps the texture it came with; the next four take numbers 1 to 4
            // from the size of the list so far.
            emitter.setTexture(fmt::format("particles/huaduo{}.png", _flowerPaTb.size()));
        }
        _flowerPaTb.emplace_back(emitter.stopSystem());
    }
    _rampNode = U::loadNode().to(*this);
    _soundTimer = U::loadNode().to(*this);
}

void S_flowercar::initData() {
    // Has to come before the check of _isOpen, because a dancer found on its seat sets that flag.
    restoreDancers();
    insertTouchTab(*this);
    childInsertTouchTab(*this);
    if (_isOpen) {
        turnOn();
    }
}

void S_flowercar::onExitTransitionStart() {
    saveParam("isOpen", _isOpen);
    // The list is emptied first, so a later opening or closing of the flowers finds no removed
    // emitter.
    for (const Ref<Particles>& emitter : std::exchange(_flowerPaTb, {})) {
        emitter.remove();
    }
}

void S_flowercar::setOpen(bool open) {
    _isOpen = open;
    saveParam("isOpen", open);
}

void S_flowercar::turnOn() {
    setOpen(true);
    changeSpeed();
    openUpdate();
    openShipAct();
    openFlowerParticle();
}

void S_flowercar::openShipAct() {
    _parasol.openUmbrellaAct();
    cycle({skewTo(1, -2, 0), skewTo(1, 2, 0)});
    cycle({scaleTo(0.5, 1.01, 0.97), scaleTo(0.5, 0.99, 1.02)});
}

void S_flowercar::stopShipAct() {
    _parasol.closeUmbrellaAct();
    // A bounce that is cut short must not leave the car sunk into the road.
    stopAllActions().scale(1).py(_position.y).skew(0, 0);
}

void S_flowercar::openFlowerParticle() {
    for (const Ref<Particles>& emitter : _flowerPaTb) {
        emitter->resetSystem();
    }
}

void S_flowercar::closeFlowerParticle() {
    for (const Ref<Particles>& emitter : _flowerPaTb) {
        emitter->stopSystem();
    }
}

void S_flowercar::spinFlowers(double degrees) {
    for (const Ref<Sprite>& flower : _flowerTb) {
        flower->rotate(flower->rotate() + degrees);
    }
}

void S_flowercar::feedBackAct() {
    // The moves go 3 down and 3 up, so the car ends at its old height. The guard keeps a second
    // bounce from starting on top of a running one.
    if (!_bounce) {
        actionFn::slowAction(*this, 0.1, 0.3);
        _bounce = line({delay(0.1), moveBy(0.2, {0, -3}), moveBy(0.1, {0, 3})});
    }
}

void S_flowercar::playEffect() {
    // Called at every finger move as well, so a sound still playing is left to run and not started
    // afresh.
    if (!sound::isPlaying(_moveEffect)) {
        sound::stopSoundArea(_moveEffect);
        _moveEffect = soundEffect::playEffectsfx(kMovingSound);
        Tool::setEffect(_moveEffect, point(), V::w_2(), V::w_2() + 100);
        listenAt(0);
    }
}

void S_flowercar::stopEffect() {
    // Goes first because the next line replaces the handle it needs.
    sound::stopSoundArea(_moveEffect);
    _moveEffect = sound::stopSound(_moveEffect);
}

void S_flowercar::openDelayStopEffect() {
    // Each finger move drops the old timer and sets a new one, so the sound ends 0.2 seconds after
    // the last move, even if the finger stays down.
    _soundTimer->stopAllActions().plan([this] { stopEffect(); }, 0.2);
}

void S_flowercar::closeDelayStopEffect() {
    _soundTimer->stopAllActions();
}

}  // namespace daytrip::parkcomplex
