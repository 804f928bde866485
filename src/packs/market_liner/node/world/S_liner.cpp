/*
 * Builds the ship and joins it to the scene. Its pictures are split between the node and companion
 * layers, which are siblings and do not move with it, so on stronger devices an update copies its
 * position to them and redraws the ropes. Loading reads the quay's layer, so the quay must be
 * loaded first. For a voyage, setIsMove raises the main layer's flag and changes the ship's
 * parent, then startMove sets sound, scrolling and foam going until stopMove ends them. Ropes must
 * be made by loadRopeTb before setRopeType can throw them.
 */
#include "packs/market_liner/node/world/S_liner.h"

#include "engine/scene/TiledSprite.h"
#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/world/S_land.h"

namespace daytrip::liner {
namespace {
constexpr int kSlot = 9999;
constexpr Size kSize{5000, 800};
constexpr double kHullX[] = {0, 865, 1744, 2623, 3502, 4382};
const Polygon kDeck{{156, 185},        {200.22, 254},     {350, 254},        {405.53, 444.5},
                    {440, 557.29},     {522.99, 554.61},  {489.73, 445.64},  {750, 444.52},
                    {750, 398},        {1360.18, 394.79}, {1400.47, 440},    {1579.58, 440},
                    {1631.99, 425.56}, {1729.72, 428.52}, {1730, 528.2},     {2918.86, 522.97},
                    {3085.31, 335.83}, {3312.76, 284.1},  {3354.58, 318.41}, {3354.17, 487.67},
                    {3522.45, 490.4},  {3527.42, 375.98}, {3671.19, 376.82}, {3682.48, 493.99},
                    {4242.03, 553.01}, {4759, 425},       {4685.87, 185}};
/// The line through the water between the quay and the stern.
constexpr Point kSternNear{-79.7, 116.2};
constexpr Point kSternFar{134.6, 386.3};
constexpr std::string_view kColumn = "liner/1/static/column/1.png";
constexpr Frames kWake1{.prefix = "liner/1/static/liner/move1/1000", .count = 8, .seconds = 0.1};
constexpr Frames kWake2{.prefix = "liner/1/static/liner/move2/1000", .count = 8, .seconds = 0.1};
constexpr SoundId kSettingOffSound{26151004};

SoundHandle playSeaAt(Point point) {
    const SoundHandle handle = soundEffect::playEffectsfx(S_liner::kSeaSound);
    Tool::setEffect(handle, point, V::w_2(), V::w_2() + 100);
    // With V::w_2() at 600 and the root node at x -400, the centre is 1000 / MARKET_BG_SCALE2, so
    // it moves right as the root is shifted left.
    sound::setSoundAreaCenter({(V::w_2() - MivoTool::rootNode().px()) / MARKET_BG_SCALE2, 0});
    return handle;
}
}  // namespace

S_liner::S_liner(const Params& params) : BasePlaceNode(params, kSlot) {}

void S_liner::onRender() {
    BasePlaceNode::onRender();
    mainLayer()._liner = this;
}

void S_liner::loadOther() {
    // The companion layers copy this size when they are made, and the loaders after them draw into
    // those layers, so size, layers and pictures must come in this order.
    contentSize(kSize);
    loadUpDownNode();
    loadBg();
    loadSpray();
    loadColoumn();
    loadUpMask();
    loadFence();
    playEffect();
}

void S_liner::initData() {
    linerFloatAct();
    // A ship that is loaded while the voyage is already on joins it here, since setIsMove is not
    // called again for it.
    if (mainLayer().getLinerIsMove()) {
        startMove(true);
    }
}

const Polygon& S_liner::getFloorEdgePos() const {
    return kDeck;
}

bool S_liner::judgeInLiner(const Node* node) const {
    if (!node || !node->isAlive()) {
        return false;
    }
    const Point at = convertToNodeSpace(node->worldpoint());
    // A point right of x 130 and above y 380, such as {300, 400}, is aboard whatever the line
    // says. Any other is judged by its side of the line. A null or dead node was turned away
    // above.
    return (at.x > 130 && at.y > 380) || Tool::judgeLineDir(kSternNear, kSternFar, at) > 0;
}

void S_liner::loadUpDownNode() {
    _upNode = loadCompanionLayer(101);
    _downNode = loadCompanionLayer(mainLayer()._landShowZor - 1);
    _showNode = loadCompanionLayer(mainLayer()._linerShowZor);
    if (!IS_LOW_DEVICE()) {
        openLinerUpdate();
    }
}

void S_liner::openLinerUpdate() {
    onUpdate([this](double) {
        _upNode->p(point());
        _downNode->p(point());
        _showNode->p(point());
        // This comes after the layers have moved, because the second rope is packed and drawn on
        // `_showNode`.
        updateRopes();
    });
}

void S_liner::loadBg() {
    for (int number = 1; double x : kHullX) {
        // The first hull piece alone goes on the layer that draws behind what stands on the quay.
        // The number is raised later, in the path, so this test still sees 1 for that piece.
        Node& layer = number == 1 ? *_showNode : *this;
        D::img(fmt::format("liner/1/static/liner/{}.png", number++))
            .to(layer, -9999)
            .anchor(0, 0)
            .p(x, -20);
    }
    D::img("liner/1/static/liner/mask/0.png").to(*this, -9999).anchor(0, 0).p(361.2, 204.2);
}

void S_liner::loadSpray() {
    const auto wake = [this](const Frames& frames) -> Sprite& {
        // The prefix ends in 1000, so the sprite starts on the picture 10001.png, the first of its
        // frames. Depth -99998 keeps the foam below the hull pieces on this node, which lie at
        // -9999.
        return D::img(fmt::format("{}1.png", frames.prefix)).to(*this, -99998).flipX(true).scale(2);
    };
    _spray1 = wake(kWake1).p(200, 370).hide();
    _spray2 = wake(kWake2).p(150, 350).hide();
}

void S_liner::loadColoumn() {
    // This column hangs on the quay's layer, so it stays put while the ship floats; the other one
    // moves with the ship.
    Node& quay = *mainLayer()._land->_showNode;
    D::img("liner/1/static/rope/column1.png").to(quay, _landColumnUpZ).p(866.4, 443);
    D::img("liner/1/static/rope/column2.png").to(*_showNode, _linerdColumnUpZ).p(302.1, 491.7);
}

void S_liner::loadUpMask() {
    U::loadSpriteTile("liner/1/static/liner/mask/1.png", {2700, 255 / 2.0})
        .to(*this, 9999)
        .anchor(0, 0)
        .p(848, 849);
    D::img("liner/1/static/liner/mask/2.png").to(*this, 9999).p(3673.2, 906.8);
    D::img(kColumn).to(*this, -4200).anchor(kFoot).p(3247, 420);
    D::img(kColumn).to(*this, -8999).p(2648, 777);
    D::img(kColumn).to(*this, -8999).p(2648, 777);
}

void S_liner::loadFence() {
    D::img("liner/1/static/liner/fence/1.png").to(*_upNode, 9999).p(313, 226);
    D::img("liner/1/static/liner/fence/2.png").to(*this, _linerdColumnDownZ).p(147.9, 343.5);
}

void S_liner::linerFloatAct() {
    // The second move undoes the first, so the ship is back in place after every 4 seconds and
    // does not creep away.
    if (!IS_LOW_DEVICE()) {
        cycle({easing(Ease::SineInOut, moveBy(2, {-3, -5})),
               easing(Ease::SineInOut, moveBy(2, {3, 5}))});
    }
}

void S_liner::playEffect() {
    // Without this a second call would overwrite the handles of sounds that still play, and they
    // could no longer be stopped.
    stopEffect();
    _potSound1 = playSeaAt({600, 100});
    _potSound2 = playSeaAt({5000, 100});
}

void S_liner::stopEffect() {
    _potSound1 = sound::stopSound(_potSound1);
    _potSound2 = sound::stopSound(_potSound2);
}

// The voyage

void S_liner::setIsMove(bool isMove) {
    if (!isMove) {
        stopMove();
        return;
    }
    mainLayer().setLinerIsMove(true);
    changeParent(MivoTool::rootNode(), mainLayer()._linerShowZor);
    startMove();
}

void S_liner::startMove(bool direct) {
    Main& layer = mainLayer();
    startMoveEffect();
    layer.setBgMoveLimitX(true);
    layer.startLinerMove(direct);
    // The foam is shown on floor 1 alone. Clearing the actions first keeps a repeated start from
    // running two picture cycles on one sprite.
    if (layer._nowIndex == 1) {
        _spray1->stopAllActions().show().cycle({image(kWake1)});
        _spray2->stopAllActions().show().cycle({image(kWake2)});
    }
}

void S_liner::stopMove() {
    stopMoveEffect();
    mainLayer().stopLinerMove();
    _spray1->stopAllActions().hide();
    _spray2->stopAllActions().hide();
}

void S_liner::startMoveEffect() {
    soundEffect::playEffectsfx(kSettingOffSound);
    _moveEfffect = soundEffect::playEffectsfx(kEngineSound);
}

void S_liner::stopMoveEffect() {
    _moveEfffect = sound::stopSound(_moveEfffect);
}

// The mooring ropes

std::vector<RopeConfig> S_liner::getRopeConfig() {
    Main& layer = mainLayer();
    // The nodes named here must exist when this is called: the background, the quay's layer and
    // `_showNode`. The first rope's line lies at -3241, one below the fence picture at -3240 on
    // the same parent, so the fence covers it where they cross.
    return {
        {.tie = {layer._bg, {500, 180}, layer._landMaskZor, 0},
         .pack = {this, {236, 351}, _linerdColumnDownZ, 20},
         .shipEnd = {210, 380},
         .lineParent = this,
         .lineZ = _linerdColumnDownZ - 1},
        {.tie = {layer._land->_showNode, {898, 417}, _landColumnUpZ, 0},
         .pack = {_showNode, {326, 481}, _linerdColumnUpZ, 20},
         .shipEnd = {300, 490},
         .lineParent = _showNode,
         .lineZ = _linerdColumnUpZ},
    };
}

void S_liner::loadRopeTb(RopeType type) {
    _ropeTb.clear();
    for (const RopeConfig& config : getRopeConfig()) {
        auto& mooring = make<rope>(config, type);
        mooring.to(*this).render();
        _ropeTb.emplace_back(mooring);
    }
}

void S_liner::setRopeType(RopeType type) {
    openRopeUpdate();
    for (const auto& mooring : _ropeTb) {
        // Each rope reports the end of its throw, but only the last in the list ends the
        // redrawing, so that one must not finish before the others.
        mooring->setRopeType(type, [this, isLast = mooring == _ropeTb.back()] {
            if (isLast) {
                closeRopeUpdate();
            }
        });
    }
}

void S_liner::updateRopes() {
    for (const auto& mooring : _ropeTb) {
        mooring->updateEvent();
    }
}

// On weak devices the ship lies still, so the ropes are redrawn only while they are thrown.
void S_liner::openRopeUpdate() {
    // On stronger devices the ship's own update redraws the ropes all the time, so this and
    // closeRopeUpdate do nothing there.
    if (IS_LOW_DEVICE()) {
        _showNode->onUpdate([this](double) { updateRopes(); });
    }
}

void S_liner::closeRopeUpdate() {
    if (IS_LOW_DEVICE()) {
        _showNode->stopUpdate();
    }
}

}  // namespace daytrip::liner
