/*
 * Adds a pulsing shine and a group of stars to the shared sky body. The shine is a child of the
 * moon and is made once; the stars hang on the moon's parent, so they have to be made and removed
 * separately each time the moon comes and goes.
 */
#include "packs/common/S_moon.h"

#include "host/Kit.h"

namespace daytrip {
namespace {

/// In the world, not on the moon: they stay behind when the view moves on.
constexpr Point kTwinklePoints[] = {{2682, 503}, {2536, 491}, {2517, 415},
                                    {2506, 451}, {2444, 474}, {2681, 442}};

double halfToWhole() {
    return RD::number(5, 10) / 10.0;
}

}  // namespace

void S_moon::loadOther() {
    SkyBody::loadOther();
    loadShine();
}

void S_moon::loadShine() {
    D::img("common/moon/moonshine.png")
        .to(*this)
        .p(center())
        .cycle({fadeTo(1, 55), fadeTo(1, 255)});
}

void S_moon::loadLightPoint() {
    _lightPoint.clear();
    for (const Point place : kTwinklePoints) {
        Sprite& star = D::img("common/moon/moon_point.png").to(*getParent(), -9999).p(place);
        _lightPoint.emplace_back(star.scale(halfToWhole()).hide().opacity(0));
    }
    lightPointAction();
}

void S_moon::lightPointAction() {
    for (const Ref<Sprite>& star : _lightPoint) {
        // Each star waits 0.5 to 1 s before its twinkle starts and draws its own two fade times,
        // so the stars fall out of step.
        star->show().plan(
            [star] {
                star->cycle({fadeTo(halfToWhole(), 55), fadeTo(halfToWhole(), 255)});
            },
            halfToWhole());
    }
}

void S_moon::lightPointStop() {
    for (const Ref<Sprite>& star : std::exchange(_lightPoint, {})) {
        // The endless twinkle has to stop first, or it would work against the fade.
        star->stopAllActions().line({fadeTo(0.5, 0), removeSelf()});
    }
}

}  // namespace daytrip
