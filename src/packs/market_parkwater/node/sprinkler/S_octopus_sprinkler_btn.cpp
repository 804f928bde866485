/*
 * Links each button to an effect of its parent octopus. Buttons enrol in the octopus's _btns as
 * they load, so that a press can find the others and switch them off before flipping its own
 * state. After construction, changes of state go through switchTo, which keeps the stored value,
 * the face and the effect together.
 */
#include "packs/market_parkwater/node/sprinkler/S_octopus_sprinkler_btn.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"
#include "packs/market_parkwater/node/sprinkler/S_octopus_sprinkler.h"

namespace daytrip::parkwater {
namespace {

constexpr SoundId kPressSound{26104090};

}  // namespace

S_octopus_sprinkler_btn::S_octopus_sprinkler_btn(const Params& params)
    : StaticNode(params), _openTag(params["openTag"].integerIn(Off, On, Off)) {
    _categoryName = TAG;
    _tag = params["tag"].integerIn(Spray, Bubbles, Spray);
    _imgName = face(Off);
    _ignoreDetect = true;
}

S_octopus_sprinkler& S_octopus_sprinkler_btn::octopus() const {
    // The cast is to a reference, so a parent of another type throws std::bad_cast.
    return dynamic_cast<S_octopus_sprinkler&>(*getParent());
}

std::string S_octopus_sprinkler_btn::face(int openTag) const {
    return picturePath(fmt::format("octopussprinkler/btn/{}_{}", _tag, openTag));
}

void S_octopus_sprinkler_btn::loadOther() {
    octopus()._btns.emplace_back(this);
}

void S_octopus_sprinkler_btn::initData() {
    // Off needs no call, as the constructor has already chosen that face.
    if (_openTag == On) {
        switchTo(On);
    }
}

void S_octopus_sprinkler_btn::onTouchBegan2(const Touch&) {
    // Presses are ignored while the jet's opening or closing frames play.
    if (octopus()._isAction) {
        return;
    }
    soundEffect::playEffectsfx(kPressSound);
    // This has to come first: both effects share one mouth pulse, and stopping the other effect
    // afterwards would still the mouth that had just started.
    resetOtherBtn();
    switchTo(_openTag == On ? Off : On);
}

void S_octopus_sprinkler_btn::resetOtherBtn() {
    for (const Ref<S_octopus_sprinkler_btn>& other : octopus()._btns) {
        if (other != this && other->_openTag == On) {
            other->switchTo(Off);
        }
    }
}

void S_octopus_sprinkler_btn::switchTo(int openTag) {
    _openTag = openTag;
    saveParam("openTag", openTag);
    display(face(openTag));
    if (_tag == Spray) {
        openTag == On ? octopus().loadParticle1() : octopus().stopParticle1();
    } else {
        openTag == On ? octopus().loadParticle2() : octopus().stopParticle2();
    }
}

void S_octopus_sprinkler_btn::onExitTransitionStart() {
    saveParam("openTag", _openTag);
}

}  // namespace daytrip::parkwater
