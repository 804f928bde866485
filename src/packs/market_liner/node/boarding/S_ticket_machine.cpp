/*
 * Sells tickets: a tap drops a coin, a ticket falls onto the tray, and touching the tray turns the
 * top ticket into a loose one that follows the finger. The sprites in _ticketTb are the real
 * stock; _tickNum is its saved count, used to refill the tray on loading. Taps are locked from the
 * coin until ticketDown runs.
 */
#include "packs/market_liner/node/boarding/S_ticket_machine.h"

#include "engine/scene/ClippingNode.h"
#include "host/Kit.h"
#include "host/base/S_normal.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/TouchMask.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kTicketSound{26104013};
constexpr int kTrayHolds = 20;
constexpr std::string_view kSlotPath = "liner/1/static/ticket_machine/4.png";
}  // namespace

S_ticket_machine::S_ticket_machine(const Params& params)
    : S_slot_machine(params), _tickNum(params["tickNum"].integerIn(0, kTrayHolds, 0)) {
    _categoryName = "s_ticket_machine";
    _imgName = "liner/1/static/ticket_machine/1.png";
    _slotType = 2;
    _slotPos = {110.7, 74.7};
}

void S_ticket_machine::loadOther() {
    D::img("liner/1/static/ticket_machine/shadow.png").to(*getParent(), -9999).p(611, 364.3);
    D::img("liner/1/static/ticket_machine/mask.png").to(*this, 888).p(205.5, 140.8);
    // The bound is _tickNum itself, so nothing in the loop may change it.
    for (int count = 0; count < _tickNum; ++count) {
        ticketDown(true);
    }
    creatMask();
}

void S_ticket_machine::onExitTransitionStart() {
    saveCount();
}

void S_ticket_machine::saveCount() {
    _tickNum = static_cast<int>(_ticketTb.size());
    saveParam("tickNum", _tickNum);
}

// The coin

void S_ticket_machine::loadSlot() {
    Sprite& slot = D::img(kSlotPath).to(*this, 1500).p(_slotPos);
    _slotLight = D::img(fmt::format("common/slot/light{}.png", _slotType))
                     .to(slot, -100)
                     .p(slot.center())
                     .scale(0.65, 0.68);
    _slotLight->cycle({easing(Ease::SineOut, fadeTo(0.6, 255)), fadeTo(0.6, 0)});
}

void S_ticket_machine::createSlotClippingNode() {
    // The slot's own picture serves as stencil, doubled in height and lowered by 25, so what is
    // clipped shows only in that stretch.
    Sprite& stencil = D::img(kSlotPath).p(_slotPos + Point{0, -25}).scaleY(2);
    _clip = make<ClippingNode>(stencil, 0.5).to(*this, 2000);
}

S_slot_machine::SlotAct S_ticket_machine::getSlotActParam() const {
    return {_slotPos + Point{-3, -20}, {0, 40}};
}

void S_ticket_machine::onTouchBegan2(const Touch&) {
    touchEvent();
}

void S_ticket_machine::touchEvent() {
    // Takes the lock and tests it in one go, so a second tap drops no second coin.
    if (std::exchange(_canTouch, false)) {
        clickSlotCoin();
    }
}

void S_ticket_machine::clickSlotCoin() {
    autoDroppedCoin(false);
}

void S_ticket_machine::slotEnd() {
    _slotLight->hide();
    S_slot_machine::slotEnd();
}

// The tray

bool S_ticket_machine::judgeCanTicket() const {
    return std::ssize(_ticketTb) < kTrayHolds;
}

void S_ticket_machine::ticketDown(bool direct) {
    // Unlocked before the check for room, or a full tray would leave the machine locked.
    _canTouch = true;
    if (!judgeCanTicket()) {
        return;
    }
    // Stacks by 2 for each ticket already there: the first rests at 96.2, the fourth at 102.2.
    const Point rest{198, 96.2 + 2.0 * static_cast<double>(_ticketTb.size())};
    Sprite& ticket = D::img("liner/1/dynamic/ticket/1_1.png").to(*this).p(rest);
    _ticketTb.emplace_back(ticket);
    // Must return before saveCount. While refilling 3 tickets, that would set _tickNum to 1 after
    // the first one and end the loop there.
    if (direct) {
        return;
    }
    saveCount();
    soundEffect::playEffectsfx(kTicketSound);
    // The ticket starts 40 above its place and tilted, then falls into it.
    ticket.py(rest.y + 40)
        .rotate(-30)
        .line({
            easing(Ease::SineOut, together({rotateTo(0.4, 0), moveTo(0.4, rest)})),
            fn([this, rest] {
                Tool::createParticle("yinliaojikoulz", *this).p(rest).scale(0.5).rotate(-30);
            }),
            jumpTo(0.2, rest, 5),
        });
}

void S_ticket_machine::creatMask() {
    S_normal& tray = loadTouchMask(*this, {60, 60}, {202, 82}, 999);
    tray.began = [this](const Touch& touch) {
        // While one ticket is held, another touch takes none. An empty tray yields null, and the
        // moves and the end of that touch are then ignored.
        if (!_touchTicket && (_touchTicket = createTicket(touch.point))) {
            _touchTicket->onTouchBegan2(touch);
        }
    };
    tray.moved = [this](const Touch& touch) {
        if (_touchTicket) {
            _touchTicket->onTouchMoved2(touch);
        }
    };
    tray.ended = [this](const Touch& touch) {
        if (_touchTicket) {
            // The held ticket is cleared before it handles the end of the touch, so the tray is
            // free for the next one.
            std::exchange(_touchTicket, {})->onTouchEnded2(touch);
        }
    };
}

Movable* S_ticket_machine::createTicket(Point pos) {
    if (_ticketTb.empty()) {
        return nullptr;
    }
    // The picture is taken off the tray before its entry goes, and the count is saved after that,
    // so it already lacks this ticket.
    _ticketTb.back().remove();
    _ticketTb.pop_back();
    saveCount();
    // The loose ticket appears at the touched point, in the main layer and not in the machine.
    return &MivoTool::loadDynamic(
        "D_ticket",
        {{"imgPath", "liner/1/dynamic/ticket/"}, {"tag", 1}, {"position", pos}, {"z", 9999}},
        mainLayer());
}

}  // namespace daytrip::liner
