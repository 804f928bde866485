/*
 * Builds the water park's world and keeps the view in step with it. `onRender` sets up the root,
 * the floor and the scenery, then starts a cycle that runs `followView` again after each
 * `kStepSeconds`. Each run turns the root's x into a rise, applies it to the view and moves the
 * centre of the sound area, and then lets only the loudest water play on.
 */
#include "packs/market_parkwater/layer/MainLayer.h"

#include <algorithm>

#include "host/Kit.h"
#include "host/shell/Scene.h"
#include "packs/common/Plants.h"
#include "packs/market_parkwater/node/Picture.h"
#include "packs/market_parkwater/node/popup/FishingPopup.h"

namespace daytrip::parkwater {
namespace {

constexpr double kWorldWidth = 6260;
constexpr int kMusic = 24001;

/// The view is fully raised within `kRiseEnd` of the right end, and level beyond `kRiseStart`.
constexpr double kRise = 265;
constexpr double kRiseStart = 1000;
constexpr double kRiseEnd = 500;

// Night lies between the sky and the ground, so its tiles cover the sky but neither the trees nor
// the walls.
constexpr double kSkyZ = -10010;
constexpr double kNightZ = -10005;
constexpr double kGroundZ = -10000;

// The floor runs round the pool: along the walkway behind it and a thin strip in front.
constexpr Point kFloor[] = {{17, 10},      {93.8, 115},   {1553.8, 115}, {1820.8, 134},
                            {1985.8, 310}, {2293.8, 310}, {2293.8, 300}, {2734.8, 300},
                            {2808.8, 320}, {3382.8, 320}, {3399.8, 300}, {4100.8, 300},
                            {4300.5, 320}, {4300.5, 275}, {2062.8, 275}, {1913, 18},
                            {4820.3, 18},  {4820.3, 285}, {6210.3, 285}, {6210.3, 10}};
constexpr Point LimitMinPos[] = {{0, 271},   {0, 49},    {797, 33},  {864, 150},
                                 {990, 146}, {1071, 29}, {9999, 51}, {9999, 305}};

constexpr Point kSky[] = {{-896.7, 319.8}, {73.7, 319.8}, {1046.8, 320.1}, {2020.5, 320.1},
                          {2993.2, 319.8}, {3963, 320.1}, {4936.5, 406.1}, {5910, 405.9}};
constexpr Point kTrees[] = {{3222.1, 392.4}, {4260.4, 389.3}, {4123.8, 188.7},
                            {4655.9, 398.3}, {2366.4, 380.1}, {-280.8, 292.6},
                            {894.2, 399},    {5563.7, 411.3}, {5997.9, 342.6}};
constexpr Point kGround[] = {{-429.4, -142.2}, {520, -142.2},   {1469.5, -142.2},
                             {2419.2, -142.2}, {3369, -142.2},  {4317.1, -176.4},
                             {5265.7, -176.4}, {6215.1, -176.4}};
constexpr Point kWalls[] = {{1149.8, 342.1}, {2134.3, 342.1}, {3125.8, 342.1}, {4117.3, 342.1}};

}  // namespace

// The cast is to a reference, so it throws `std::bad_cast` while another kind of main layer is
// running.
Main& mainLayer() {
    return dynamic_cast<Main&>(MivoTool::mainLayer());
}

Main::Main() {
    _sceneId = 29;
}

void Main::onRender() {
    ParkLayer::onRender();
    _preScene = getScene()._preScene;
    loadWorldRoot(loadEmptyNode(), kWorldWidth);
    _poly.assign(std::begin(kFloor), std::end(kFloor));
    loadBackground();
    initData();
    loadUI();
    test();
    loadWhiteCover();
    cycle({fn([this] { followView(); }), delay(kStepSeconds)});
    roleDefaultPlace();
    // Follows the placing of the roles, so that the rise and the sound fit the root's position
    // without waiting for the cycle.
    followView();
}

void Main::onEnterTransitionFinish() {
    sound::playMusicBackground(kMusic);
    ParkLayer::onEnterTransitionFinish();
}

std::span<const Point> Main::getEdgeLimitMinPos() const {
    return LimitMinPos;
}

// The anchor is (0, 0), so a position is that of the picture's lower left corner.
Sprite& Main::scenery(std::string_view name, double z, Point position) {
    return D::img(fmt::format("parkwater/background/{}.png", name))
        .to(*_bg, z)
        .anchor(0, 0)
        .p(position);
}

// Pictures are numbered from 1 in the order of the table: `kSky[0]` loads "sky/1". Reordering a
// table therefore puts pictures in the wrong places.
void Main::loadRow(std::string_view folder, double z, std::span<const Point> positions) {
    for (int i = 0; const Point position : positions) {
        scenery(fmt::format("{}/{}", folder, ++i), z, position);
    }
}

void Main::loadBackground() {
    loadRow("sky", kSkyZ, kSky);
    for (int i = 0; const Point position : kTrees) {
        naturalPlantBreathe(scenery(fmt::format("tree/{}", ++i), kGroundZ, position), 1);
    }
    loadRow("ground", kGroundZ, kGround);
    loadRow("wall", kGroundZ, kWalls);
    scenery("coral/1", -2310, {1778.6, 215.3});
    scenery("coral/2", kGroundZ, {2652, 334});
    scenery("coral/3", kGroundZ, {3375.9, 322.6});
    scenery("carpet", kGroundZ, {96.2, 13.7});
    scenery("carpet", kGroundZ, {455, 10.3});
    // Comes from the `static` folder, not from `background` like the scenery above, and its point
    // marks the foot instead of the corner.
    _wavespoolFront = standPicture(*_bg, "slide/4", {5122.1, 2.6}, -2880).scale(1.034);
    loadNightTiles(kNightZ, {200, 200, 200, 200, 400, 400, 400});
    // On a wide screen the last low tile is still in sight as the view rises.
    _nightBg[3]->scaleY(1.25);
}

// The distance to the right end is taken without the scale. At 1000 or more the share is 0; at 750
// it is (1000 - 750) / 500 = 0.5, which gives -132.5 times the scale; at 500 or less it stays at
// 1, the full -265 times the scale.
double Main::liftAt(double rootX) const {
    const double toRightEnd = std::abs(rootX - _bg->minX) / MARKET_BG_SCALE2;
    return -Tool::limit((kRiseStart - toRightEnd) / (kRiseStart - kRiseEnd), 0, 1) * kRise *
           MARKET_BG_SCALE2;
}

void Main::followView() {
    const double k = MARKET_BG_SCALE2;
    const double rise = -liftAt(_bg->px());
    _emptyNode->py(-rise);
    sound::setSoundAreaCenter({(V::w_2() - _bg->px()) / k, rise});
    // Raises the fixed node by what the empty node was lowered, divided by the scale because it
    // hangs under the scaled root.
    _bg->_fixedNode->py(rise / k);
    updateMultipleWaterSound();
}

void Main::updateMultipleWaterSound() {
    // Of equally loud sounds the first in the list wins. The test for the end comes first because
    // an empty list has no element to read. If all are silent, none is paused or resumed.
    const auto loudest = std::ranges::max_element(_waterSounds, {}, sound::getVolume);
    if (loudest == _waterSounds.end() || sound::getVolume(*loudest) <= 0) {
        return;
    }
    for (const SoundHandle& water : _waterSounds) {
        water == *loudest ? sound::resumeSound(water) : sound::pauseSound(water);
    }
}

void Main::loadFishingPopup() {
    if (_popup) {
        return;
    }
    _noTouch = true;
    FishingPopup& popup = make<FishingPopup>();
    popup.to(*this, 50).anchor(0, 0).render();
    popup.enter();
}

}  // namespace daytrip::parkwater
