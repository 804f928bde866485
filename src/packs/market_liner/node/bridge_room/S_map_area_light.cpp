/*
 * A tap fades the light and changes its height together. The picture hangs from its top edge, so
 * it grows downwards from the lamp. The status is set as soon as the change starts, so a second
 * tap during a fade reverses it.
 */
#include "packs/market_liner/node/bridge_room/S_map_area_light.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kSwitchSound{26102052};
constexpr double kDarkHeight = 0.7;
}  // namespace

S_map_area_light::S_map_area_light(const Params& params) : StaticNode(params) {
    _categoryName = "s_map_area_light";
    _ignoreDetect = true;
    _status = params["status"].integerIn(Lit, Dark, Lit);
}

void S_map_area_light::loadOther() {
    contentSize({150, 30});
    _light = D::img("liner/1/static/map_area/light.png").to(*this).anchor(0.5, 1).p(75, 23);
    if (_status == Dark) {
        _light->scaleY(kDarkHeight).opacity(0);
    }
}

void S_map_area_light::onTouchBegan2(const Touch&) {
    soundEffect::playEffectsfx(kSwitchSound);
    _status == Lit ? closeLight() : openLight();
}

void S_map_area_light::openLight() {
    // Stopping the old actions keeps an unfinished closing from hiding the light later, and show()
    // undoes a closing that did finish.
    _light->stopAllActions().show().line({together({fadeTo(0.5, 255), scaleTo(0.5, 1)})});
    changeStatus(Lit);
}

void S_map_area_light::closeLight() {
    _light->stopAllActions().line(
        {together({fadeTo(0.5, 0), scaleTo(0.5, 1, kDarkHeight)}), hideSelf()});
    changeStatus(Dark);
}

}  // namespace daytrip::liner
