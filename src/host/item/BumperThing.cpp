/*
 * Dresses the item as a fan when its type is `kFan`, and spins the blades at each tap. Other types
 * have no `_blades`, so a tap does nothing more than for any catalogue item.
 */
#include "host/item/BumperThing.h"

#include "host/Kit.h"

namespace daytrip {

namespace {

constexpr const char* kFanStand = "parkcomplex/dynamic/bumper/fan.png";
constexpr const char* kFanBlades = "parkcomplex/dynamic/bumper/blades.png";
constexpr Point kHub{40, 78};
constexpr double kSpinSeconds = 2;
constexpr double kSpin = 4 * 360;

}  // namespace

BumperThing::BumperThing(const Params& params, const ItemRow& row)
    : CatalogueItem(params, row), _type(params["type"].integer(1)) {}

void BumperThing::loadOther() {
    if (_type == kFan) {
        display(kFanStand);
        _blades = D::img(kFanBlades).to(*this, 1).p(kHub);
    }
}

void BumperThing::rotateAction1() {
    if (_blades) {
        // A tap during a spin drops the rest of it and starts four new turns from the present
        // angle.
        _blades->stopAllActions().line({easing(Ease::SineOut, rotateBy(kSpinSeconds, kSpin))});
    }
}

void BumperThing::onTapped() {
    CatalogueItem::onTapped();
    rotateAction1();
}

}  // namespace daytrip
