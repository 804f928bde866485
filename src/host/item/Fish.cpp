#include "host/item/Fish.h"

#include "host/Kit.h"
#include "host/item/Partners.h"

namespace daytrip {

namespace {

constexpr int kSchoolTag = 18;
constexpr double kMouthX = 3;

}  // namespace

void Fish::loadOther() {
    _mouth = U::loadNode().to(*this).p(kMouthX, ch() / 2);
}

void Fish::onTouchBegan2(const Touch& touch) {
    // Below the water a tank has a ledge, on which a fish lies like any other thing.
    _leading = water() && owner()->getBoundingBoxWorld().contains(touch.point) && py() > 0;
    if (_leading) {
        lead(touch.point);
    } else {
        CatalogueItem::onTouchBegan2(touch);
    }
}

void Fish::onTouchMoved2(const Touch& touch) {
    if (!_leading) {
        CatalogueItem::onTouchMoved2(touch);
    } else if (water() && owner()->getBoundingBoxWorld().contains(touch.point)) {
        lead(touch.point);
    } else {
        stopLeading();
        p(getParent()->convertToNodeSpace(touch.point + worldpoint() -
                                          getBoundingBoxWorld().center()));
        CatalogueItem::onTouchBegan2(touch);
    }
}

void Fish::onTouchEnded2(const Touch& touch) {
    if (_leading) {
        stopLeading();
    } else {
        CatalogueItem::onTouchEnded2(touch);
    }
}

FishSchoolWater* Fish::water() const {
    return _tag == kSchoolTag && owner() ? owner()->as<FishSchoolWater>() : nullptr;
}

void Fish::lead(Point finger) {
    // Asked for with every move, since a second finger's end stops the school.
    water()->playerMoveAction();
    water()->limitFingerPoint(finger.x, finger.y);
}

void Fish::stopLeading() {
    _leading = false;
    if (FishSchoolWater* tank = water()) {
        tank->playerMoveStop();
    }
}

}  // namespace daytrip
