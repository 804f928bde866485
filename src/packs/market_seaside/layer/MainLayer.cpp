/*
 * Builds the beach in world coordinates and keeps its sea moving. onRender sets up the music, the
 * world root with the floor outline and then the background, whose pictures mostly pass through
 * scenery. Three holder nodes drive the sea: loadSeaNode creates them and starts the endless
 * scaling, and loadSea then hangs the bands in them, so these two must run in that order. Whenever
 * the first holder has drawn back, flashTrace lights up the bands of the second as a fading trace.
 */
#include "packs/market_seaside/layer/MainLayer.h"

#include "host/Kit.h"
#include "packs/common/Sprays.h"

namespace daytrip::seaside {
namespace {

constexpr double kWorldWidth = 4460;
constexpr Point kLeftMiddle{0, 0.5};
constexpr Point kTopLeft{0, 1};

// Corners of the floor outline in world coordinates, listed in order along it, which
// setFloorEdgePos copies into _poly. Keep the order when editing, as it decides which corners are
// joined.
constexpr Point kFloor[] = {
    {174.79, 19},      {168.32, 126.63},  {422.22, 128.18},  {510.29, 20},      {1080.97, 20},
    {1133.89, 132.05}, {1290.38, 132.62}, {1466.23, 133.85}, {1513.98, 268.51}, {2184.31, 267.28},
    {2323.43, 19.55},  {2500.22, 21.25},  {2465.11, 274.91}, {2451.46, 433.18}, {2764.93, 431.63},
    {2927.32, 338.57}, {3046.18, 232.46}, {3221.36, 19}};

// In the position tables from here to kSurf, an entry's place in the list picks its picture. The
// loops count from 1, so the third entry of kGround shows bg/3, and inserting an entry shifts the
// pictures of those after it.
constexpr Point kGround[] = {{0, 0}, {1024, 0}, {2048, 0}, {3072, 0}, {4096, 0}};
constexpr Point kClouds[] = {{0, 470.9},      {1023.9, 476.7}, {2047.6, 403.6},
                             {3071.3, 462.1}, {4094.8, 479.8}, {3951.8, 581.4}};
constexpr Point kFarSea[] = {{796.4, 651.5}, {2248.2, 576.9}, {3123.8, 573.7}};
constexpr Point kShoreLine[] = {{2927.4, 558.3}, {3949.7, 557.9}, {4461.8, 558.1}};
constexpr Point kOpenSea[] = {{0, 559},      {1021.9, 559}, {2045.5, 559},
                              {3068.9, 559}, {4091.7, 559}, {4457.8, 559}};
constexpr Point kSurf[] = {{958.7, 509.9}, {1704.4, 514.6}, {2722.8, 477.8}};
constexpr Color kWetSand{251, 209, 127};

struct Gull {
    Point position;
    double rotation;
    int direction;
};
constexpr Gull kGulls[] = {{{2019.7, 623.1}, 0, 1},  {{2404.6, 614.5}, 45, -1},
                           {{3223.2, 675.2}, 45, 1}, {{3811.8, 638.9}, 0, -1},
                           {{4144.2, 630.5}, 0, 1},  {{4241.7, 687.3}, 0, -1}};

struct Plant {
    Point position;
    double z = 0;
    Point anchor = kFoot;
};
// The z orders a plant within the foreground holder, not in the world. Entries that leave it out
// take 0, and those without an anchor stand on kFoot.
constexpr Plant kForeground[] = {
    {{10, -20}},    {{75, -30}},  {{-30, 60}},     {{140, -36}},    {{337.7, -34}},
    {{40, -26}, 3}, {{205, -40}}, {{105, -24}, 2}, {{270, -30}, 1}, {{-208.3, 602.9}, 0, kTopLeft}};

Step swell(double scale) {
    return easing(Ease::SineOut, scaleTo(2, scale));
}

}  // namespace

// The cast is to a reference, so it throws std::bad_cast when the running main layer is not the
// seaside's.
Main& mainLayer() {
    return dynamic_cast<Main&>(MivoTool::mainLayer());
}

Main::Main() {
    _sceneId = 31;
}

void Main::onRender() {
    ParkLayer::onRender();
    loadMultipleMusic();
    loadBgNode();
    loadBgModule();
    initData();
    loadUI();
    test();
    loadWhiteCover();
    roleDefaultPlace();
}

void Main::loadMultipleMusic() {
    _musicTable = sound::playMultipleMusic({"music/bgm26125001.mp3"});
    // Needs at least one entry in the returned table, as the index is not checked.
    sound::voiceFadeTo(_musicTable[0], 1, 0);
}

void Main::loadBgNode() {
    loadWorldRoot(loadEmptyNode(), kWorldWidth);
    setFloorEdgePos();
}

void Main::setFloorEdgePos() {
    _poly.assign(std::begin(kFloor), std::end(kFloor));
}

void Main::loadBgModule() {
    loadWall();
    loadProspect();
    loadSeaNode();
    loadSea();
    loadSprayTab();
}

Sprite& Main::scenery(std::string_view name, double z, Point position, Point anchor) {
    return D::img(fmt::format("seaside/background/{}.png", name))
        .to(*_bg, z)
        .anchor(anchor)
        .p(position);
}

void Main::loadWall() {
    for (int i = 0; const Point place : kGround) {
        scenery(fmt::format("bg/{}", ++i), -9998, place, {0, 0});
    }
    for (int i = 0; const Point place : kClouds) {
        scenery(fmt::format("cloud/{}", ++i), -99999, place, kLeftMiddle);
    }
    Tool::loadMask({kWorldWidth, 200}, {189, 255, 225}, 255).to(*_bg, -99999).p(0, 520);
    loadSilhouette();
    // The parentheses matter: they make six entries of 559, the height of the open sea, while
    // braces would make a list of just 6 and 559.
    loadNightTiles(-99989, std::vector<double>(6, 559));
    loadNightMask();
}

void Main::loadSilhouette() {
    for (const Gull& gull : kGulls) {
        // Drawn once per gull and used both ways, so each returns to its start. Direction 1 drifts
        // 30 to 50 to the left and 1 down first; direction -1 mirrors both.
        const Point glide = Point{-RD::number(30, 50), -1} * gull.direction;
        scenery("prospect/silhouette", -9899, gull.position)
            .rotate(gull.rotation)
            .cycle({
                together({swell(1.2), easing(Ease::SineOut, moveBy(2, glide))}),
                together({swell(1), easing(Ease::SineOut, moveBy(2, -glide))}),
            });
    }
}

void Main::loadProspect() {
    Node& foreground = Tool::loadMask({100, 100}, kBlack, 0).to(*_bg, 0);
    for (int i = 0; const Plant& plant : kForeground) {
        // scenery adds the piece to _bg, and the call to `to` below then moves it into the
        // foreground holder with its own z.
        Sprite& piece = scenery(fmt::format("prospect/{}", ++i), 0, plant.position, plant.anchor);
        // Gives a value from 2 to 3, drawn anew for each plant so that they do not all sway alike.
        actionFn::breathAction(piece.to(foreground, plant.z), RD::number(20, 30) / 10.0);
    }
    scenery("prospect/shadow", -8900, {702.8, 237.6}).scale(1.4);
    scenery("prospect/shadow1", -8900, {2372.9, 176.6});
    scenery("prospect/tree", -8900, {370.2, 544.8});
    scenery("prospect/tree2", -8900, {1209.7, 552.9});
    scenery("prospect/tree1", -2, {42.9, 208});
    // The turns of 5, -10 and 5 add up to zero, so the beam does not creep round as the cycle
    // repeats.
    scenery("prospect/light", -1, {-113, 806.1}, kTopLeft)
        .cycle({rotateBy(4, 5), rotateBy(8, -10), rotateBy(4, 5)});
    scenery("prospect/decorate1", -8900, {4490.2, 499.3});
    scenery("sea/sandy", -9900, {3489.2, 172.3});
    scenery("sea/seabed", -9901, {4090.4, 133.2});
    D::img("seaside/static/chair/3_shadow.png").to(*_bg, -9901).p(2423.2, 312.2);
}

// Scaling a holder draws all its bands towards one point of the beach and back.
Node& Main::loadWaveHolder(double z) {
    // The anchor sits at (1500, 20) and stays put while the holder scales. At 0.97 a band at x 0
    // therefore moves 45 to the right, and one at height 559 sinks by about 16.
    return U::loadNodeMask({{200, 50}, {255, 255, 0}, 0}).to(*_bg, z).anchor(kFoot).p(1500, 20);
}

void Main::loadSeaNode() {
    _seaNode = loadWaveHolder(-9990);
    _seaNode1 = loadWaveHolder(-9993);
    // One wave lasts 4.1 seconds: 2 drawing back, 2 returning and a short rest. The trace starts
    // at the turning point, when the water has left the most sand bare.
    _seaNode->cycle({swell(0.97), fn([this] { flashTrace(); }), swell(1), delay(0.1)});
    loadSeaNode2();
}

void Main::loadSeaNode2() {
    _seaNode2 = loadWaveHolder(-9600);
    // Also 4.1 seconds long, so it keeps time with the first holder, but it shrinks by 0.015
    // instead of 0.03 and so moves half as far.
    _seaNode2->cycle({swell(0.985), swell(1), delay(0.1)});
}

// The wet sand that a wave leaves behind.
void Main::flashTrace() {
    // Starts at the scale the first holder has just reached and spreads for 4 seconds, which ends
    // before the next wave calls this again.
    _seaNode1->stopAllActions().scale(0.97).line({easing(Ease::SineOut, scaleTo(4, 0.995))});
    for (Node* trace : _seaNode1->getChildren()) {
        // The bands must be made opaque and shown again, because the previous run left them faded
        // out and hidden.
        trace->opacity(255).show().line({fadeOut(2), hideSelf()});
    }
}

void Main::loadSea() {
    for (int i = 0; const Point place : kFarSea) {
        scenery(fmt::format("sea/{}", ++i), -9999, place, kLeftMiddle);
    }
    for (int i = 0; const Point place : kOpenSea) {
        const std::string name = fmt::format("sea/1/{}", ++i);
        // Each open sea picture is used three times: here in the moving holder, next as a still
        // copy further back that stays when the moving one shifts, and last as a faint veil in the
        // third holder.
        Tool::resetParent(scenery(name, -9990, place, kTopLeft), *_seaNode);
        scenery(name, -9999, place, kTopLeft);
        Sprite& veil = scenery(name, -9700, place, kTopLeft).opacity(60);
        // The bands overlap a little, which in the see-through copy would show as a line.
        if (i < std::ssize(kOpenSea) && veil.cw() > 0) {
            // The counter has already moved on, so kOpenSea[i] is the next band. The first veil is
            // squeezed to 1021.9 - 0 = 1021.9 wide and ends where the second begins. The last has
            // no neighbour and keeps its width, and the width test avoids a division by zero.
            veil.scaleX((kOpenSea[i].x - place.x) / veil.cw());
        }
        Tool::resetParent(veil, *_seaNode2);
    }
    for (int i = 0; const Point place : kShoreLine) {
        scenery(fmt::format("sea/2/{}", ++i), -9000, place, {1, 1});
    }
    for (int i = 0; const Point place : kSurf) {
        const std::string name = fmt::format("sea/3/{}", ++i);
        Tool::resetParent(scenery(name, -9600, place, kTopLeft), *_seaNode);
        // Starts hidden and transparent, so no wet sand shows before the first flashTrace.
        Tool::resetParent(scenery(name, -9999, place, kTopLeft).color(kWetSand).opacity(0).hide(),
                          *_seaNode1);
        Tool::resetParent(scenery(name, -9600, place, kTopLeft), *_seaNode2);
    }
}

void Main::loadSprayTab() {
    _sprayTab = loadSprays(*_bg, {"seaside/background/spray.png", -8999, 525, 550});
}

}  // namespace daytrip::seaside
