/*
 * The tag decides which of three screens is built; initData then applies the saved state.
 * openEvent and closeEvent switch the moving parts, and setOpen keeps the flag, the saved param
 * and the sweep in agreement. A tap goes by way of the matching button if there is one, so that
 * its light changes too.
 */
#include "packs/market_liner/node/bridge_room/S_screen.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/bridge_room/PieChart.h"
#include "packs/market_liner/node/bridge_room/RadarSweep.h"
#include "packs/market_liner/node/bridge_room/S_button.h"

namespace daytrip::liner {
namespace {
constexpr Point kDiscPos{74, 72};
constexpr Color kHelmSweep{0, 162, 222};
constexpr Color kSmallSweep{100, 162, 150};

Sprite& part(std::string_view name) {
    return D::img(fmt::format("liner/1/static/screen/{}.png", name));
}
}  // namespace

S_screen::S_screen(const Params& params)
    : StaticNode(params), _isOpen(params["isOpen"].flag(true)) {
    _categoryName = "S_screen";
    _ignoreDetect = true;
}

void S_screen::onRender() {
    StaticNode::onRender();
    // Makes the screen known to S_button, which searches this list by tag.
    mainLayer()._screenTb.emplace_back(this);
}

void S_screen::loadOther() {
    if (_tag == HelmRadar) {
        loadOther1();
    } else if (_tag == Pie) {
        loadOther2();
    } else if (_tag == SmallRadar) {
        loadOther3();
    }
}

void S_screen::loadOther1() {
    contentSize({150, 150});
    part("1/mask").to(*this, 9999).p(kDiscPos);
    Node& disc = part("1/1").to(*this).p(kDiscPos).rotate(35).scaleX(0.95).skew(-5, 0);
    _light1 = part("1/2").to(disc).p(disc.center());
    _light2 = part("1/3").to(disc).p(disc.center());
    // The ring turns inside a tilted holder, and so in the disc's plane.
    Node& holder =
        part("1/4").to(*this).p(74, 73).rotate(35).scale(0.665, 0.7).opacity(0).skew(-5, 0);
    _round = part("1/4").to(holder).p(holder.center());
    creatMap(disc, kHelmSweep).scale(1.45);
    // Needs the sweep already placed in the disc. The points are the disc's own, so the sweep's
    // scale does not move them.
    _map->loadDot({{84, 81}, {80.4, 44.4}, {36, 23}, {43, 84}});
    loadCompass();
}

Node& S_screen::creatMap(Node& disc, Color color) {
    // Stays null on the pie screen, which setOpen allows for.
    _map = make<RadarSweep>(color);
    return _map->to(disc).p(disc.center());
}

void S_screen::loadCompass() {
    Sprite& compass = part("1/compass/1").to(*this).p(57, 150);
    part("1/compass/2")
        .to(compass)
        .p(compass.center())
        .cycle({rotateBy(0.2, -30), rotateBy(0.2, 30)});
}

void S_screen::loadOther2() {
    display("liner/1/static/screen/2/1.png");
    part("2/2").to(*this, 9999).p(center());
    loadPieChart();
}

void S_screen::loadPieChart() {
    _pie = make<PieChart>();
    _pie->to(*this).p(60, 20.5).skew(-10, 0);
}

void S_screen::loadOther3() {
    contentSize({70, 70});
    Node& disc =
        U::loadNode(contentSize()).to(*this, 99999).anchor(0.5, 0.5).p(center()).skew(-6, 0);
    creatMap(disc, kSmallSweep).scale(0.75, 0.7);
    _map->loadDot({{23, 24}, {18, 46}, {49, 15}, {45, 40}});
}

void S_screen::initData() {
    // Passes `direct` so that the loaded state is applied as it stands.
    _isOpen ? openEvent(true) : closeEvent(true);
}

void S_screen::onExitTransitionStart() {
    saveParam("isOpen", _isOpen);
}

void S_screen::setOpen(bool isOpen) {
    _isOpen = isOpen;
    saveParam("isOpen", _isOpen);
    if (_map) {
        // Just a flag: the sweep reads it at its next tick and fades in or out by itself.
        _map->_isOpen = isOpen;
    }
}

void S_screen::openEvent(bool direct) {
    setOpen(direct ? _isOpen : true);
    if (_tag == HelmRadar) {
        // The old cycles are stopped first, so that repeated opening does not stack them.
        _light1->stopAllActions().cycle({fadeTo(0.5, 180), fadeTo(0.5, 255)});
        _light2->stopAllActions().cycle({fadeTo(1, 255), fadeTo(1, 150)});
        _round->stopAllActions().cycle({rotateBy(6, -100)});
    } else if (_pie) {
        _pie->pieAction();
    }
}

void S_screen::closeEvent(bool direct) {
    // False for a plain call; a direct one keeps the current state.
    setOpen(direct && _isOpen);
    if (_tag == HelmRadar) {
        // The lights and the ring freeze as they are, and the next opening carries on from there.
        _light1->stopAllActions();
        _light2->stopAllActions();
        _round->stopAllActions();
    } else if (_pie) {
        _pie->stopPieAction();
    }
}

void S_screen::toggle() {
    _isOpen ? closeEvent() : openEvent();
}

void S_screen::onTouchBegan2(const Touch&) {
    touchAction();
}

void S_screen::touchAction() {
    for (const Ref<S_button>& button : mainLayer()._btnTb) {
        if (button && button->_tag == _tag - 1) {
            // The button calls toggle() on this screen and then updates its picture, so returning
            // here avoids a second toggle that would undo the first.
            button->touchAction(true);
            return;
        }
    }
    // Reached when no button has the tag one below this screen's.
    toggle();
}

}  // namespace daytrip::liner
