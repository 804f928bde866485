/*
 * Holds one singer at a time and ties the song to the stage's effects. Placing a role starts the
 * dance, the music, the pulsing speakers and the confetti; lifting it ends them. The stage calls
 * changeSing when its pace changes.
 */
#include "packs/market_mermaidpark/node/stage/S_microphone.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"
#include "packs/market_mermaidpark/node/stage/S_stage.h"

namespace daytrip::mermaidpark {
namespace {

constexpr Point kSingerOffset{42, 8};
constexpr double kReach = 60;

}  // namespace

S_microphone::S_microphone(const Params& params) : StaticNode(params) {
    _categoryName = "s_microphone";
    _imgName = "park/static/microphone/1.png";
    _canPlaceRole = true;
}

void S_microphone::loadOther() {
    stageOf(*this)._microphone = this;
}

void S_microphone::onEnterTransitionFinish() {
    StaticNode::onEnterTransitionFinish();
    // A role that was loaded already standing here starts singing again.
    changeSing();
}

bool S_microphone::staticJudgeNode(Movable& node) {
    const Point foot = dropPoint(node.getInteractiveBox());
    // With a width of 100, the foot must lie between x -10 and 110 and no lower than -60. The role
    // then stands at (92, 8).
    if (!node.isRole() || !heldRoles().empty() || std::abs(foot.x - cw() / 2) > kReach ||
        foot.y < -kReach) {
        return false;
    }
    node.standOn(*this, {.pos = Point{cw() / 2, 0} + kSingerOffset, .z = -1});
    mainLayer().loadChangeParticle(node);
    stageOf(*this).showParticle();
    // Must follow standOn, because sing() takes its singer from heldRoles().
    sing();
    return true;
}

void S_microphone::changeSing() {
    if (!heldRoles().empty()) {
        mainLayer().stopSing();
        sing();
    }
}

void S_microphone::sing() {
    S_stage& stage = stageOf(*this);
    Role& singer = *heldRoles().front();
    stage.danceEvent(singer, singer.point());
    mainLayer().playSing(singer, stage.isFast() ? 2 : 1);
    stage.openSound(true);
    stage.loadAirParticle();
}

void S_microphone::roleTouchBegan(Role& role) {
    S_stage& stage = stageOf(*this);
    stage.roleTouchBegan(role);
    mainLayer().stopSing();
    stage.openSound(false);
    stage.removeAirParticle();
}

}  // namespace daytrip::mermaidpark
