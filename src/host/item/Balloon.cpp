/*
 * Lists each balloon with the main layer and sways it when it is free. The sway starts on loading
 * without an owner or on the floor, and after each landing.
 */
#include "host/item/Balloon.h"

#include "host/Kit.h"

namespace daytrip {

namespace {

constexpr double kInnerScale = 0.8;
constexpr double kInnerY = 14;
constexpr double kSwayAngle = 5;
constexpr double kSwaySeconds = 1.4;

}  // namespace

void Balloon::loadOther() {
    if (_myInfo->params.has("imgName")) {
        D::img(ownPicture()).anchor(kFoot).to(*this, -1).p(cw() / 2, kInnerY).scale(kInnerScale);
    }
    auto& balloons = MivoTool::mainLayer()._ballons;
    // Balloons that are gone are cleared out here, as each new one is added.
    T::removeGone(balloons);
    balloons.emplace_back(this);
}

void Balloon::initData() {
    CatalogueItem::initData();
    if (!owner() || owner()->isCategory("floor")) {
        floatAction();
    }
}

void Balloon::floatAction() {
    // The old sway must end first, or two would turn the balloon at once.
    _sway.stop();
    _sway = cycle({
        easing(Ease::SineInOut, rotateTo(kSwaySeconds, kSwayAngle)),
        easing(Ease::SineInOut, rotateTo(kSwaySeconds, -kSwayAngle)),
    });
}

void Balloon::onLanded(Point) {
    floatAction();
}

}  // namespace daytrip
