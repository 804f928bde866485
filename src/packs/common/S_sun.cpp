/*
 * Gives the shared sky body rays that turn behind it and a beam in front. The rays are made once
 * and afterwards only fade, while the beam is made anew each time the sun is shown.
 */
#include "packs/common/S_sun.h"

#include "host/Kit.h"

namespace daytrip {

void S_sun::loadOther() {
    SkyBody::loadOther();
    backShine();
}

void S_sun::enter() {
    SkyBody::enter();
    // `sunshineRemove` left the rays at opacity 0, and the base entry does not bring them back.
    _back_shine->line({fadeTo(0.5, 255)});
}

void S_sun::backShine() {
    _back_shine = D::img("common/sun/sunshine2.png").to(*this, -1).p(center());
    _back_shine->cycle({rotateBy(1, -60)});
}

void S_sun::loadSunshine() {
    _shine = D::img("common/sun/sunshine1.png").to(*this, 1).anchor(0.6, 1).p(center()).opacity(15);
    _shine->cycle({fadeTo(3, 55), fadeTo(1, 15)});
    D::img("common/sun/sun_halo_1.png")
        .to(*_shine)
        .p(136, 283)
        .cycle({moveBy(3, {15, -5}), moveBy(3, {-15, 5})});
    D::img("common/sun/sun_halo_2.png")
        .to(*_shine)
        .p(141, 284)
        .cycle({moveBy(2, {-3, -3}), moveBy(2, {3, 3})});
}

void S_sun::sunshineRemove() {
    // The halos are children of the beam and go with it.
    _shine.remove();
    _back_shine->line({fadeTo(0.5, 0)});
}

}  // namespace daytrip
