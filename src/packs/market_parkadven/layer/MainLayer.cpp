/*
 * Builds the adventure park's backdrop and starts its music. onRender runs the whole sequence:
 * world root and floor line, then ground, clouds, trees and islands, then the items, the interface
 * and the roles. Nearly all pictures go through scenery(), which hangs them on _bg at a given
 * depth; the constant tables hold their places. Depth, not the order of the calls, decides what
 * covers what, so a new piece needs a z that fits between its neighbours.
 */
#include "packs/market_parkadven/layer/MainLayer.h"

#include "host/Kit.h"
#include "packs/common/Sprays.h"

namespace daytrip::parkadven {
namespace {

constexpr double kWorldWidth = 6890;

// The points trace the floor line from left to right, but x does not rise throughout: it goes from
// 6505.12 back to 6489.46 and 6405.46 before the end. Code that reads them must not count on
// sorted x values.
constexpr Point kFloor[] = {
    {-0.92, 14.86},    {65.62, 142.80},   {987.81, 138.28},  {1022.41, 121.11}, {1335.58, 119.77},
    {1487.95, 229.63}, {1938.67, 230.27}, {1938.14, 133.30}, {2283.02, 132.35}, {2468.31, 133.55},
    {2472.72, 156.69}, {3125.04, 157.56}, {3154.34, 109.50}, {3654.28, 107.46}, {3650.96, 179.69},
    {3928.98, 179.69}, {4195.77, 182.12}, {4386.65, 182.14}, {4425.94, 217.86}, {5711.16, 207.07},
    {5790.69, 86.00},  {6505.12, 84.30},  {6489.46, 182.27}, {6405.46, 251.48}, {6538.29, 252.36},
    {6694.81, 19.53}};

// A row may leave out scale and z. Piece 1 thus gets scale 1 and z -99978, while piece 6 sets only
// its scale. The id names the picture and may repeat, as 7 does.
struct GroundPiece {
    int id;
    Point position;
    double scale = 1;
    double z = -99978;
};
constexpr GroundPiece kGround[] = {{1, {792.3, 31.8}},
                                   {2, {529, 200.5}},
                                   {3, {1549.6, 201.3}},
                                   {4, {2573.2, 171}},
                                   {5, {3546.1, 171.8}},
                                   {6, {4803, 78.6}, 1.4},
                                   {7, {4430.1, 260.8}, 1, -99980},
                                   {7, {5452.8, 260.8}, 1, -99980},
                                   {7, {6467.8, 260.8}, 1, -99980},
                                   {8, {6098.3, 153.4}, 1.25, -99969},
                                   {9, {6149.9, 66}, 1.25, -1187}};

// At 68 units a tile, the last one stands at 68 * 102 = 6936, just past the world's width of 6890.
constexpr int kWallTiles = 103;
constexpr int kDecorations = 53;
constexpr double kFirstDecorationX = 244.57;
constexpr double kLastDecorationX = 6745.02;
constexpr double kDecorationHeights[] = {364.96, 340, 358, 317.4, 352};
constexpr Point kClouds[] = {{1330, 528}, {3560, 520}, {5640, 525}};
constexpr Point kTrees[] = {{1097, 466}, {1590, 462}, {2560, 464},
                            {4400, 466}, {5700, 463}, {6545, 465}};
constexpr Point kIslands[] = {{4024, 497}, {5245, 497}};

}  // namespace

Main& mainLayer() {
    // A cast to a reference throws std::bad_cast if another kind of layer is running, so call this
    // only while this park is shown.
    return dynamic_cast<Main&>(MivoTool::mainLayer());
}

Main::Main() {
    _sceneId = 28;
}

// loadBgModule hangs its pictures on _bg, so _bg must exist by the time it runs.
void Main::onRender() {
    FairLayer::onRender();
    loadBgNode();
    loadBgModule();
    initData();
    loadUI();
    loadWhiteCover();
    roleDefaultPlace();
    loadMultipleMusic("music/bgm26122001.mp3", "effect/sfx26134006.mp3");
    test();
}

void Main::loadBgNode() {
    loadWorldRoot(*this, kWorldWidth);
    setFloorEdgePos();
}

void Main::setFloorEdgePos() {
    _poly.assign(std::begin(kFloor), std::end(kFloor));
}

void Main::loadBgModule() {
    loadGround();
    loadCloud();
    loadTree();
    loadIsland();
}

// The name is a path below parkadven/ without its extension. The sprite is returned so that
// callers can go on to scale, flip or anchor it.
Sprite& Main::scenery(std::string_view name, double z, Point position) {
    return D::img(fmt::format("parkadven/{}.png", name)).to(*_bg, z).p(position);
}

void Main::loadGround() {
    Tool::loadMask({8000, 380}, {137, 203, 217}, 255).to(*_bg, -99990).p(0, -1);
    Tool::loadMask({8000, 450}, {197, 246, 250}, 255).to(*_bg, -99999).p(0, 450);
    loadNightTiles(-99985, std::vector<double>(7, 200));
    // The sea has to exist before loadSprayTab, which hangs the sprays on it.
    loadSea();
    loadSprayTab();
    loadWall();
    loadDec();
    loadFloor();
    loadShdow();
}

void Main::loadSea() {
    _sea = Tool::loadMask({8000, 420}, {152, 243, 240}, 255).to(*_bg, -99992).p(0, 50);
}

void Main::loadSprayTab() {
    _sprayTab = loadSprays(*_sea, {"parkadven/background/spray.png", 100, 385, 410});
}

void Main::loadWall() {
    for (int i = 0; i < kWallTiles; ++i) {
        scenery("background/wall/1", -99980, {68 * i, 352});
    }
    scenery("static/rotatingplanet/fence/1", -99972, {4262.3, 295.6});
    scenery("static/rotatingplanet/fence/1", -99972, {5149.9, 296}).flipX(true);
    scenery("background/wall/4", -99970, {-25.6, 390});
    scenery("background/wall/4", -99970, {6739.1, 382}).flipX(true);
    scenery("background/wall/2", -99970, {3207, 311.4}).scale(1.39);
    scenery("background/bg/poster", -99970, {6679.6, 412.5});
}

void Main::loadDec() {
    for (int i = 0; i < kDecorations; ++i) {
        // Spreads 53 decorations evenly, about 125 units apart, with the first and last exactly on
        // the two limits. The 1.0 keeps the division in floating point; whole numbers would put
        // all but the last at the first place.
        const double x = std::lerp(kFirstDecorationX, kLastDecorationX, i / (kDecorations - 1.0));
        // The heights repeat after five, so decoration 5 is as high as decoration 0.
        const double y = kDecorationHeights[i % std::size(kDecorationHeights)];
        scenery(fmt::format("background/dec/{}", RD::number(2, 3)), -99980, {x, y});
    }
}

void Main::loadFloor() {
    for (const GroundPiece& piece : kGround) {
        scenery(fmt::format("background/ground/{}", piece.id), piece.z, piece.position)
            .scale(piece.scale);
    }
}

void Main::loadShdow() {
    scenery("static/rollercoaster/shadow", -99975, {3231.3, 187.4}).scale(1.4072);
}

void Main::loadCloud() {
    for (const Point place : kClouds) {
        Sprite& cloud = scenery("background/bg/cloud1", -99993, place);
        // The second half starts at the right edge of the first and is its child, so both sway as
        // one cloud.
        D::img("parkadven/background/bg/cloud2.png").to(cloud, 20).anchor(0, 0).p(cloud.cw(), 0);
        actionFn::waggleAction(cloud, {0, RD::number(10, 15)}, 2);
    }
}

void Main::loadTree() {
    // The counter rises before it is used, so the six places take pictures 1 to 6 in table order.
    // Another place needs a picture tree/7.
    for (int i = 0; const Point place : kTrees) {
        actionFn::breathAction(
            scenery(fmt::format("background/tree/{}", ++i), -99981, place).anchor(kFoot));
    }
}

void Main::loadIsland() {
    for (const Point place : kIslands) {
        scenery("background/bg/island", -99991, place);
    }
}

}  // namespace daytrip::parkadven
