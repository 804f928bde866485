/*
 * Builds one floor of the liner's world and runs what spans it: scroll limits, walking outlines,
 * music, and messages about time and weather. `onRender` keeps a fixed order, with the world root
 * before the floor's nodes and the floor before its outline. Fields such as `_land`, `_pool` and
 * `_lampWall` may be empty, so the methods that use them test them first. A change of floor loads
 * the scene anew and hands over the scroll position.
 */
#include "packs/market_liner/layer/MainLayer.h"

#include "host/Kit.h"
#include "host/bridge/NV.h"
#include "host/shell/Scene.h"
#include "packs/market_liner/layer/Floors.h"
#include "packs/market_liner/node/deck/S_spotlights.h"
#include "packs/market_liner/node/pooldeck/S_lamp_wall.h"
#include "packs/market_liner/node/pooldeck/S_pool.h"
#include "packs/market_liner/node/pooldeck/S_spray.h"
#include "packs/market_liner/node/pooldeck/TelescopePopup.h"
#include "packs/market_liner/node/sky/ObservationDeckBg.h"
#include "packs/market_liner/node/sky/S_bg.h"
#include "packs/market_liner/node/world/S_land.h"
#include "packs/market_liner/node/world/S_liner.h"
#include "packs/market_liner/node/world/S_linerBg.h"

namespace daytrip::liner {
namespace {
constexpr double kWorldWidth = 5970;
constexpr double kFloor1Right = 5250;
constexpr double kFloor1LeftUnderWay = 465 + 100;
constexpr double kFloor2Left = 890;
constexpr double kFreeYFrom = 4287;
constexpr double kQuayLift = 70;
constexpr double kQuayLiftReach = 450;
constexpr double kColumnWidth = 1024;
constexpr int kColumns = 6;
constexpr Color kInterlayerColor{7, 41, 116};
// The order gives the track numbers, counted from 1: 26102013 is track 1 and 26144003 is track 9.
constexpr int kMusic[] = {26102013, 26102011, 26102014, 26102016, 26102015,
                          26144001, 26121001, 26144002, 26144003};
}  // namespace

Main& mainLayer() {
    // Throws `std::bad_cast` if the current main layer is not this pack's.
    return dynamic_cast<Main&>(MivoTool::mainLayer());
}

Main::Main(int floor) {
    _sceneId = pack().sceneId;
    _minFloorNum = 1;
    _maxFloorNum = 2;
    // A floor out of range is moved to the nearest one: 0 becomes 1, and 5 becomes 2.
    _nowIndex = std::clamp(floor, _minFloorNum, _maxFloorNum);
}

std::unique_ptr<Floor> Main::makeFloor(int number) {
    if (number == 1) {
        return std::make_unique<Floor1>();
    }
    return std::make_unique<Floor2>();
}

void Main::onRender() {
    MultistoreyMainLayer::onRender();
    loadWhiteCover();
    loadBgNode();
    loadFloor();
    initData();
    loadUI();
    setFloorEdgePos();
    loadMultipleMusic();
}

void Main::loadBgNode() {
    // On floor 1 the root hangs on an extra node, so that the lift can raise the whole world
    // without touching the root's own position.
    WorldRoot& root = loadWorldRoot(_nowIndex == 1 ? loadEmptyNode() : *this, kWorldWidth);
    setBgMoveLimitX();
    root.scrollTo(getDefaultBgX());
}

void Main::setBgMoveLimitX(std::optional<bool> isMove) {
    if (_nowIndex == 1) {
        // Under way the left edge of the screen stops at world x 565, which keeps the stretch
        // before it out of view. At rest it may go back to 0. A caller can pass the state in place
        // of the stored one.
        _bg->maxX = isMove.value_or(getLinerIsMove()) ? -kFloor1LeftUnderWay * MARKET_BG_SCALE2 : 0;
        _bg->minX = V::w() - kFloor1Right * MARKET_BG_SCALE2;
    } else {
        // Only the left end is set here, at world x 890.
        _bg->maxX = -kFloor2Left * MARKET_BG_SCALE2;
    }
}

void Main::setFloorEdgePos() {
    _poly = _floors.at(_nowIndex)->getFloorEdgePos();
}

void Main::onEnterTransitionFinish() {
    MultistoreyMainLayer::onEnterTransitionFinish();
    probeRecording();
}

void Main::onExitTransitionStart() {
    // The scene may be left within the 2 s that the probe takes.
    stopRecording();
    MultistoreyMainLayer::onExitTransitionStart();
}

// Nothing plays the file: recording for a second makes the device ask for permission early.
void Main::probeRecording() {
    const std::string& folder = game().RECORD_SOUND_PATH =
        PH::combine(PATH_STORE_APP(), "/res/snd/record");
    const auto start = [this, path = PH::combine(folder, "1.mp3")] {
        NV::canRecord();
        NV::startRecord({.path = path, .tempo = 3, .pitch = 12, .rate = 3});
        // Set only once recording has begun, so that a stop during the first second does not call
        // `NV::stopRecord`.
        _isRecording = true;
    };
    _recordAct = line({delay(1), fn(start), delay(1), fn([this] { stopRecording(); })});
}

void Main::stopRecording() {
    // Also drops a start that is still waiting, which would otherwise record after the exit.
    _recordAct.stop();
    if (std::exchange(_isRecording, false)) {
        NV::stopRecord();
    }
}

bool Main::getInLiner(const Node* node) const {
    if (!_liner || !node) {
        return false;
    }
    // Floor 1 leaves the test to the liner; on floor 2 it is enough to be to the right of the
    // liner's origin.
    return _nowIndex == 1 ? _liner->judgeInLiner(node) : node->worldx() > _liner->worldx();
}

const Polygon& Main::getFloorEdgePos(const Node* node) {
    if (getInLiner(node)) {
        return _liner->getFloorEdgePos();
    }
    // Away from the liner the land's outline counts, and `_poly` from `setFloorEdgePos` is the
    // last resort.
    return _land ? _land->getFloorEdgePos() : _poly;
}

// Asks in the same order as `getFloorEdgePos`, liner before land, so that a node's floor and its
// outline belong together.
Node& Main::getFloorNode(const Node* node) {
    if (getInLiner(node)) {
        return *_liner;
    }
    if (_land) {
        return *_land;
    }
    return *_bg;
}

bool Main::isForbidMoveY() const {
    // True as long as the right edge of the screen is at world x 4287 or less.
    return _bg->px() >= V::w() - kFreeYFrom * MARKET_BG_SCALE2;
}

double Main::liftAt(double rootX) const {
    if (!_emptyNode) {
        return 0;
    }
    // Falls off evenly to both sides of 0. In units of the scale, a root at 0 is lifted by 70, at
    // -225 by 35, and from -450 on by nothing, since the negative nearness is cut to 0.
    const double nearness = 1 - std::abs(rootX) / (kQuayLiftReach * MARKET_BG_SCALE2);
    return kQuayLift * MARKET_BG_SCALE2 * std::max(0.0, nearness);
}

void Main::updateBgNodePos() {
    const auto lift = [this] {
        // Worked out afresh from the scroll position at each step, so the lift follows a drag in
        // either direction without piling up.
        _emptyNode->py(liftAt(_bg->px()));
        _bg->holdFixedNode();
    };
    cycle({delay(kStepSeconds), fn(lift)});
}

void Main::loadFalseFloor(bool isAll) {
    const auto columnAt = [this](double screenX) {
        // Turns a screen x into a picture column. With the root at -3000 times the scale, screen x
        // 0 gives 2.93 and so column 3. The clamp keeps to the columns that have pictures.
        const double column = (screenX - _bg->px()) / kColumnWidth / MARKET_BG_SCALE2;
        return std::clamp(static_cast<int>(column) + 1, 1, kColumns);
    };
    // From floor 1 the other floor is drawn far behind the liner's other children, from floor 2 in
    // front of them.
    const double depth = _nowIndex == 1 ? -99999 : 9999;
    const Point offset = _nowIndex == 1 ? Point{-426, 964} : Point{-896, -800};
    for (const auto& [number, floor] : _floors) {
        // `isAll` matters only for floors two or more apart. Between floors 1 and 2 the gap is 1,
        // so the other one is drawn either way.
        if (number == _nowIndex || (!isAll && std::abs(number - _nowIndex) >= 2)) {
            continue;
        }
        // Only the columns now in view are made, from the one at the left edge of the screen to
        // the one at the right.
        for (int column = columnAt(0); column <= columnAt(V::w()); ++column) {
            D::img(fmt::format("init/{}_{}.png", number, column))
                .to(*_liner, depth)
                .anchor(0, 0)
                .p(offset + Point{kColumnWidth * (column - 1), 0});
        }
    }
    if (_nowIndex == 2) {
        Sprite& stern = D::img("liner/interlayer/1.png").to(*_liner, 9999).anchor(0, 0).p(60, -102);
        // A plain patch as high as the stern picture; 1024 wide and stretched by 4, it reaches
        // from x 395 to 4491.
        U::loadNodeMask({.contentSize = {kColumnWidth, stern.ch()}, .color = kInterlayerColor})
            .to(*_liner, 9999)
            .anchor(0, 0)
            .p(395, -102)
            .scaleX(4);
    }
}

void Main::enterNextFloor(int index, bool arriveFloor, bool isMulChange) {
    SceneParams params;
    params.nowIndex = index;
    params.arriveFloor = arriveFloor;
    // Only the x is handed on; the y starts at 0.
    params.nowBgPoint = {_bg->px(), 0};
    params.isFadeWhite = true;
    params.isFloorMove = _isFloorMove;
    params.isMulChange = isMulChange;
    Tool::enterSceneWithLoading("liner", params);
}

Bg& Main::background() const {
    // `_linerBg` holds either a wrapper that carries the `Bg` or, as on floor 1, the `Bg` itself.
    // Anything else makes the cast below throw.
    if (auto* holder = _linerBg->as<S_linerBg>()) {
        return *holder->_bgNode;
    }
    return dynamic_cast<Bg&>(*_linerBg);
}

void Main::toNight() {
    background().toNight();
}

void Main::toDay() {
    background().toDay();
}

void Main::sendMessageTimeVariation(TimeType type) {
    // On floor 1 the message ends here.
    if (_nowIndex == 2) {
        sendMessageTimeVariation2(type);
    }
}

void Main::sendMessageTimeVariation2(TimeType type) {
    if (_observationDeckBg) {
        _observationDeckBg->observationDeckBgTimeVariationEvent(type);
    }
}

void Main::sendMessageWeatherVariation(WeatherType type) {
    if (_pool) {
        _pool->poolBgWeatherVariationEvent(type);
    }
}

void Main::openLight() {
    for (const auto& spotlight : _spotlights) {
        spotlight->openLight();
    }
    if (_lampWall) {
        _lampWall->lampEffect();
    }
}

void Main::openSprays() {
    for (const auto& spray : _sprays) {
        spray->openSprayEvent();
    }
}

void Main::loadTelescopePopup() {
    auto& popup = make<TelescopePopup>();
    popup.to(*this, 50).anchor(0, 0).render();
    popup.enter();
}

void Main::loadMultipleMusic() {
    std::vector<std::string> files;
    for (int number : kMusic) {
        files.push_back(fmt::format("music/bgm{}.mp3", number));
    }
    _musicTable = sound::playMultipleMusic(files);
    playBgmSound();
}

// On floor 2 the music is the speaker's business.
void Main::playBgmSound() {
    if (_nowIndex == 1) {
        sound::voiceFadeTo(track(_nowMusicIndex), 1, 0);
    }
}

SoundHandle Main::track(int number) const {
    // A number outside the table, such as 0, gives an empty handle instead of reading past the
    // end.
    return number >= 1 && number <= std::ssize(_musicTable) ? _musicTable[number - 1]
                                                            : SoundHandle{};
}

void Main::changeMultipleBgm(std::optional<int> targetIndex) {
    // Without a target the next track is taken and the index moves on; with one, the index stays
    // where it was.
    const int target = targetIndex ? *targetIndex : ++_nowMusicIndex;
    if (!_soundEmptyNode) {
        _soundEmptyNode = U::loadNode({0.1, 0.1}).to(*this, 55);
    }
    // A fade-in still waiting from an earlier change is dropped, so that two targets do not both
    // come up. The new track rises from 0.5 s to 1 s while the others sink over the whole second,
    // and the two overlap.
    _soundEmptyNode->stopAllActions().plan(
        [handle = track(target)] { sound::voiceFadeTo(handle, 1, 0.5); }, 0.5);
    for (int number = 1; number <= std::ssize(_musicTable); ++number) {
        if (number != target) {
            sound::voiceFadeTo(track(number), 0, 1);
        }
    }
}

}  // namespace daytrip::liner
