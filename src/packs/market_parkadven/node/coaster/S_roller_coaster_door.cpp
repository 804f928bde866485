/*
 * Runs the lamps on a gate's two posts in one of two patterns and remembers the pattern and
 * whether it is on. Entering the scene starts the saved pattern; a tap stops it, or starts the
 * other one, and saves at once. The chase is a repeating action that steps a shared counter, so
 * both posts climb in time, while the twinkle is left to a helper that works on each post's list.
 */
#include "packs/market_parkadven/node/coaster/S_roller_coaster_door.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kTapSound{26102053};
constexpr double kLeftPostX = 20;
constexpr double kRightPostX = 220;
constexpr double kLowestLampY = 57;
constexpr double kLampSpacing = 70;
constexpr int kLamps = 5;
constexpr double kOpenSeconds = 0.2;
constexpr double kCloseSeconds = 0.3;
constexpr double kClimbSeconds = 0.3;

std::string pathOf(std::string_view name) {
    return fmt::format("parkadven/static/rollercoaster/door/{}.png", name);
}

class DoorLamp final : public Bulb {
public:
    DoorLamp() : Bulb(pathOf("lamp")) {
        D::img(pathOf("lamp1")).to(*this).p(center()).opacity(180);
        _glow = D::img(pathOf("lamp2")).to(*this).p(center()).opacity(0);
    }

    void openLight(double seconds) override {
        // A running fade is dropped first, so that two fades don't pull at the same opacity. A
        // time of 0 or less means the lamp's own default.
        _glow->stopAllActions().line({fadeIn(seconds > 0 ? seconds : kOpenSeconds)});
    }
    void closeLight(double seconds) override {
        _glow->stopAllActions().line({fadeOut(seconds > 0 ? seconds : kCloseSeconds)});
    }

private:
    Ref<Sprite> _glow;
};

}  // namespace

S_roller_coaster_door::S_roller_coaster_door(const Params& params)
    : StaticNode(params), _isOpen(params["isOpen"].flag(true)) {
    _categoryName = "S_roller_coaster_door";
    _imgName = pathOf("1");
    _status = params["status"].integerIn(Chase, Twinkle, Twinkle);
}

void S_roller_coaster_door::loadOther() {
    _lampTb1 = loadLamps(kLeftPostX);
    _lampTb2 = loadLamps(kRightPostX);
}

Bulbs S_roller_coaster_door::loadLamps(double x) {
    Bulbs lamps;
    for (int i = 0; i < kLamps; ++i) {
        lamps.emplace_back(make<DoorLamp>());
        // Lamps go in from the bottom up, at heights 57, 127, 197, 267 and 337; the chase relies
        // on this order.
        lamps.back()->to(*this, 1000).p(x, kLowestLampY + kLampSpacing * i);
    }
    return lamps;
}

void S_roller_coaster_door::onExitTransitionStart() {
    StaticNode::onExitTransitionStart();
    saveState();
}

void S_roller_coaster_door::saveState() {
    saveParam("isOpen", _isOpen);
    saveParam("status", _status);
}

void S_roller_coaster_door::onEnterTransitionFinish() {
    // Lamps are built with their glow at 0, so a gate that is off needs nothing here.
    if (_isOpen) {
        horseAction();
    }
}

void S_roller_coaster_door::touchEvent() {
    _isOpen = !_isOpen;
    if (_isOpen) {
        // The pattern changes only on the way on: from twinkle, one tap darkens the gate and the
        // next starts the chase.
        _status = _status == Chase ? Twinkle : Chase;
        horseAction();
    } else {
        stopHorseAction();
    }
    saveState();
    tapSquash(kTapBounce, kTapSound);
}

void S_roller_coaster_door::horseAction() {
    if (_status == Chase) {
        _counter = 0;
        _horseAct = cycle({fn([this] { climbOneLamp(); }), delay(kClimbSeconds)});
        return;
    }
    Tool::lightTwinkEffect(_lampTb1, true, 0);
    Tool::lightTwinkEffect(_lampTb2, true, 0);
}

void S_roller_coaster_door::climbOneLamp() {
    lampTwinkleAction(1, _counter);
    lampTwinkleAction(2, _counter);
    // Runs 0, 1, 2, 3, 4, 5, 1 and so on; 5 picks the lowest lamp again, as 0 did.
    _counter = _counter % kLamps + 1;
}

void S_roller_coaster_door::lampTwinkleAction(int post, int counter) {
    const Bulbs& lamps = post == 1 ? _lampTb1 : _lampTb2;
    lamps[counter % kLamps]->openLight();
    // Adding 3 in a ring of five is going back 2: lighting lamp 2 darkens lamp 0, and lighting
    // lamp 0 darkens lamp 3. In a running chase two neighbours stay lit.
    lamps[(counter + 3) % kLamps]->closeLight();
}

void S_roller_coaster_door::stopHorseAction() {
    // The chase has to end before the lamps are darkened, or its next step would light one again.
    _horseAct.stop();
    for (const Bulbs& post : {_lampTb1, _lampTb2}) {
        for (const Ref<Bulb>& lamp : post) {
            lamp->stopAllActions();
            lamp->closeLight();
        }
    }
}

}  // namespace daytrip::parkadven
