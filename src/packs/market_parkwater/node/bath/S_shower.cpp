/*
 * Turns the shower's water on and off, keeping particles, sound and the cubicle's puddle in step.
 * A tap flips _status and then starts or stops all three; a shower loaded as On starts them from
 * initData. The puddle belongs to S_showerroom, reached through the main layer. The status is
 * saved on leaving and read back by the constructor.
 */
#include "packs/market_parkwater/node/bath/S_shower.h"

#include "host/Kit.h"
#include "packs/market_parkwater/layer/MainLayer.h"
#include "packs/market_parkwater/node/Picture.h"
#include "packs/market_parkwater/node/bath/S_showerroom.h"

namespace daytrip::parkwater {
namespace {

constexpr SoundId kRunningWater{26108005};

}  // namespace

S_shower::S_shower(const Params& params) : StaticNode(params) {
    _categoryName = TAG;
    _imgName = picturePath("bathroom/shower/1");
    _ignoreDetect = true;
    _status = params["status"].integerIn(Off, On, Off);
}

// A copy hung by its top is shown instead, so that a tap squashes it towards the ceiling.
void S_shower::loadOther() {
    opacity(0);
    _body = D::img(_imgName).to(*this).anchor(0.5, 1).p(cw() / 2, ch());
}

void S_shower::initData() {
    if (_status == On) {
        createWaterParticle();
    }
}

void S_shower::onTouchBegan2(const Touch&) {
    // _isTouch stays set until the squash in touchEvent ends, so taps in those 0.2 seconds are
    // ignored.
    if (!std::exchange(_isTouch, true)) {
        touchEvent();
    }
}

void S_shower::touchEvent() {
    // The status changes first, because the choice of starting or stopping below reads the new
    // value: a tap at Off sets On and starts the water.
    setNodeStatus(_status == On ? Off : On);
    _body->line({scaleBy(0.1, 1.1, 0.9), scaleTo(0.1, _size), fn([this] { _isTouch = false; })});
    _status == On ? createWaterParticle() : stopWaterParticle();
}

void S_shower::createWaterParticle() {
    // The particles are made once; later starts reuse them, as stopWaterParticle leaves them in
    // place.
    if (_showerParti) {
        _showerParti->resetSystem();
    } else {
        _showerParti = Tool::createParticle("shui_pentou", *this, false)
                           .scale(1.5, 2)
                           .z(-1)
                           .p(cw() / 2, ch() - 90)
                           .setPositionType(Particles::PositionType::Follow);
    }
    playWaterSound();
    // S_showerroom::loadOther fills this in, so it can be empty before that has run.
    if (const Ref<S_showerroom>& room = mainLayer()._showerroom) {
        room->showWater();
    }
}

void S_shower::stopWaterParticle() {
    if (_showerParti) {
        _showerParti->stopSystem();
    }
    stopWaterSound();
    if (const Ref<S_showerroom>& room = mainLayer()._showerroom) {
        room->hideWater();
    }
}

void S_shower::playWaterSound() {
    _waterSound = soundEffect::playEffectsfx(kRunningWater);
    const double x = MivoTool::rootNode().convertToNodeSpace(worldpoint()).x;
    Tool::setEffect(_waterSound, {x, 0}, V::w_2() + 200, V::w() + 400);
    MivoTool::startSetSoundArea();
}

void S_shower::stopWaterSound() {
    _waterSound = sound::stopSound(_waterSound);
}

void S_shower::onExitTransitionStart() {
    saveParam("status", _status);
}

}  // namespace daytrip::parkwater
