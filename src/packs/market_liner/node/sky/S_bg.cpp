/*
 * Builds the backdrop of sea and sky: loadOther creates the layers first, then fills them with
 * rows of clouds, scenery and ships, the water, the sprays and the weather. Pictures that pass by
 * are kept in chains or lists, which the update started at the end of loadOther moves. Nodes that
 * change with the time of day go to insertBgNode with their tints or overlays, so that one pass
 * over that list can restyle them. The first look, and the speed if the ship is sailing, are set
 * shortly after the scene has been entered.
 */
#include "packs/market_liner/node/sky/S_bg.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/TiledSprite.h"
#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/sky/Bg_Weather.h"
#include "packs/market_liner/node/sky/Bg_moon.h"
#include "packs/market_liner/node/sky/Bg_sun.h"
#include "packs/market_liner/node/sky/StarBlock.h"

namespace daytrip::liner {
namespace {
constexpr double kHorizon = 700;
// The height equals the horizon, so a far layer anchored at its top middle keeps y 700 in place at
// any scale.
constexpr Size kLayerSize{8000, kHorizon};
constexpr Point kSkyBodyPosition{1650, 750};
constexpr int kStarBlocks = 15;
constexpr int kClouds = 11;

constexpr Tints kCloudTints{{238, 255, 245}, {255, 199, 143}, {18, 53, 158}};
constexpr Tints kMountainTints{{156, 235, 234}, {241, 134, 47}, {27, 53, 110}};
constexpr Tints kNearSeaTints{{111, 210, 252}, {255, 205, 118}, {25, 120, 193}};
constexpr Tints kSprayTints{{238, 255, 245}, {255, 160, 50}, {100, 150, 158}};

struct Piece {
    int id;
    double gap;
    double z;
};
constexpr int kMountains = 3;
constexpr Piece kScenery[] = {{3, 400, 1}, {5, 350, 2}, {3, 280, 3}, {5, 300, 4}, {3, 320, 5},
                              {3, 260, 6}, {5, 380, 1}, {3, 400, 1}, {5, 260, 1}};
constexpr Piece kShips[] = {{7, 400, 1}, {6, 350, 2}, {7, 280, 3}, {6, 300, 4},
                            {7, 320, 5}, {6, 260, 6}, {6, 380, 1}, {7, 400, 1},
                            {6, 260, 1}, {7, 300, 1}, {6, 260, 1}};

constexpr Point kWaveGroups[] = {{365.2, 420.7}, {4365.2, 481.7}, {7365.2, 451.7}};
constexpr Point kWaveFollowers[] = {{1482.5, 120.2}, {2482, 120.6}, {3147.3, 120.3}};
constexpr Point kSprayRows[] = {{0, 0}, {-100, 100}, {-300, 250}};
constexpr int kSpraysInRow = 45;
constexpr double kHighSprays[] = {300,  700,  1100, 1500, 1900, 2300, 2700, 3100, 3500, 3850, 4300,
                                  4700, 5100, 5500, 5900, 6300, 6700, 7300, 7700, 8300, 8700};

// x runs from 100 in steps of 200, except that index 19 gives 3850 in place of 3900. Whole numbers
// compare exactly here: 300 (index 1) is found in kHighSprays and gets y 410, while 500 (index 2)
// gets 385.
Point sprayBase(int index) {
    const double x = index == 19 ? 3850 : 100 + 200 * index;
    return {x, std::ranges::count(kHighSprays, x) > 0 ? 410 : 385};
}

std::string viewStem(int id) {
    return fmt::format("liner/bg/view/{}", id);
}

// The two moves cancel out, so a node rocks about its place without creeping away however long the
// cycle runs.
void bob(Node& node) {
    node.cycle(
        {easing(Ease::SineInOut, moveBy(1, {-3, 3})), easing(Ease::SineInOut, moveBy(1, {3, -3}))});
}

Point getDecPos(Point from) {
    Point target = from + Point{N::random(-2000, 2000), N::random(-5, 5)};
    Tool::limitNodePos(target, 400, 5000, 450, 550);
    return target;
}

// Each swim ends by starting the next one from wherever the creature has got to, within the same
// bounds that loadDec uses for its first place.
void decMoveEvent(Node& creature) {
    const Point target = getDecPos(creature.point());
    const double distance = PT::distance(creature.point(), target);
    creature.flipX(target.x > creature.px());
    creature.line({sinTo(0.025 * distance, target, 0.1, distance / 10),
                   fn([creature = ref(creature)] { decMoveEvent(*creature); })});
}
}  // namespace

Bg::Bg(const Params& params) : StaticNode(params) {
    _ignoreDetect = true;
    _anchor = {0, 0};
}

// The order matters. The layers must exist before anything is attached to them, and both they and
// the scale formula before setNodeSize. The update comes last because scroll needs chains that are
// already filled. The starting height of -150 lies within the range of the drift and gives the far
// layers a scale of 1.05.
void Bg::loadOther() {
    contentSize({V::w() * 10, V::h() + 300}).p(0, -150);
    loadNode();
    getFormulaAB();
    loadSun();
    loadMoon();
    loadSky();
    loadStar();
    loadCloud();
    loadView();
    loadShip();
    loadSea();
    loadIsland();
    loadSprayTab();
    loadWeather();
    setNodeSize(py());
    loadUpdateMove();
}

void Bg::onEnterTransitionFinish() {
    // The handle is kept so that toDay or toNight, if called within this delay, can cancel the
    // first look instead of being overruled by it.
    _timeAct = plan([this] { initTimeType(); }, 0.2);
    const auto resumeVoyage = [this] {
        if (mainLayer().getLinerIsMove()) {
            startMove(true);
        }
    };
    plan(resumeVoyage, 0.2);
}

void Bg::loadNode() {
    // The far layers scale about the middle of the horizon.
    const auto farLayer = [this](double depth) -> Node& {
        Node& layer = U::loadNode(kLayerSize).to(*this, depth);
        Tool::changeAnchorP(layer, {0.5, 1});
        return layer;
    };
    _skyNode = U::loadNode().to(*this, 0);
    _cloudNode = farLayer(2);
    // Starts invisible and passes its opacity on to the blocks; changeTimeType fades it in at
    // night, and StarBlock rests while it is at 0.
    _starNode = farLayer(0).opacity(0).cascadeOpacity(true);
    _viewNode = farLayer(3);
    _shipNode = farLayer(103);
    _soraytNode = U::loadNode().to(*this, 101);
}

void Bg::loadSun() {
    _sun = MivoTool::build<Bg_sun>(*this, {{"position", kSkyBodyPosition}, {"z", 10}});
}

void Bg::loadMoon() {
    _moon = MivoTool::build<Bg_moon>(*this, {{"position", kSkyBodyPosition}, {"z", 10}});
}

void Bg::sunMoonShow() {
    _sun->showEvent();
    _moon->showEvent();
}

void Bg::sunMoonHide() {
    _sun->hideEvent();
    _moon->hideEvent();
}

// Loads stem_1 as the night picture and stem_2 as the dusk picture, in the order of the fields of
// Overlays. Both become children of the day picture, so they share its place and scale, and both
// start transparent so that the day shows. A tiled day picture needs overlays tiled to the same
// size, or they would not cover it.
Overlays Bg::loadOverlays(Sprite& day, std::string_view stem) {
    const auto overlay = [&](int number) -> Node& {
        const std::string path = fmt::format("{}_{}.png", stem, number);
        Sprite& picture =
            day.as<TiledSprite>() ? U::loadSpriteTile(path, day.contentSize()) : D::img(path);
        return picture.to(day).anchor(0, 0).opacity(0);
    };
    const Overlays overlays{overlay(1), overlay(2)};
    insertBgNode(day, overlays);
    return overlays;
}

Sprite& Bg::extend(Chain& chain, Sprite& picture, double gap) {
    // Read before the push, while back() is still the previous link. With that one at -200 and 300
    // wide, a gap of 400 puts the new picture at 500. The gap is stored as well, because scroll
    // uses it again when the picture comes round.
    const double x = chain.empty() ? -200 : chain.back().node->px() + chain.back().node->cw() + gap;
    chain.push_back({picture, gap});
    return picture.p(x, kHorizon);
}

void Bg::loadSky() {
    Sprite& sky = U::loadSpriteTile("liner/bg/sky/1.png", kLayerSize);
    loadOverlays(sky.to(*_skyNode).anchor(0, 0).scaleY(3), "liner/bg/sky/1");
}

void Bg::loadStar() {
    for (int index = 0; index < kStarBlocks; ++index) {
        make<StarBlock>().to(*_starNode).p(StarBlock::kSide * index, kHorizon).render();
    }
}

void Bg::loadCloud() {
    for (int index = 0; index < kClouds; ++index) {
        Sprite& cloud = D::img("liner/bg/cloud/1.png").to(*_cloudNode).anchor(kFoot).opacity(240);
        insertBgNode(extend(_cloudTb, cloud, 0), kCloudTints);
    }
}

void Bg::loadView() {
    for (const auto& [id, gap, depth] : kScenery) {
        Sprite& piece = extend(_viewTb, D::img(viewStem(id) + ".png").to(*_viewNode, depth), gap);
        // This id is one white picture coloured by tints; the others have drawn pictures for dusk
        // and night.
        if (id == kMountains) {
            insertBgNode(piece.anchor(0.5, 0.05), kMountainTints);
        } else {
            loadOverlays(piece.anchor(0.5, 0.2), viewStem(id));
        }
    }
}

void Bg::loadShip() {
    // Higher on the water means farther away and so smaller: a ship at 650 has scale 0.75, one at
    // 700 has 0.5.
    const Tool::Formula scaleAt = Tool::getFormulaAB({600, 1}, {720, 0.4});
    for (const auto& [id, gap, depth] : kShips) {
        Sprite& ship = extend(_shipTb, D::img(viewStem(id) + ".png").to(*_shipNode, depth), gap);
        const double y = N::random(650, 700);
        loadOverlays(ship.py(y).anchor(0.5, 0.2).scale(scaleAt.at(y)), viewStem(id));
        bob(ship);
    }
}

void Bg::loadSea() {
    // 1000 high from y -300, the sea ends at 700, exactly on the horizon.
    Sprite& sea = U::loadSpriteTile("liner/bg/sea/1.png", {8000, 1000});
    // Kept because seaMaskEvent reads the opacity of these overlays.
    _sea = loadOverlays(sea.to(*this, 99).anchor(0, 0).p(0, -300), "liner/bg/sea/1");
}

void Bg::loadIsland() {
    Sprite& island = D::img(viewStem(1) + ".png").to(*this, 120).p(54, 540.2);
    loadOverlays(island, viewStem(1));
    mainLayer().addToLandTb(island);

    Sprite& nearSea = D::img("liner/bg/sea/2.png").to(*this, 100).p(450, 533);
    insertBgNode(nearSea, kNearSeaTints);
    insertBgNode(D::img("liner/bg/sea/3.png").to(nearSea).p(1485.4, 168.2), kNearSeaTints);
    mainLayer().addToLandTb(nearSea);
}

void Bg::loadSprayTab() {
    // Both lists then stay empty, which scrollAround accepts.
    if (IS_LOW_DEVICE()) {
        return;
    }
    for (Point pos : kWaveGroups) {
        loadWave(pos);
    }
    for (Point shift : kSprayRows) {
        for (int index = 0; index < kSpraysInRow; ++index) {
            loadSpray(sprayBase(index) + shift);
        }
    }
}

void Bg::loadWave(Point pos) {
    Sprite& group = D::img("liner/bg/sea/wave/1.png").to(*_soraytNode, 8999).anchor(0, 0).p(pos);
    group.opacity(70).cascadeOpacity(true);
    // The group itself is picture 1, so its followers are 2 to 4. As children they move and fade
    // with it, and only the group has to be scrolled.
    for (int number = 2; Point at : kWaveFollowers) {
        D::img(fmt::format("liner/bg/sea/wave/{}.png", number++)).to(group).p(at);
    }
    bob(group);
    _waveTb.emplace_back(group);
}

void Bg::loadSpray(Point pos) {
    Sprite& spray = D::img("liner/bg/sea/spray.png").to(*_soraytNode, 8999).p(pos);
    insertBgNode(spray.scale(1.5).opacity(200), kSprayTints);
    const int moveY = N::random(-17, 17);
    const double devScale = N::random(-2, 2) / 10.0;
    spray.cycle({scaleTo(5, 1.5 + devScale), scaleTo(5, 1.5 - devScale)});
    // Both moves go left and only their heights cancel, so a spray drifts 20 units a second even
    // when the ship lies still.
    spray.cycle({moveBy(10, {-200, moveY}), moveBy(10, {-200, -moveY})});
    _sprayTab.emplace_back(spray);
}

void Bg::loadWeather() {
    _weather = make<Bg_Weather>(*this);
    _weather->to(*this, 9999).render();
}

void Bg::loadDec() {
    // A drawn number leaves the list, so four calls show four different creatures before the list
    // is refilled.
    if (_decTab.empty()) {
        _decTab = {1, 2, 3, 4};
    }
    const int number = T::random(_decTab);
    T::removeOrder(_decTab, number);
    _randomDec = D::img(fmt::format("bg/dec/{}.png", number))
                     .to(*this, 999)
                     .anchor(kFoot)
                     .p({N::random(400, 5000), N::random(450, 550)});
    decMoveEvent(*_randomDec);
}

// Paints the node from the canvas's lower left corner, so `size` has to cover it. The node is
// taken away for good, and the canvas may go only after its picture has been handed to the new
// sprite.
Sprite& Bg::creatWave(Node& node, std::optional<Point> pos, double zor, Size size) {
    Canvas& canvas = make<Canvas>(size).to(*this, 98).anchor(0, 0);
    canvas.paint(node.p(0, 0));
    node.remove();
    Sprite& picture = make<Sprite>().setPicture(canvas.picture());
    canvas.remove();
    return picture.to(*this, zor).anchor(0, 0).flipY(true).p(pos.value_or(Point{0, 80}));
}

}  // namespace daytrip::liner
