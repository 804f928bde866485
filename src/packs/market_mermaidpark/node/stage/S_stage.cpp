/*
 * Places drops on or beside the stage, makes roles dance, and keeps the pace and the number of lit
 * lamps, both of which are saved. The microphone, speakers and spotlights register here or call
 * in, and the stage passes changes on to them. Glitter and confetti share the single _particle, so
 * at most one of them is held, and the lamp count decides which may be removed.
 */
#include "packs/market_mermaidpark/node/stage/S_stage.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"
#include "packs/market_mermaidpark/node/stage/S_microphone.h"
#include "packs/market_mermaidpark/node/stage/S_spotlight.h"

namespace daytrip::mermaidpark {
namespace {

constexpr int kSpotlights = 7;
constexpr double kMargin = 80;
constexpr double kRightSide = 720;

}  // namespace

S_stage& stageOf(const Node& fitting) {
    // The fitting must be a direct child of an S_stage, or the reference cast throws
    // std::bad_cast.
    return dynamic_cast<S_stage&>(*fitting.getParent());
}

S_stage::S_stage(const Params& params)
    : StaticNode(params),
      _isFast(params["isFast"].integerIn(0, 1, 0)),
      _lightNum(params["lightNum"].integer(kSpotlights)) {
    _categoryName = "s_stage";
    _imgName = "park/static/stage/1.png";
    _ignoreTouch = true;
    _canPlaceRole = true;
}

void S_stage::loadOther() {
    D::img("park/static/stage/2.png").to(*this, 1000).anchor(0, 0).p(-40, 65);
}

void S_stage::initData() {
    changeRhythm();
    // The lamps are the truth; a saved count that disagrees with them is put right.
    setLightNum(
        static_cast<int>(std::ranges::count_if(childrenOf<S_spotlight>(), &S_spotlight::isLit)));
    if (_lightNum > 0) {
        loadParticle();
    }
}

void S_stage::onEnterTransitionFinish() {
    StaticNode::onEnterTransitionFinish();
    mainLayer()._stage = this;
}

Rect S_stage::dropArea() const {
    return {0, 0, cw(), ch() * 1.8};
}

bool S_stage::staticJudgeNode(Movable& node) {
    const Rect box = node.getInteractiveBox();
    const double half = box.width / 2;
    Point foot = dropPoint(box);
    // The item counts as on the stage once its right edge passes 80. With a width of 60 on a stage
    // 800 wide, x is limited to 110 to 690 and y to 120 to 260.
    if (foot.y > 0 && foot.x + half > kMargin && foot.x < kRightSide) {
        Tool::limitNodePos(foot, kMargin + half, cw() - half - kMargin, 120, 260);
        node.standOn(*this, {.pos = foot});
        // The dance starts from the place standOn has just given, so this has to come second.
        danceEvent(node, node.point());
        return true;
    }
    if (foot.y > 0 && foot.x + half < kMargin) {
        // Both x limits are the same, so everything dropped left of the stage stands at one x,
        // just outside it.
        Tool::limitNodePos(foot, -half, -half, 80, 180);
    } else if (foot.y > 0 && foot.x > kRightSide) {
        Tool::limitNodePos(foot, 760 + half, 900 - half, 110, 250);
    } else {
        return platform().staticJudgeNode(node);
    }
    // The foot was limited in the stage's coordinates but the item will stand on the platform, so
    // it is converted by way of world space.
    node.standOn(platform(), {.pos = platform().convertToNodeSpace(convertToWorldSpace(foot))});
    return true;
}

void S_stage::danceEvent(Movable& node, Point point) {
    if (Role* role = node.asRole()) {
        role->_danceInitPos = point;
        role->play_dance(isFast());
    }
}

void S_stage::roleTouchBegan(Role& role) {
    role.stopDanceAction();
    role.setIgnoreDetect();
}

void S_stage::setLightNum(int count) {
    _lightNum = count;
    saveParam("lightNum", count);
}

void S_stage::openLight() {
    // Glitter starts with the first lamp only; it replaces any confetti that a song has put up.
    if (_lightNum == 0) {
        loadParticle();
    }
    setLightNum(_lightNum + 1);
}

void S_stage::closeLight() {
    setLightNum(_lightNum - 1);
    if (_lightNum == 0) {
        removeParticle();
    }
}

void S_stage::loadParticle() {
    // The old effect goes first, since _particle can hold only one.
    removeParticle();
    _particle = Tool::createParticle("wutaidilz", *this).p(center()).z(500);
}

void S_stage::loadAirParticle() {
    if (!_particle) {
        _particle = Tool::createParticle("fenweilz", platform()).p(_position).z(1);
    }
}

void S_stage::removeAirParticle() {
    // While a lamp is lit the effect is the glitter, which must outlast the song.
    if (_lightNum == 0) {
        removeParticle();
    }
}

void S_stage::showParticle() {
    for (int i = 1; i <= 4; ++i) {
        Particles& notes = Tool::createParticle(fmt::format("baby_yinfu{}", i), platform());
        notes.z(99999).p(px(), py() - 100).setPositionType(Particles::PositionType::Follow);
    }
}

void S_stage::changeFast() {
    // Switches between 0 and 1, the range the constructor asks for.
    _isFast = 1 - _isFast;
    saveParam("isFast", _isFast);
    changeRhythm();
    if (_microphone) {
        // The singer gets the new pace here, as sing() starts its dance again along with the
        // music.
        _microphone->changeSing();
    }
}

void S_stage::changeRhythm() {
    for (Role* role : childrenOf<Role>()) {
        role->changeRhythm(isFast());
    }
}

void S_stage::openSound(bool isOpen) {
    for (const Ref<Item>& speaker : _soundTab) {
        // Back to the normal size first, so a pulse never starts from, or ends in, a half-squashed
        // speaker.
        speaker->stopAllActions().scale(speaker->_size);
        if (isOpen) {
            speaker->cycle({squashSteps(kTapBounce, _size, 0.2)});
        }
    }
}

}  // namespace daytrip::mermaidpark
