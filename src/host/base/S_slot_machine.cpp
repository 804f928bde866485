/*
 * Draws a slot and plays a coin's way into it. A dropped coin comes through `staticJudgeNode` and
 * `slot`, one of the machine's own through `autoDroppedCoin`; both end in `doSlotAction`, which
 * jumps, slides and removes it. `slotEnd` comes last and calls the hook for what the machine then
 * does.
 */
#include "host/base/S_slot_machine.h"

#include "host/Kit.h"

namespace daytrip {
namespace {
constexpr SoundId kCoinTaken{26112025};
constexpr double kCoinZ = 2001;
constexpr double kJumpSeconds = 0.3;
constexpr double kSlideSeconds = 0.25;
constexpr double kCoinScale = 0.7;
}  // namespace

S_slot_machine::S_slot_machine(const Params& params) : StaticNode(params) {
    _categoryName = "s_slot_machine";
}

void S_slot_machine::onRender() {
    StaticNode::onRender();
    loadSlot();
    createSlotClippingNode();
}

void S_slot_machine::loadSlot() {
    D::img("common/slot/slot.png").to(*this, 1500).p(_slotPos);
}

S_slot_machine::SlotAct S_slot_machine::getSlotActParam() const {
    // The two parts cancel out: the coin lands 14 right of `_slotPos` and slides 14 back, so it
    // ends on `_slotPos` itself.
    return {_slotPos + Point{14, 0}, {-14, 0}};
}

bool S_slot_machine::staticJudgeNode(Movable& node) {
    return node.isCategory("d_coin") && slot(node);
}

bool S_slot_machine::slot(Movable& coin) {
    playSoundEff(1);
    doSlotAction(coin);
    return true;
}

// Skips `slot`, so it has to play the first sound itself.
void S_slot_machine::autoDroppedCoin(bool fromAfar) {
    playSoundEff(1);
    const Point start = _slotPos + (fromAfar ? Point{110, -70} : Point{60, -40});
    doSlotAction(D::img("common/slot/coin.png").to(*this).p(start));
}

// `_clip` is looked at while the steps are built, to choose between a plain slide and a squeeze to
// nothing, and again after the jump. So it must be settled before a coin comes.
void S_slot_machine::doSlotAction(Node& coin) {
    const SlotAct way = getSlotActParam();
    // From here on the coin can be neither picked up nor detected, or it could be taken again on
    // its way.
    Tool::cascadeSetIgnoreTouch(coin);
    Tool::cascadeSetIgnoreDetect(coin);
    Tool::changeAnchorP(coin, {0.5, 0.5});
    coin.changeParent(*this, kCoinZ)
        .line({
            together({jumpTo(kJumpSeconds, way.endPos, 40, 1), scaleTo(kJumpSeconds, kCoinScale)}),
            fn([this, &coin] {
                playSoundEff(2);
                if (_clip) {
                    coin.changeParent(*_clip);
                }
            }),
            together({moveBy(kSlideSeconds, way.moveOffset),
                      _clip ? delay(0) : scaleTo(kSlideSeconds, 0, kCoinScale)}),
            fn([this] { slotEnd(); }),
            removeSelf(),
        });
}

void S_slot_machine::slotEnd() {
    playSoundEff(3);
    slotEndEvent();
}

// Any moment other than 1 or 2 gets the last sound.
void S_slot_machine::playSoundEff(int moment) {
    soundEffect::playEffectsfx(moment == 1   ? kCoinTaken
                               : moment == 2 ? sfx::kLampSwitch
                                             : sfx::kCoinIn);
}

}  // namespace daytrip
