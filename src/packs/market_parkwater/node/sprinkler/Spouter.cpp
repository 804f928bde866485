/*
 * Runs the jet, mouth and sounds shared by the spouting octopuses. openWater plays the opening
 * frames once and then loops the running ones; closeWater breaks off whatever is playing, shows
 * the closing frames and hides the jet. _isAction is true during the opening and the closing. A
 * subclass must set _mouth and call loadWater before either is used.
 */
#include "packs/market_parkwater/node/sprinkler/Spouter.h"

#include "host/Kit.h"
#include "packs/market_parkwater/layer/MainLayer.h"

namespace daytrip::parkwater {
namespace {

constexpr SoundId kRunningWater{26135004};
constexpr int kOpeningFrames = 4;
constexpr double kFrameSeconds = 0.1;

Step pout(double scale) {
    return easing(Ease::SineInOut, scaleTo(0.1, scale));
}

}  // namespace

Spouter::Spouter(const Params& params, std::string_view jetFrames, int eachPhase)
    : StaticNode(params), _jetFrames(jetFrames), _eachPhase(eachPhase) {
    _ignoreDetect = true;
}

void Spouter::loadWater(Point corner, double scale, double z) {
    // Anchored at its top right corner, the jet spreads left and down from the given point.
    _water = D::img(fmt::format("{}1.png", _jetFrames))
                 .to(*this, z)
                 .anchor(1, 1)
                 .p(corner)
                 .scale(scale)
                 .hide();
}

Step Spouter::frames(int first, int count) const {
    return imageRange(_jetFrames, first, count, kFrameSeconds);
}

SoundHandle Spouter::playHere(SoundId id) const {
    const SoundHandle handle = soundEffect::playEffectsfx(id);
    Tool::setEffect(handle, MivoTool::rootNode().convertToNodeSpace(worldpoint()), V::w_2(),
                    V::w());
    return handle;
}

void Spouter::openWater() {
    _isAction = true;
    mouthAction();
    _water->show().line({frames(1, kOpeningFrames), fn([this] {
                             _isAction = false;
                             _waterSound = playHere(kRunningWater);
                             mainLayer()._waterSounds.push_back(_waterSound);
                             // With an _eachPhase of 3, frames 1 to 4 open the jet, 5 to 7 loop
                             // and 8 to 10 close it.
                             _water->cycle({frames(kOpeningFrames + 1, _eachPhase)});
                         })});
}

void Spouter::closeWater() {
    _isAction = true;
    // The handle must leave the layer's list before the next line overwrites it, or it could no
    // longer be found there.
    T::removeOrder(mainLayer()._waterSounds, _waterSound);
    _waterSound = sound::stopSound(_waterSound);
    stopMouthAction();
    _water->stopAllActions().line({
        frames(kOpeningFrames + _eachPhase + 1, _eachPhase),
        hideSelf(),
        fn([this] { _isAction = false; }),
    });
}

void Spouter::mouthAction() {
    if (!_mouthAction) {
        _mouthAction = _mouth->cycle({pout(0.99), pout(1.01), pout(1)});
    }
}

void Spouter::stopMouthAction() {
    _mouthAction.stop();
    // The pulse may be stopped between two sizes, so the mouth is set back to its full size.
    _mouth->scale(1);
}

}  // namespace daytrip::parkwater
