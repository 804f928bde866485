/*
 * Switches a sign between an endless swap of two pictures and one still, dark picture. initData
 * and a tap both end in showStatus, so what is seen follows _status on load and after each change.
 */
#include "packs/market_skiresort/node/summit/S_bbqlight.h"

#include "host/Kit.h"

namespace daytrip::skiresort {
namespace {
constexpr std::string_view kDark = "skiresort/static/grillhouse/logolight/0_1.png";
constexpr std::string_view kLit = "skiresort/static/grillhouse/logolight/0_2.png";
constexpr double kBlinkSeconds = 0.5;
constexpr double kLockSeconds = 0.5;
}  // namespace

S_bbqlight::S_bbqlight(const Params& params) : StaticNode(params) {
    _categoryName = TAG;
    _imgName = params["imgName"].text(std::string(kDark));
    _ignoreDetect = true;
    _status = params["status"].integerIn(Blinking, Off, Blinking);
}

void S_bbqlight::initData() {
    showStatus();
}

void S_bbqlight::showStatus() {
    if (_status == Blinking) {
        lightAction();
    } else {
        _lightAct.stop();
        display(kDark);
    }
}

void S_bbqlight::lightAction() {
    _lightAct.stop();
    _lightAct = cycle({
        fn([this] { display(kLit); }),
        delay(kBlinkSeconds),
        fn([this] { display(kDark); }),
        delay(kBlinkSeconds),
    });
}

void S_bbqlight::onTouchBegan2(const Touch&) {
    // exchange sets the lock and answers its old value, so a second tap within the half second
    // leaves here before it can flip the status back.
    if (std::exchange(_touchTag, true)) {
        return;
    }
    plan([this] { _touchTag = false; }, kLockSeconds);
    setNodeStatus(_status == Blinking ? Off : Blinking);
    showStatus();
}

}  // namespace daytrip::skiresort
