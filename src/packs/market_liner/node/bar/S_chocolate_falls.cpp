/*
 * Plays the fountain's flow, wobbles at a tap and hands drops to the item around it. What that
 * table refuses is put on the table's floor, so a drop within bounds is always taken; without a
 * table none is.
 */
#include "packs/market_liner/node/bar/S_chocolate_falls.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr std::string_view kFrames = "liner/1/static/chocolate_falls/";
}  // namespace

S_chocolate_falls::S_chocolate_falls(const Params& params) : StaticNode(params) {
    _categoryName = "s_chocolate_falls";
}

void S_chocolate_falls::loadOther() {
    contentSize({80, 140});
    D::img(fmt::format("{}1.png", kFrames))
        .to(*this)
        .anchor(kFoot)
        .p(40, 0)
        .line({imageRange(kFrames, 1, 6, 0.12), A::cycle({imageRange(kFrames, 6, 5, 0.096)})});
}

void S_chocolate_falls::onTouchBegan2(const Touch&) {
    // The flag stays set until the wobble's callback clears it, so taps in between do nothing.
    if (!std::exchange(_isPlayWorkAct, true)) {
        soundEffect::playEffectsfx(sfx::kTap);
        actionFn::slowAction(*this, 0.08, 0.6, [this] { _isPlayWorkAct = false; });
    }
}

bool S_chocolate_falls::staticJudgeNode(Movable& node) {
    const Rect box = node.getInteractiveBox();
    const Point pos = dropPoint(box);
    Item* table = itemAround(getParent());
    // Half the width counts on the right only: a node 30 wide is taken from x 0 to 65.
    if (!table || pos.y > ch() || pos.x < 0 || pos.x + box.width / 2 > cw()) {
        return false;
    }
    if (!table->staticJudgeNode(node)) {
        table->placeFloor(node);
    }
    return true;
}

}  // namespace daytrip::liner
