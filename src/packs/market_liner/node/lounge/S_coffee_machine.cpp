/*
 * Pours on a tap, with the stream's visibility as the only state: while it shows, drinkAt()
 * answers coffee for any x.
 */
#include "packs/market_liner/node/lounge/S_coffee_machine.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr int kCoffeeColor = 25;
constexpr double kPourSeconds = 1;
}  // namespace

void S_coffee_machine::loadOther() {
    Furniture::loadOther();
    Sprite& stream = D::img("liner/1/static/coffee_machine/stream.png").to(*this, 1);
    _stream = stream.anchor(0.5, 1).p(cw() / 2, 67).hide();
}

void S_coffee_machine::onTouchBegan2(const Touch& touch) {
    Furniture::onTouchBegan2(touch);
    // Visibility is tested first, so a tap during a pour neither squashes the machine nor plays
    // the sound.
    if (_stream->isVisible() || !tapSquash(kTapBounce, sfx::kPour)) {
        return;
    }
    // Shown before the cups are told, since a cup that asked drinkAt() earlier would get kNoDrink.
    _stream->show().scaleY(0).line({scaleTo(0.15, 1), delay(kPourSeconds), hideSelf()});
    for (Movable* node : heldItems()) {
        if (auto* cup = node->as<DynamicNode>()) {
            cup->canAppearWater2(*this);
        }
    }
}

int S_coffee_machine::drinkAt(double) const {
    return _stream->isVisible() ? kCoffeeColor : kNoDrink;
}

}  // namespace daytrip::liner
