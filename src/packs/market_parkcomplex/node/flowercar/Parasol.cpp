/*
 * Builds the parasol from layered pictures and turns it. The top's own rotation is the one record
 * of the spin, and the tassels are placed from it after each turn. Bobbing runs on the stick and
 * on the unseen base alike, so the top stays in step with its stick. load() must come first, as
 * the other methods use the sprites it makes.
 */
#include "packs/market_parkcomplex/node/flowercar/Parasol.h"

#include "engine/scene/ClippingNode.h"
#include "host/Kit.h"

namespace daytrip::parkcomplex {
namespace {

constexpr Point kStand{513.8, 179.1};
constexpr Point kRimMiddle{171, 240};
constexpr Point kRimRadius{166, 40};
constexpr int kTassels = 8;

Sprite& picture(std::string_view name) {
    return D::img(fmt::format("parkcomplex/static/flowercar/{}.png", name));
}

}  // namespace

void Parasol::load(Node& car) {
    _umbrellaStick = picture("up").to(car, 100).anchor(kFoot).p(kStand);
    _umbrellaBase = picture("up").to(car, 9999).anchor(kFoot).p(kStand).opacity(0);

    auto& clip = make<ClippingNode>(picture("mask").p(170, 280), 0, false);
    clip.to(*_umbrellaBase, 99998);
    // The stretch sits on this still parent, so the top turning inside it keeps a flat oval
    // outline; stretched itself, it would swing the oval round.
    Sprite& disc = picture("circle").to(clip).p(170, 370).scale(1.5, 1);
    _umbrella = picture("circle").to(disc).p(disc.center());
    picture("dot").to(*_umbrellaBase, 99999).p(171.4, 357.8);
    for (int i = 0; i < kTassels; ++i) {
        _spikeTb.emplace_back(picture("spike").to(*_umbrellaBase, 99997).scale(1.2));
    }
    // The tassels have no place of their own until this first call.
    spin(0);
}

void Parasol::spin(double degrees) {
    _umbrella->rotate(std::fmod(_umbrella->rotate() + degrees, 360));
    for (int index = 0; const Ref<Sprite>& spike : _spikeTb) {
        // Eight steps of 45 degrees close the circle, so the step and kTassels must change
        // together. Unturned, the first tassel is at 45 degrees, about (288.4, 268.3).
        const double angle = radians(45 * ++index - _umbrella->rotate());
        spike->p(kRimMiddle +
                 Point{kRimRadius.x * std::cos(angle), kRimRadius.y * std::sin(angle)});
    }
}

void Parasol::openUmbrellaAct() {
    for (const Ref<Sprite>& part : {_umbrellaBase, _umbrellaStick}) {
        part->stopAllActions().cycle({scaleTo(0.5, 1.03, 0.97), scaleTo(0.5, 0.96, 1.02)});
    }
}

void Parasol::closeUmbrellaAct() {
    for (const Ref<Sprite>& part : {_umbrellaBase, _umbrellaStick}) {
        part->stopAllActions().line({scaleTo(0.5, 1)});
    }
}

}  // namespace daytrip::parkcomplex
