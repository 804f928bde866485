/*
 * Makes the night tiles and the mask at the opacity that suits the time of day, and later fades
 * both by one share, 1 for night and 0 for day. A subclass calls the loaders for what its place
 * has.
 */
#include "packs/common/ParkLayer.h"

#include "host/Kit.h"

namespace daytrip {
namespace {
constexpr double kTileWidth = 1024;
constexpr double kTileOpacity = 200;
constexpr double kMaskOpacity = 50;
constexpr double kFadeSeconds = 1.5;
}  // namespace

void ParkLayer::loadNightTiles(double z, const std::vector<double>& heights) {
    for (const double y : heights) {
        // The count of tiles gives the x: the third stands at 2048, and a second call carries the
        // row on.
        const double x = kTileWidth * static_cast<double>(_nightBg.size());
        Sprite& tile = D::img("weather/night.png").to(*_bg, z).anchor(0, 0).p(x, y);
        _nightBg.emplace_back(tile.opacity(isNight() ? kTileOpacity : 0));
    }
}

void ParkLayer::loadNightMask() {
    _nightMask =
        Tool::loadMask(V::fullSize(), kBlack, isNight() ? kMaskOpacity : 0).to(*this, 9999);
}

void ParkLayer::toNight() {
    fadeNight(1);
    BaseMainLayer::toNight();
}

void ParkLayer::toDay() {
    fadeNight(0);
    BaseMainLayer::toDay();
}

void ParkLayer::fadeNight(double share) {
    for (const Ref<Sprite>& tile : _nightBg) {
        tile->line({fadeTo(kFadeSeconds, kTileOpacity * share)});
    }
    // A place without a mask fades its tiles alone.
    if (_nightMask) {
        _nightMask->line({fadeTo(kFadeSeconds, kMaskOpacity * share)});
    }
}

}  // namespace daytrip
