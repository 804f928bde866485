/*
 * Runs three taps that pour into what stands under them. A button calls `machineEvent`, which
 * starts the tap's water, sound and timer, or ends the pour through `stopWater`, as the timer does
 * too. A dropped item snaps to the slot of the tap above it, and `drinkAt` tells which drink runs
 * over a spot. Buttons and machine find each other through the main layer, so both must have
 * loaded before a touch.
 */
#include "packs/market_liner/node/bar/S_drink_machine.h"

#include <algorithm>

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/bar/S_drink_button.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kWorkSound{26102020};
constexpr SoundId kStopSound{26102021};
constexpr double kPourSeconds = 5;
constexpr double kShakerScale = 0.8;

struct Tap {
    Point stream;
    Point slot;
    int colorId;
};

constexpr Tap kTapTable[] = {{{21.7, 45.3}, {24.5, 19}, 20},
                             {{65.9, 45.3}, {67.8, 19}, 21},
                             {{111.1, 45.3}, {111.1, 19}, 22}};

// The bounds lie between the slots: x 60 is below 85, so it belongs to tap 2, whose slot is at
// 67.8. Everything from 85 on is tap 3.
int tapAbove(double x) {
    return x < 40 ? 1 : x < 85 ? 2 : 3;
}

S_drink_button& buttonOf(int tag) {
    return *mainLayer()._drinkButtons.at(tag - 1);
}

std::string framesOf(int tag) {
    return fmt::format("liner/1/static/drinkmachine/water{}/", tag);
}
}  // namespace

S_drink_machine::S_drink_machine(const Params& params) : StaticNode(params) {
    _categoryName = "s_drink_machine";
    _imgName = "liner/1/static/drinkmachine/master.png";
    _ignoreTouch = true;
}

void S_drink_machine::loadOther() {
    mainLayer()._drinkMachine = this;
    D::img("liner/1/static/drinkmachine/buttonrack.png").to(*this, 10).p(71.9, 92.8);
    D::img("liner/1/static/drinkmachine/shadow.png").to(*this, -1).p(88.1, 23.5);
    for (int tag = 1; tag <= kTaps; ++tag) {
        _waters[tag - 1] =
            D::img(framesOf(tag) + "1.png").to(*this, 5).p(kTapTable[tag - 1].stream).hide();
    }
}

void S_drink_machine::machineEvent(int tag) {
    S_drink_button& button = buttonOf(tag);
    // A timer left from the last pour would otherwise stop a tap that has just been started again.
    button._autoAct.stop();
    button.line({scaleBy(0.1, 1.05, 0.98), scaleTo(0.1, _size)});
    button.isOn() ? waterFlowsOut(tag) : stopWater(tag);
}

void S_drink_machine::waterFlowsOut(int tag) {
    // Ends a closing run still under way, whose last step would hide the water again.
    _waters[tag - 1]->stopAllActions().show().line(
        {imageRange(framesOf(tag), 1, 5, 0.1), A::cycle({imageRange(framesOf(tag), 6, 4, 0.1)})});
    playWorkSound();
    cupFullWater();
    buttonOf(tag)._autoAct = buttonOf(tag).plan([this, tag] { stopWater(tag); }, kPourSeconds);
}

void S_drink_machine::stopWater(int tag) {
    // At a timer stop the button is still on; this turns it off, and ends the shake if no other
    // tap runs.
    buttonOf(tag).closeButton();
    stopWorkSound();
    _waters[tag - 1]->stopAllActions().line({imageRange(framesOf(tag), 10, 4, 0.1), hideSelf()});
}

void S_drink_machine::playWorkSound() {
    sound::stopSound(_nowSnd);
    _nowSnd = soundEffect::playEffectsfx(kWorkSound);
}

void S_drink_machine::stopWorkSound() {
    sound::stopSound(_nowSnd);
    _nowSnd = soundEffect::playEffectsfx(kStopSound);
}

void S_drink_machine::cupFullWater() {
    for (DynamicNode* item : childrenOf<DynamicNode>()) {
        if (item->isCategory("d_cup") || item->isCategory("d_shaker")) {
            item->canAppearWater2(*this);
        }
    }
}

int S_drink_machine::drinkAt(double x) const {
    const int tag = tapAbove(x);
    // The count is checked first, as `at` throws for a button that has not loaded; such a tap
    // gives `kNoDrink`.
    const bool runs = tag <= std::ssize(mainLayer()._drinkButtons) && buttonOf(tag).isOn();
    return runs ? kTapTable[tag - 1].colorId : kNoDrink;
}

void S_drink_machine::machineShake() {
    if (!_shakeAct) {
        // Both moves aim at fixed points around `_position`, so the shake cannot drift, and one
        // cycle serves however many taps run.
        _shakeAct =
            cycle({moveTo(0.05, _position - Point{1, 0}), moveTo(0.05, _position + Point{1, 0})});
    }
}

void S_drink_machine::stopMachineShake() {
    if (_shakeAct && detectStop()) {
        _shakeAct.stop();
        p(_position);
    }
}

bool S_drink_machine::detectStop() {
    return std::ranges::none_of(mainLayer()._drinkButtons,
                                [](const Ref<S_drink_button>& button) { return button->isOn(); });
}

bool S_drink_machine::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const Point pos = dropPoint(box);
    std::optional<double> size;
    // A shaker skips the limits on size and height; other items must be under 90 wide and 50 high,
    // and dropped above -20.
    if (node.isCategory("d_shaker")) {
        size = kShakerScale;
        node.as<DynamicNode>()->dropCover(*this);
    } else if (!node.isDynamic() || box.width >= 90 || box.height >= 50 || pos.y <= -20) {
        return false;
    }
    if (pos.x <= 0) {
        return false;
    }
    node.standOn(*this, {.pos = kTapTable[tapAbove(pos.x) - 1].slot, .high = 5, .size = size});
    return true;
}

}  // namespace daytrip::liner
