/*
 * Runs a candy through a chain of timed actions on a stick sprite inside the machine.
 * makeCottonCandy takes the lock `_canTouch`, sets up the stick and starts the shake and steam.
 * The action line then grows the candy, switches the machine off and ends in makeFinish, which
 * gives the lock back and puts a real candy item into the main layer.
 */
#include "packs/market_parkadven/node/shop/S_cottoncandy_machine.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kFlipSound{26110008};
constexpr SoundId kWorkSound{26110009};
constexpr SoundId kDoneSound{26109004};
constexpr SoundId kSparkleSound{26105020};
constexpr int kFirstCandy = 134;
constexpr int kLastCandy = 136;

std::string partPath(std::string_view name) {
    return fmt::format("parkadven/static/shop/cottoncandy/{}.png", name);
}

}  // namespace

S_cottoncandy_machine::S_cottoncandy_machine(const Params& params) : StaticNode(params) {
    _categoryName = "s_cottoncandy_machine";
    _imgName = partPath("1");
}

void S_cottoncandy_machine::loadOther() {
    _body = D::img(partPath("1")).to(*this).p(center());
    D::img(partPath("2")).to(*this).p(65.7, 66.6);
    D::img(partPath("front")).to(*this, 500).p(center());
    D::img(partPath("shadow")).to(*_body, 50).p(_body->cw() / 2, 22);
    _steamPar = Tool::createParticle("zhengqi", *this, false).z(10000).p(center()).stopSystem();
}

void S_cottoncandy_machine::makeCottonCandy(DynamicNode* stick) {
    // Tests and locks in one step: a stick that arrives during a run is left untouched.
    if (!std::exchange(_canTouch, false)) {
        return;
    }
    createStickNode(stick ? stick->_tag : RD::number(2, 4));
    switchOn();
    // The drop place must be read before the stick is removed, and turned into the space of
    // `_body`, the sprite's parent.
    _stickNode->p(stick ? _body->convertToNodeSpace(stick->worldpoint()) : Point{60, 80});
    if (stick) {
        MivoTool::removeData(*stick);
        stick->remove();
    }
    makeCottonCandyProcess({86, 96});
}

void S_cottoncandy_machine::createStickNode(int stickTag) {
    _stickNode.remove();
    _stickTag = stickTag;
    _stickNode = D::img(fmt::format("parkadven/dynamic/stick/{}.png", stickTag)).to(*_body, 50);
}

void S_cottoncandy_machine::makeCottonCandyProcess(Point startPos) {
    // The last tag is passed as the one to leave out; it starts at 0, outside 134 to 136, so the
    // first run excludes none.
    const int candyTag = _lastRandomNum = N::randomExcept(kFirstCandy, kLastCandy, _lastRandomNum);
    soundEffect::playEffectsfx(kFlipSound);
    // The candy grows for 1.25 s, just as long as the four circles of 0.25 s and the 0.25 s leap
    // after them. The leap ends at -190 degrees, which cancels the candy's own 190, so it stands
    // upright.
    _stickNode->line({
        together({jumpTo(0.52, startPos, 50), rotateBy(0.52, 350)}),
        fn([this, candyTag] { growCandy(candyTag); }),
        A::cycle({moveOval(0.25, {60, 96}, 15, 8, false, 360)}, 4),
        fn([this] { switchOff(); }),
        together({rotateTo(0.25, -190), jumpBy(0.25, {40, 10}, 20)}),
        fn([this, candyTag] { makeFinish(candyTag); }),
    });
}

void S_cottoncandy_machine::growCandy(int candyTag) {
    soundEffect::playEffectsfx(kWorkSound);
    D::img(fmt::format("common/food/1/{}.png", candyTag))
        .to(*_stickNode, 50)
        .p(_stickNode->cw() / 3, _stickNode->ch() / 3)
        .rotate(190)
        .scale(0.1)
        .line({scaleTo(1.25, 0.7)});
}

void S_cottoncandy_machine::makeFinish(int candyTag) {
    soundEffect::playEffectsfx(kDoneSound);
    // Hidden but kept, as its place is still needed below; createStickNode removes it at the next
    // run.
    _stickNode->opacity(0).removeAllChildren();
    _canTouch = true;
    createCottonCandy(_stickNode->worldpoint() + Point{0, 20}, candyTag);
}

void S_cottoncandy_machine::createCottonCandy(Point pos, int candyTag) const {
    const Params params{{"tag", candyTag},
                        {"position", pos + Point{RD::number(-20, 20), 0}},
                        {"stickTag", _stickTag}};
    Movable& candy = MivoTool::loadDynamic("D_foodSpunSugar", params, MivoTool::mainLayer());
    addChangePar(candy);
    candy.z(300);
    candy.judgeDetectNodeWithCreate();
}

void S_cottoncandy_machine::addChangePar(Node& node) {
    soundEffect::playEffectsfx(kSparkleSound);
    for (const std::string_view effect : {"huanzhuang1", "shicaibianshen"}) {
        Tool::createParticle(effect, node).z(500).scale(0.6).p(node.center());
    }
}

void S_cottoncandy_machine::switchOn() {
    openSteamPar();
    workAction();
}

void S_cottoncandy_machine::workAction() {
    // The moves add up to -0.9 + 1.5 - 0.6 = 0, so whole passes do not drift.
    _workAct = cycle({moveBy(0.05, {-0.9, 0}), moveBy(0.05, {1.5, 0}), moveBy(0.05, {-0.6, 0})});
}

// The shake stops in mid-pass, so the machine would creep along the counter if left there.
void S_cottoncandy_machine::switchOff() {
    _workAct.stop();
    p(_position);
    closeSteamPar();
}

void S_cottoncandy_machine::openSteamPar() {
    // The flag keeps a steaming emitter from being reset.
    if (!std::exchange(_isSteamPar, true)) {
        _steamPar->resetSystem();
    }
}

void S_cottoncandy_machine::closeSteamPar() {
    if (std::exchange(_isSteamPar, false)) {
        _steamPar->stopSystem();
    }
}

}  // namespace daytrip::parkadven
