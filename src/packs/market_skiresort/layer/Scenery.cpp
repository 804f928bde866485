// The pictures of the mountain, from the sky to the foreground.

#include "host/Kit.h"
#include "packs/common/Plants.h"
#include "packs/market_skiresort/layer/MainLayer.h"

namespace daytrip::skiresort {
namespace {

// The order of these values matters: night lies over the sky and the back pictures, the aurora
// over the night, and the ground, trees and buildings before them all.
constexpr double kSkyZ = -20005;
constexpr double kBackZ = -20004;
constexpr double kNightZ = -20003;
constexpr double kAuroraZ = -20002;
constexpr double kGroundZ = -20000;
constexpr double kTreeZ = -19999;
constexpr double kBuildingZ = -19998;
constexpr double kFrontZ = 1000;

constexpr Color kSky{199, 242, 255};
constexpr Color kSnowColor{238, 246, 255};
constexpr double kSway = 1.5;

constexpr Point kBack[] = {{980.1, 552}, {2003.8, 552.3}, {3026.4, 383.3}, {4049.3, 383.1}};
constexpr Point kTrees[] = {{939.7, 1080.3}, {1510.5, 1121.5}, {2386.8, 949.3}, {4168.4, 401.6}};
constexpr Point kDrifts[] = {{4018.9, 31.1}, {3877.7, 250.4}, {3702.8, 59.3}};
constexpr Point kAurora[] = {{454.3, 1041.4}, {1290, 997},     {2283, 1004},   {3182.2, 748.7},
                             {3936.3, 499.6}, {4746.7, 425.1}, {5758.4, 342.7}};

struct Foreground {
    Point position;
    bool sways;
};
constexpr Foreground kFront[] = {{{1343.6, 6.7}, true},
                                 {{3464.7, -399.7}, true},
                                 {{4064.9, -68}, false},
                                 {{5382.6, -20.2}, false},
                                 {{5734.5, -159.5}, true}};

}  // namespace

// Places the picture by its lower left corner in the world's space. It returns the sprite so that
// callers can change the anchor or scale, and `_bg` has to exist by then.
Sprite& Main::scenery(std::string_view name, double z, Point position) {
    return D::img(fmt::format("skiresort/background/{}.png", name))
        .to(*_bg, z)
        .anchor(0, 0)
        .p(position);
}

void Main::loadBg() {
    // The sky hangs in the layer itself and not in `_bg`, so it stands still while the world
    // scrolls.
    Tool::loadMask(V::fullSize(), kSky, 255).to(*this, kSkyZ);
    loadBgBack();
    loadBgGround();
    loadBgFront();
    loadNight();
}

void Main::loadBgBack() {
    // Pictures are numbered from 1 in the order of the table, so reordering or inserting a point
    // changes which picture stands where.
    for (int i = 0; const Point place : kBack) {
        scenery(fmt::format("back/{}", ++i), kBackZ, place);
    }
    for (int i = 0; const Point place : kTrees) {
        naturalPlantBreathe(scenery(fmt::format("back/tree{}", ++i), kTreeZ, place), kSway);
    }
    scenery("back/stone", kBackZ, {1751.7, 1160.8});
    scenery("back/adboard1", kTreeZ, {2987.2, 633.5});
    scenery("back/adboard2", kTreeZ, {3471.5, 480.4});
}

void Main::loadBgGround() {
    // On its way down the view's lower left corner passes below the ground's pictures.
    Tool::loadMask({724, 702}, kSnowColor, 255).to(*_bg, kGroundZ);
    Tool::loadMask({2770, 172}, kSnowColor, 255).to(*_bg, kGroundZ);
    scenery("ground/1", kGroundZ, {721.7, 169});
    scenery("ground/stone", kGroundZ, {1211.4, 856.8});
    scenery("ground/2", kGroundZ, {1744.8, 169});
    scenery("ground/3", kGroundZ, {2767.5, 0});
    scenery("ground/4", kGroundZ, {3790.9, 0});
    for (const Point place : kDrifts) {
        // Each drift is both transparent and hidden, so showing it takes a change of opacity as
        // well as of visibility.
        _groundSnows.emplace_back(scenery("ground/snow", kGroundZ, place).opacity(0).hide());
    }
    scenery("ground/5", kGroundZ, {4814, 0});
    scenery("ground/6", kGroundZ, {5835.2, 0});
}

void Main::loadBgFront() {
    // One emitter for each screen's width from the second to the sixth; the first, with the grill
    // house, gets none. For `i` = 2 the flakes start between one width + 100 and two widths + 200,
    // which overlaps the next emitter by 100. The factor for `posY` drops from 1.8 at `i` = 2 to
    // 1.0 at `i` = 6, as the ground falls to the right.
    for (int i = 2; i <= 6; ++i) {
        loadSnows(_bg.get(), {.roundNum = 8,
                              .offset1 = (i - 1) * V::w() + 100,
                              .offset2 = i * V::w() + 200,
                              .posY = (2 - (i - 1) / 5.0) * V::h() / MARKET_BG_SCALE2,
                              .iNum = i});
    }
    scenery("grill/7", kBackZ, {65.3, 853.7}).scale(1.05);
    scenery("grill/6", kBuildingZ, {0, 699.3});
    scenery("grill/5", kFrontZ, {-8.1, 696.4});
    scenery("grill/handrail", kBuildingZ, {991.8, 1073.9});
    scenery("back/pillar", kBuildingZ, {1771.3, 1095.9}).anchor(kFoot);
    // With the anchor changed, the point given is where `kFoot` lies and no longer the lower left
    // corner. The stretch leaves that point in place.
    scenery("back/pillar", kBuildingZ, {4566.7, 339}).anchor(kFoot).scaleY(1.1);
    for (int i = 0; const Foreground& piece : kFront) {
        Sprite& sprite = scenery(fmt::format("front/{}", ++i), kFrontZ, piece.position);
        if (piece.sways) {
            naturalPlantBreathe(sprite, kSway);
        }
    }
    D::img("skiresort/static/skitrack/3.png").to(*_bg, -999).anchor(0, 0).p(1665.8, 435.4);
}

void Main::loadNight() {
    loadNightTiles(kNightZ, {800, 800, 800, 450, 400, 400});
    // The first tile shows only through the windows of the house; the rest would be wasted fill.
    _nightBg[0]->scale(0.8);
    // The slope sinks below the third tile, which therefore carries on downwards.
    Sprite& overSlope = *_nightBg[2];
    // Lets the copy added below fade together with its tile.
    overSlope.cascadeOpacity(true);
    // Anchored by its top at the tile's origin, the copy hangs directly beneath the tile.
    D::img(overSlope.imagePath()).to(overSlope).anchor(0, 1);
    loadNightMask();
}

// Adds a full set of veils at each call, without checking for earlier ones.
void Main::loadAurora() {
    for (const Point place : kAurora) {
        Sprite& veil = scenery("aurora", kAuroraZ, place).anchor(kFoot).scale(2.05, 1.666);
        veil.setShader("aurora").setProgramFloat("u_opacity", 125.0 / 255);
        // The shader's own `u_offY` holds the state between frames and grows by 1/16 a second. The
        // closure may refer to the veil, since the veil itself runs it.
        veil.onUpdate([&veil](double seconds) {
            const double offset = veil.programFloat("u_offY") + seconds / 16;
            veil.setProgramFloat("u_offY", offset > 1 ? 1 - offset : offset);
        });
    }
}

}  // namespace daytrip::skiresort
