/*
 * Runs one lamp in two ways: a short flash as a car passes, and a lasting fade with colour changes
 * while the chain scrolls. The flash and the fade each stop the lamp's running actions before they
 * start.
 */
#include "packs/market_parkadven/node/coaster/LightBlock.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr Color kBlockTint{140, 115, 207};
constexpr Color kBlockColorTb[] = {{255, 242, 123}, {162, 255, 139}, {0, 255, 254},
                                   {255, 126, 250}, {255, 109, 199}, {255, 182, 229}};
constexpr int kColors = std::size(kBlockColorTb);

}  // namespace

// The index is number * 6 / 98 rounded up, which makes six runs of colour: 1 to 16 get 1, 17 is
// the first with 2, and 98 gets 6.
LightBlock::LightBlock(int number)
    : Sprite("parkadven/static/rollercoaster/block.png"),
      _colorIndex((number * kColors + kCount - 1) / kCount) {
    color(kBlockTint);
    _lamp = D::img("parkadven/static/rollercoaster/block1.png").to(*this);
    _lamp->p(center() + Point{0.5, 0}).opacity(0).color(kBlockColorTb[_colorIndex - 1]);
}

void LightBlock::placeAt(const PathRow& place) {
    _nowPos = place.pos;
    p(place.pos).rotate(place.angle);
}

void LightBlock::blockOpenLamp() {
    if (!std::exchange(_isOpen, true)) {
        _lamp->stopAllActions().line(
            {fadeIn(0.2), fn([this] { _isOpen = false; }), delay(0.5), fadeOut(0.3)});
    }
}

void LightBlock::fadeLamp(double seconds, double opacity) {
    // The stop below may cut off the step that clears this flag, and left set it would block later
    // flashes.
    _isOpen = false;
    _lamp->stopAllActions().color(kBlockColorTb[_colorIndex - 1]).line({fadeTo(seconds, opacity)});
}

void LightBlock::changeColor(int colorIndex) {
    if (std::exchange(_colorIndex, colorIndex) != colorIndex) {
        _lamp->line({tintTo(0.04, kBlockColorTb[colorIndex - 1])});
    }
}

}  // namespace daytrip::parkadven
