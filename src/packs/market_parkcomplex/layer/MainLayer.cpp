/*
 * Builds the park's backdrop from lists of pictures and flat colour fills. The fills and scenery
 * hang on _bg, so onRender sets up the world root before the backdrop, and goes on to the data,
 * the UI and the roles after it. The z values decide which picture covers which. The music waits
 * for gameStart.
 */
#include "packs/market_parkcomplex/layer/MainLayer.h"

#include "engine/render/Picture.h"
#include "host/Kit.h"
#include "packs/common/Sprays.h"
#include "packs/market_parkcomplex/layer/Snow.h"

namespace daytrip::parkcomplex {
namespace {

constexpr double kWorldWidth = 7000;
constexpr double kFillWidth = 8000;
// The sea fill starts at 120 and is 440 high, so it ends here, and the sky is painted only from
// this height up. Change them together.
constexpr double kSeaTop = 560;
// The upper edge of the ground fill, which starts at -1 and is 400 high; the sea is painted only
// above it.
constexpr double kGroundTop = 399;
constexpr Point kCorner{0, 0};
// At 72 apart from x 1800, the last tile stands at 5832.
constexpr int kWallTiles = 57;

// Corners of the floor polygon in order, starting and ending at height 0. Two corners at almost
// the same x make a steep step, as at 4481.8, where the edge rises from 298 to 374.65.
constexpr Point kFloorEdge[] = {
    {-44.85, 0},       {17.49, 46.52},    {681.52, 45.65},   {743.68, 151.73},  {1083.7, 151.85},
    {1258.9, 284.81},  {2655.0, 287.22},  {2762.87, 128.61}, {3006.47, 15.16},  {3104.24, 11.37},
    {3275.1, 41.97},   {3634.33, 42},     {3657.42, 297.02}, {4267.06, 297.51}, {4481.89, 298.02},
    {4481.82, 374.65}, {5205.59, 374.69}, {5254.42, 266.34}, {5585.06, 274.92}, {5639.89, 370.24},
    {5877.18, 336.65}, {6067.45, 418.01}, {6466.89, 427.93}, {6808.08, 361.17}, {6911.12, 0}};

constexpr Point kClouds[] = {{1130, 600}, {1760, 615}, {2480, 590}, {3420, 612}, {3960, 596},
                             {4420, 615}, {5330, 585}, {5820, 610}, {6880, 557}};

// The scale is read for kFloor alone; the loops over the shop and the trees ignore it.
struct Piece {
    std::string_view name;
    double z;
    Point position;
    Point scale{1, 1};
};

/// These floor pictures lie side by side and pave the whole world.
constexpr int kPaving[] = {1, 2, 6, 7, 8, 9, 10};
// Seven slabs of this width reach 7168, just past the world's 7000.
constexpr double kPavingWidth = 1024;

// These lists place each picture by its lower left corner.
constexpr Piece kFloor[] = {
    {"floor/3", -99981, {1000, 395}},          {"floor/4", -99979, {1029, 0}, {1.256, 1.256}},
    {"floor/5", -99979, {1690, 8}, {1.12, 1}}, {"floor/11", -99979, {1590, 286}},
    {"floor/12", -99979, {3640, 298}},         {"floor/13", -99979, {5230, 268}},
    {"floor/15", -99979, {5840, 398}},
};
constexpr Piece kShop[] = {
    {"shop/1", -9995, {0, 40}},         {"shop/2", -9995, {735, 148}},
    {"shop/3", -9990, {0, 624}},        {"shop/4", -9989, {716, 484}},
    {"shop/5", -9900, {0, 60}},         {"shop/shadow/1", -9991, {0, 606}},
    {"shop/shadow/2", -9995, {96, 48}}, {"shop/shadow/3", -9995, {1010, 150}},
};

// Plants stand on the middle of their lower edge.
constexpr Piece kTrees[] = {{"tree/1", -99961, {2690, 345}},
                            {"tree/2", -99977, {1850, 415}},
                            {"tree/3", -99977, {3880, 420}},
                            {"tree/3", -99977, {4110, 405}}};
constexpr Point kTufts[] = {{3690, 372}, {5300, 378}};

}  // namespace

Main& mainLayer() {
    // The cast to a reference throws if another pack's layer is running, so call this only while
    // the park complex is up.
    return dynamic_cast<Main&>(MivoTool::mainLayer());
}

Main::Main() {
    _sceneId = 27;
}

void Main::onRender() {
    FairLayer::onRender();
    loadBgNode();
    loadBgModule();
    initData();
    loadUI();
    loadWhiteCover();
    roleDefaultPlace();
    test();
}

void Main::gameStart() {
    loadMultipleMusic("music/bgm26121001.mp3", "effect/sfx26133010.mp3");
    // The first track is taken from _musicTable, so the music has to be loaded before this.
    sound::voiceFadeTo(_musicTable[0], 1, 0);
    FairLayer::gameStart();
}

void Main::loadBgNode() {
    loadWorldRoot(*this, kWorldWidth);
    setFloorEdgePos();
}

void Main::setFloorEdgePos() {
    _poly.assign(std::begin(kFloorEdge), std::end(kFloorEdge));
}

void Main::loadBgModule() {
    loadBg();
    loadSnows(*_bg);
}

// Only the part above `coveredUpTo` is painted: the next fill in front hides the rest anyway.
Node& Main::fill(Size size, Color color, double z, double y, double coveredUpTo) {
    // The node keeps its full size and place, so its children count from the true lower edge; only
    // the colour is cut. For the sky, 560 - 450 leaves out 110 and paints the upper 340. With
    // coveredUpTo equal to y, as for the ground, everything is painted.
    Node& area = U::loadNode(size).to(*_bg, z).p(0, y);
    const double covered = coveredUpTo - y;
    Tool::loadMask({size.width, size.height - covered}, color, 255).to(area).py(covered);
    return area;
}

Sprite& Main::scenery(std::string_view name, double z, Point position, Point anchor) {
    return D::img(fmt::format("parkcomplex/background/{}.png", name))
        .to(*_bg, z)
        .anchor(anchor)
        .p(position);
}

void Main::loadBg() {
    fill({kFillWidth, 450}, {197, 246, 250}, -99999, 450, kSeaTop);
    loadNightTiles(-99995, std::vector<double>(7, 413));
    loadNightMask();
    for (int i = 0; i < kWallTiles; ++i) {
        scenery("wall/1", -99976, {1800 + 72 * i, 440});
    }
    // The sprays are attached to _sea, so the sea has to exist before loadSprayTab.
    loadSea();
    loadSprayTab();
    scenery("fence/1", -9000, {2295.9, 394.8});
    loadFloor();
    for (int i = 0; const Point place : kClouds) {
        // Nine clouds share four pictures in turn, so the fifth and the ninth use picture 1 again.
        Sprite& cloud = scenery(fmt::format("cloud/{}", i++ % 4 + 1), -99997, place);
        actionFn::waggleAction(cloud, {0, RD::number(10, 15)}, 2);
    }
    for (const Piece& tree : kTrees) {
        actionFn::breathAction(scenery(tree.name, tree.z, tree.position, kFoot));
    }
    loadShopBg();
}

void Main::loadSea() {
    _sea = fill({kFillWidth, 440}, {151, 243, 240}, -99992, 120, kGroundTop);
    scenery("island", -99996, {3000, 590.6});

    Sprite& surf = scenery("3", -99980, {1389, 413.6}, kFoot);
    actionFn::shaderWave(surf, {.high = 0.02, .speed = 6, .offY = 0, .waveNum = 8});
    // The two moves cancel out, so the surf does not drift however many 4 s cycles run.
    surf.skew(0, -7).cycle({
        easing(Ease::SineOut, moveBy(2, {0, -12})),
        easing(Ease::SineIn, moveBy(2, {0, 12})),
    });
}

void Main::loadSprayTab() {
    _sprayTab = loadSprays(*_sea, {"parkcomplex/background/spray.png", 100, 385, 410});
}

void Main::loadFloor() {
    for (const Point place : kTufts) {
        actionFn::breathAction(scenery("grass1", -99976, place, kFoot));
    }
    scenery("grass2", -8999, {2569.2, 291}, kFoot);
    Node& ground = fill({kFillWidth, 400}, {150, 200, 215}, -99990, -1, -1);
    scenery("shadow", -99960, {4312, 288}, kFoot);
    scenery("floor/14", -99960, {4312, 298}, kFoot);
    D::img("parkcomplex/static/ship/shadow.png").to(*_bg, -9999).p(4884.5, 78).scaleX(0.9);
    // Under paving without holes the ground would cost half a screen and never be seen.
    ground.hide();
    for (int i = 0; const int number : kPaving) {
        const Sprite& slab =
            scenery(fmt::format("floor/{}", number), -99979, {kPavingWidth * i++, 0}, kCorner);
        // A slab counts as whole only if its opaque area reaches 1024 * 399 = 408576. A single
        // slab below that brings back the ground over the full width.
        if (slab.picture()->coverage().opaqueArea < kPavingWidth * kGroundTop) {
            ground.show();
        }
    }
    for (const Piece& piece : kFloor) {
        scenery(piece.name, piece.z, piece.position, kCorner).scale(piece.scale.x, piece.scale.y);
    }
}

void Main::loadShopBg() {
    for (const Piece& piece : kShop) {
        scenery(piece.name, piece.z, piece.position, kCorner);
    }
}

}  // namespace daytrip::parkcomplex
