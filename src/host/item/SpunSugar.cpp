/*
 * Rebuilds the item from two layers, a stick at the foot and the cloud raised above it, in a box
 * made taller by the same amount: a cloud 80 high gives a box of 124.
 */
#include "host/item/SpunSugar.h"

#include "host/Kit.h"

namespace daytrip {

namespace {

constexpr double kStickShowing = 44;

}  // namespace

void SpunSugar::loadOther() {
    const Size cloud = contentSize();
    const int stickTag = _myInfo->params["stickTag"].integerIn(2, 4, 2);
    display("");
    contentSize({cloud.width, cloud.height + kStickShowing});
    D::img("parkadven/dynamic/stick/" + std::to_string(stickTag) + ".png")
        .anchor(kFoot)
        .to(*this, 1)
        .px(cw() / 2);
    addOverlay(_imgName, 2).py(kStickShowing);
}

}  // namespace daytrip
