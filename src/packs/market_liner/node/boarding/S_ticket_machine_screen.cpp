/*
 * A tap flips the status between On and Off and plays twelve overlay frames, forwards for on and
 * backwards for off. The overlay lies at z 998, just below the picture at 999. The status comes
 * from the params and is saved again on exit.
 */
#include "packs/market_liner/node/boarding/S_ticket_machine_screen.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kSwitchSound{26115002};
constexpr Frames kPowerUp{
    .prefix = "liner/1/static/ticket_machine/open/1_", .count = 12, .seconds = 0.05};
}  // namespace

S_ticket_machine_screen::S_ticket_machine_screen(const Params& params) : StaticNode(params) {
    _categoryName = "s_ticket_machine_screen";
    _imgName = "liner/1/static/ticket_machine/3.png";
    _anchor = {0.5, 0.5};
    _ignoreDetect = true;
    _status = params["status"].integerIn(On, Off, On);
}

void S_ticket_machine_screen::loadOther() {
    D::img("liner/1/static/ticket_machine/2.png").to(*this, 999).p(center());
    loadPowerAni();
}

void S_ticket_machine_screen::loadPowerAni() {
    // Loaded hidden when the screen starts On, which is why both animations call show() first.
    _powerAni = D::img(fmt::format("{}1.png", kPowerUp.prefix))
                    .to(*this, 998)
                    .p(center())
                    .scale(0.75)
                    .visible(_status == Off);
}

void S_ticket_machine_screen::onTouchBegan2(const Touch&) {
    screenEvent();
}

void S_ticket_machine_screen::screenEvent() {
    // The status changes before the animation is picked, so the test below reads the new value:
    // from Off it becomes On and the frames run forwards.
    setNodeStatus(_status == On ? Off : On);
    soundEffect::playEffectsfx(kSwitchSound);
    _status == On ? powerOnAni() : powerOffAni();
}

void S_ticket_machine_screen::powerOnAni() {
    _powerAni->stopAllActions().show().line({image(kPowerUp)});
}

void S_ticket_machine_screen::powerOffAni() {
    _powerAni->stopAllActions().show().line({reverse(image(kPowerUp))});
}

void S_ticket_machine_screen::onExitTransitionStart() {
    saveParam("status", _status);
}

}  // namespace daytrip::liner
