/*
 * Switches a lamp between a lit and a dark picture. Opening and closing each change both the
 * picture and the stored status, which must stay in step, since the next tap reads the status to
 * choose.
 */
#include "packs/market_seaside/node/S_light.h"

#include "host/Kit.h"

namespace daytrip::seaside {
namespace {
constexpr SoundId kSwitchSound{26102052};
constexpr Squash kNod{{1, 0.95}, {1, 1.05}};
constexpr std::string_view kLit = "seaside/static/light/1.png";
constexpr std::string_view kDark = "seaside/static/light/2.png";
}  // namespace

S_light::S_light(const Params& params) : StaticNode(params) {
    _categoryName = "s_light";
    _imgName = kLit;
    _ignoreDetect = true;
    _status = params["status"].integerIn(On, Off, On);
}

void S_light::initData() {
    // Only the picture is set, as the status was already read in the constructor.
    display(_status == On ? kLit : kDark);
}

void S_light::onTouchBegan2(const Touch&) {
    if (tapSquash(kNod, kSwitchSound)) {
        _status == On ? closeLight() : openLight();
    }
}

void S_light::openLight() {
    display(kLit);
    changeStatus(On);
}

void S_light::closeLight() {
    display(kDark);
    changeStatus(Off);
}

}  // namespace daytrip::seaside
