/*
 * Works the tap of the parent sink from a second place. A touch goes straight to
 * S_tap::tapOpenEvnet, past the tap's own touch guard and squash. _status only chooses this knob's
 * picture and sound; the water's state stays with the sink.
 */
#include "packs/market_liner/node/bathroom/S_bathswitch.h"

#include "host/Kit.h"
#include "host/base/S_baseSink.h"
#include "packs/market_liner/node/bathroom/S_tap.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kTurnSound{26113008};
constexpr SoundId kTurnBackSound{26113009};
}  // namespace

S_bathswitch::S_bathswitch(const Params& params) : StaticNode(params) {
    _categoryName = "s_bathswitch";
    _status = AtRest;
    // Needs _status set first, as picture() builds the name from it: AtRest gives switch_2.png.
    _imgName = picture();
    _ignoreDetect = true;
}

std::string S_bathswitch::picture() const {
    return fmt::format("liner/2/static/bathtub/1/switch_{}.png", _status);
}

void S_bathswitch::onTouchBegan2(const Touch&) {
    touchEvent();
}

void S_bathswitch::touchEvent() {
    const auto* tub = getParent()->as<S_baseSink>();
    if (_isTouch || !tub || !tub->_tap) {
        return;
    }
    // Blocks further touches for the 0.2 s of the squash, after which the new picture appears.
    _isTouch = true;
    soundEffect::playEffectsfx(_status == Turned ? kTurnBackSound : kTurnSound);
    _status = _status == Turned ? AtRest : Turned;
    tub->_tap->as<S_tap>()->tapOpenEvnet();
    line({scaleBy(0.1, 1.1, 0.9), scaleTo(0.1, _size), fn([this] {
              display(picture());
              _isTouch = false;
          })});
}

}  // namespace daytrip::liner
