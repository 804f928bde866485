/*
 * Runs the exchange of sun and moon. `loadOther` enters each body in the main layer, and
 * `initData` shows the one that fits the time and hides the other. A tap on the shown body sends
 * it off, changes the time and calls `enter` on its partner. While a body hangs in the sky, a
 * repeating action pins it to a point of the screen; that pin is off while the body moves in or
 * out.
 */
#include "packs/common/SkyBody.h"

#include "host/Kit.h"

namespace daytrip {
namespace {

constexpr SoundId kSunRise{26109064};
constexpr SoundId kMoonRise{26109063};
constexpr Point kWaitingOffset{200, -250};

struct Sky {
    int sceneId;
    double shown;
    double tapped;
    double sunEntering;
    double moonEntering;
    bool stepsForward;
};

constexpr Sky kSkies[] = {
    {8, -10000, -10000, -10000, -10001, false},   // mermaid park
    {28, -99984, -99993, -99993, -99993, true},   // adventure park
    {27, -99993, -99993, -99993, -99993, false},  // park complex
    {29, -10004, -10006, -10006, -10006, true},   // water park
    {31, -99988, -99988, -99988, -99988, false},  // seaside
    {35, -20002, -20002, -20002, -20002, true},   // ski resort
};

}  // namespace

SkyBody::SkyBody(const Params& params, bool isMoon) : StaticNode(params), _isMoon(isMoon) {
    _categoryName = "s_sum";
    _imgName = isMoon ? "weather/moon.png" : "weather/sun.png";
    _anchor = {0.5, 0.5};
    _ignoreDetect = true;
    _isTouch = params["isTouch"].flag();
    _savesPosition = true;
}

SkyBody::Depths SkyBody::depths() const {
    for (const Sky& sky : kSkies) {
        if (sky.sceneId == MivoTool::mainLayer()._sceneId) {
            return {sky.shown, sky.tapped, _isMoon ? sky.moonEntering : sky.sunEntering,
                    sky.stepsForward};
        }
    }
    // With empty depths `takeDepth` leaves the z alone, so a place outside the table needs no
    // special case.
    return {};
}

void SkyBody::takeDepth(std::optional<double> depth) {
    z(depth.value_or(z()));
}

SkyBody& SkyBody::partner() const {
    const BaseMainLayer& layer = MivoTool::mainLayer();
    // Both bodies must have run `loadOther` by now, since that is what fills `_sun` and `_moon`.
    return dynamic_cast<SkyBody&>(_isMoon ? *layer._sun : *layer._moon);
}

void SkyBody::loadOther() {
    BaseMainLayer& layer = MivoTool::mainLayer();
    (_isMoon ? layer._moon : layer._sun) = this;
    _enterPos = point();
    _leavePos = _enterPos + kWaitingOffset;
    cycle({rotateBy(1.3, 5), rotateBy(1.3, -5)});
}

void SkyBody::initData() {
    const bool shown = isNight() == _isMoon;
    if (_isMoon) {
        _isTouch = !shown;
    }
    if (shown) {
        takeDepth(depths().shown);
        openListen();
        showRadiance();
    } else {
        p(_leavePos).hide();
        _ignoreTouch = true;
    }
}

Point SkyBody::pinPoint() const {
    return {V::w_2(), V::h() - 120};
}

void SkyBody::openListen() {
    // Ending the old pin first means that a second call does not leave two running.
    closeListen();
    _action = cycle({delay(kStepSeconds), fn([this] {
                         // The parent scrolls, so the fixed screen point has to be turned into its
                         // space again at every step.
                         p(getParent()->convertToNodeSpace(pinPoint()));
                         updateNodeData();
                     })});
}

void SkyBody::closeListen() {
    _action.stop();
}

void SkyBody::onTouchBegan2(const Touch&) {
    // True means that taps are ignored; setting it here lets a departure start only once.
    if (std::exchange(_isTouch, true)) {
        return;
    }
    takeDepth(depths().tapped);
    line({moveBy(0.5, {-80, -40}), moveBy(0.5, {-60, -60}), moveBy(0.5, {-40, -80}), hideSelf()});
    // The pin would otherwise pull the body back to the top during its 1.5 s way down.
    closeListen();
    removeRadiance();
    handOver();
}

void SkyBody::handOver() {
    changeTime();
    partner().enter();
}

void SkyBody::changeTime() {
    _isMoon ? MivoTool::mainLayer().toDay() : MivoTool::mainLayer().toNight();
}

void SkyBody::enter() {
    // The partner has only just begun to leave, so this is where it hung at the tap, and the new
    // body ends there.
    _enterPos = partner().point();
    _leavePos = _enterPos + kWaitingOffset;
    _isTouch = true;
    soundEffect::playEffectsfx(_isMoon ? kMoonRise : kSunRise);
    MivoTool::mainLayer()._noTouch = true;
    takeDepth(depths().entering);
    p(_leavePos).show().line({
        moveTo(1, _enterPos),
        fn([this] { showRadiance(); }),
        delay(1),
        fn([this] { finishEntry(); }),
    });
    if (depths().stepsForward) {
        // In scene 28 the body comes in at -99993 and steps up to -99984 shortly before its 1 s
        // move ends.
        plan([this] { takeDepth(depths().shown); }, 0.9);
    }
}

void SkyBody::finishEntry() {
    // Taps open again 2 s after the entry began: 1 s of moving and 1 s of waiting.
    _isTouch = false;
    // A body that was hidden at the start has had this set since `initData`.
    _ignoreTouch = false;
    updateNodeData();
    openListen();
    MivoTool::mainLayer()._noTouch = false;
}

}  // namespace daytrip
