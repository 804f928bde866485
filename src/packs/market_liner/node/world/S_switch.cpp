/*
 * Swings the lever and sets the ship's state to match. A touch passes through touchEvent, which
 * locks the lever and picks openEvent or closeEvent by LINER_IS_MOVE; these work the screen, the
 * bridge and the liner, and pose moves the three parts. On loading, initData takes the same path
 * with `direct`, which shows the pose alone.
 */
#include "packs/market_liner/node/world/S_switch.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/boarding/S_bridge.h"
#include "packs/market_liner/node/bridge_room/S_screen.h"
#include "packs/market_liner/node/world/S_liner.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kPullSound{26119054};
constexpr SoundId kReleaseSound{26119055};
constexpr double kSwingSeconds = 0.5;

struct LeverPart {
    std::string_view picture;
    double z;
    Point _initP;
    Point shiftWhenOn;
    double angleWhenOn;
};
// The order matters: loadOther and pose both pair these entries with _parts by index.
constexpr LeverPart kParts[] = {
    {"liner/1/static/switch/1.png", 0, {28, 25}, {-10, -10}, 0},
    {"liner/1/static/switch/2.png", -1, {22, 20}, {-6, -5}, -20},
    {"liner/1/static/switch/2.png", -1, {35, 15}, {-5, -5}, -20},
};

// Null when no screen has been registered; both callers allow for that.
S_screen* helmScreen() {
    const auto& screens = mainLayer()._screenTb;
    return screens.empty() ? nullptr : screens.front().get();
}
}  // namespace

S_switch::S_switch(const Params& params) : StaticNode(params) {
    _categoryName = "s_switch";
    _ignoreDetect = true;
}

void S_switch::onRender() {
    StaticNode::onRender();
    mainLayer()._switch = this;
}

void S_switch::loadOther() {
    contentSize({50, 50});
    D::img("liner/1/static/switch/mask.png").to(*this, 2).p(cw() / 2 + 1, -12);
    for (int index = 0; const LeverPart& part : kParts) {
        _parts[index++] = D::img(part.picture).to(*this, part.z).p(part._initP);
    }
}

void S_switch::initData() {
    // The ship's state is already in force here, so the lever only catches up with it, without
    // sound or swing.
    if (game().LINER_IS_MOVE) {
        openEvent(true);
    } else {
        closeEvent(true);
    }
}

void S_switch::onTouchBegan2(const Touch&) {
    touchEvent();
}

void S_switch::touchEvent() {
    // Takes the lock and tests it in one go. A pull during the swing is dropped, and pose gives
    // the lock back when the swing is over.
    if (std::exchange(_isDoorMove, true)) {
        return;
    }
    if (game().LINER_IS_MOVE) {
        closeEvent();
    } else {
        openEvent();
    }
}

void S_switch::openEvent(bool direct) {
    if (!direct) {
        Main& layer = mainLayer();
        soundEffect::playEffectsfx(kPullSound);
        if (S_screen* screen = helmScreen(); screen && !screen->_isOpen) {
            screen->openEvent();
        }
        // An open bridge is toggled before the liner is told to move; a closed one is left alone,
        // as a touch would open it.
        if (layer._bridge && layer._bridge->_isOpen) {
            layer._bridge->touchEvent();
        }
        layer._liner->setIsMove(true);
    }
    pose(true, direct);
}

void S_switch::closeEvent(bool direct) {
    if (!direct) {
        soundEffect::playEffectsfx(kReleaseSound);
        if (S_screen* screen = helmScreen()) {
            screen->closeEvent();
        }
        mainLayer()._liner->setIsMove(false);
    }
    pose(false, direct);
}

void S_switch::pose(bool on, bool direct) {
    for (int index = 0; const LeverPart& part : kParts) {
        Node& node = *_parts[index++];
        // Reckoned from the resting place and not from the current one, so repeated pulls cannot
        // drift. The handle goes from (28, 25) to (18, 15) and back.
        const Point position = on ? part._initP + part.shiftWhenOn : part._initP;
        const double angle = on ? part.angleWhenOn : 0;
        if (direct) {
            node.p(position).rotate(angle);
        } else {
            node.line({easing(Ease::BackOut, together({moveTo(kSwingSeconds, position),
                                                       rotateTo(kSwingSeconds, angle)}))});
        }
    }
    if (!direct) {
        plan([this] { _isDoorMove = false; }, kSwingSeconds);
    }
}

}  // namespace daytrip::liner
