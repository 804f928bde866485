/*
 * Shows a miniature coaster inside a clipped screen and switches between on and off with a power
 * animation. A tap on the screen locks it, flips the status and plays the frames, whose end
 * unlocks it again. The status and the miniature's position are saved on exit under the names that
 * the constructor reads.
 */
#include "packs/market_parkadven/node/coaster/S_game_machine.h"

#include "engine/scene/ClippingNode.h"
#include "host/Kit.h"
#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kPowerOnSound{26115002};
constexpr SoundId kPowerOffSound{26132002};
constexpr SoundId kControlSound{26116054};
constexpr Frames kPowerUp{
    .prefix = "parkadven/static/gamemachine/open/1_", .count = 12, .seconds = 0.05};
// Shared by the screen's layers and the clipping shape, so that they line up.
constexpr Point kScreen{107.6, 156};

Sprite& part(std::string_view name) {
    return D::img(fmt::format("parkadven/static/gamemachine/{}.png", name));
}

}  // namespace

S_game_machine::S_game_machine(const Params& params)
    : StaticNode(params), _tvShowPos(params["tvShowPos"].point({70, 20})) {
    _categoryName = "s_game_machine";
    _imgName = "parkadven/static/gamemachine/1.png";
    _status = params["status"].integerIn(On, Off, On);
}

void S_game_machine::loadOther() {
    part("4").to(*this, 999).p(kScreen).scale(0.98);
    Node& clip = make<ClippingNode>(part("2").p(kScreen)).to(*this, 3);
    _tv = part("2").to(clip).p(kScreen);
    part("5").to(clip, 999).p(kScreen);
    part("shadow").to(*this, -1).p(-17.4, 30.3);
    part("rocker/base").to(*this).anchor(kFoot).p(115, 72.2);
    // Depth 88 puts the power frames over the screen picture that carries the miniature, but under
    // the clip's top layer at 999.
    _powerAni = part("open/1_12").to(clip, 88).p(kScreen);
    creatTvShow();
}

void S_game_machine::creatTvShow() {
    _tvShow = MivoTool::build<S_roller_coaster>(*_tv, {{"autoMove", true}});
    _tvShow->z(100).p(_tvShowPos).scale(kRestScale);
}

void S_game_machine::onRender() {
    StaticNode::onRender();
    mainLayer()._gameMachine = this;
}

void S_game_machine::initData() {
    // Off shows frame 1 and On frame 12, the same frames on which the two animations end, so a
    // restored machine looks like one just switched.
    _powerAni->display(
        fmt::format("{}{}.png", kPowerUp.prefix, _status == Off ? 1 : kPowerUp.count));
}

void S_game_machine::onTouchBegan2(const Touch& touch) {
    // The hit test comes first, so a tap on a transparent spot does not use up _canTouch.
    if (TH::isTouchNotAlpha(*_tv, touch.point) && std::exchange(_canTouch, false)) {
        updateStatus();
    }
}

void S_game_machine::updateStatus() {
    setNodeStatus(_status == On ? Off : On);
    // This reads the status just set, so the animation leads to the new state.
    _status == On ? powerOnAni() : colseScreen();
}

void S_game_machine::colseScreen() {
    playControlSound();
    powerOffAni();
}

void S_game_machine::powerOnAni() {
    soundEffect::playEffectsfx(kPowerOnSound);
    playPowerFrames(image(kPowerUp));
}

void S_game_machine::powerOffAni() {
    soundEffect::playEffectsfx(kPowerOffSound);
    playPowerFrames(reverse(image(kPowerUp)));
}

void S_game_machine::playPowerFrames(const Step& frames) {
    // The last step gives the touch back; if the sequence were stopped before it, the screen would
    // stay deaf to taps.
    _powerAni->stopAllActions().show().line({frames, fn([this] { _canTouch = true; })});
}

void S_game_machine::playControlSound() {
    const double x = MivoTool::rootNode().convertToNodeSpace(worldpoint()).x;
    Tool::setEffect(soundEffect::playEffectsfx(kControlSound), {x, 0}, V::w_2() + 200,
                    V::w() + 600);
    listenAt(0);
}

bool S_game_machine::staticJudgeNode(Movable& node) {
    // Things are sent to the floor without a test of where they fell, and the drop counts as
    // handled.
    placeFloor(node);
    return true;
}

void S_game_machine::onExitTransitionStart() {
    StaticNode::onExitTransitionStart();
    saveParam("status", _status);
    saveParam("tvShowPos", _tvShowPos);
}

}  // namespace daytrip::parkadven
