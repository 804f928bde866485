/*
 * Runs the park's main layer: it builds the world, opens it from under a mask and serves the nodes
 * with songs, sparkles and the drawing popup. A first visit goes through enterGuide, where a role
 * steps out of the door and walks a fixed route with the view following; other visits go straight
 * to gameStart. Singing and the radio share the sound, so playSing silences the radio and stopSing
 * lets it play again.
 */
#include "packs/market_mermaidpark/layer/MainLayer.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/node/draw/DrawPopup.h"
#include "packs/market_mermaidpark/node/stage/S_radio.h"

namespace daytrip::mermaidpark {
namespace {

constexpr double kWorldWidth = 5695;
constexpr Point kFloor[] = {{20, 0},       {50.95, 50},       {866.65, 50},      {867.6, 251.4},
                            {1069, 294},   {1096, 350},       {2373.82, 367.29}, {2378.14, 65},
                            {3010.97, 65}, {3071.54, 369.56}, {5700, 360},       {5700, 0}};

/// By voice, then by status.
constexpr int kSongs[5][2] = {{5005, 5010}, {5004, 5009}, {5006, 5011}, {5008, 5013}, {5007, 5012}};
constexpr double kSongFadeSeconds = 0.5;
constexpr SoundId kChangeSound{26109004};
constexpr SoundId kChangeSoundB{26105020};
constexpr double kGuideSpeed = 200;

void puff(Node& node, Point pos, double z, double scale) {
    for (const char* name : {"huanzhuang1", "shicaibianshen"}) {
        Tool::createParticle(name, node).p(pos).z(z).scale(scale);
    }
}

}  // namespace

Main& mainLayer() {
    // A reference cast throws std::bad_cast if the current main layer is not the park's.
    return dynamic_cast<Main&>(MivoTool::mainLayer());
}

Main::Main() {
    _sceneId = 8;
}

void Main::onRender() {
    BaseMainLayer::onRender();
    loadBgNode();
    loadSky();
    loadCloud();
    loadDistantView();
    initData();
    loadBgModule();
    loadMultipleMusic();
    loadUI();
    loadWhiteCover();
    _bg->_mask->opacity(0);
    test();
    roleDefaultPlace();
}

void Main::loadBgNode() {
    loadWorldRoot(*this, kWorldWidth);
    setFloorEdgePos();
}

void Main::setFloorEdgePos() {
    _poly.assign(std::begin(kFloor), std::end(kFloor));
}

void Main::loadMultipleMusic() {
    _musicTable = sound::playMultipleMusic({"music/bgm26105003.mp3", "music/bgm26102040.mp3"});
}

void Main::onEnterTransitionFinish() {
    const auto start = [this] {
        _isFirstEnter ? enterGuide() : gameStart();
        loadOther();
    };
    // The start runs while the mask still covers the screen, and only then does the mask fade and
    // remove itself.
    _mask->line({delay(0.3), fn(start), fadeOut(0.2), removeSelf()});
}

void Main::loadOther() {
    if (isNight()) {
        nightEffect();
    }
}

void Main::letRadioPlay(bool isOpen) {
    if (_radio) {
        _radio->controlVoice(isOpen);
    }
}

void Main::playSing(const Role& role, int status) {
    // Such roles have no song, and the radio plays on.
    if (role.isDiyRole()) {
        return;
    }
    letRadioPlay(false);
    if (_radio) {
        _radio->_isSing = true;
    }
    // Not as background music, where one song would cut off another.
    const int song = kSongs[std::clamp(role._soundIndex, 1, 5) - 1][std::clamp(status, 1, 2) - 1];
    // Voice 2 with status 2 gives song 5009. Voices outside 1 to 5 and statuses outside 1 to 2 are
    // clamped to the nearest, so the table is never overrun.
    _singEff = sound::playSound(fmt::format("music/bgm{}.mp3", song), true);
}

void Main::stopSing() {
    if (_radio) {
        _radio->_isSing = false;
    }
    letRadioPlay(true);
    // Emptying _singEff here makes a second call leave the fading song alone.
    if (const std::optional<SoundHandle> song = std::exchange(_singEff, {})) {
        sound::voiceFadeTo(*song, 0, kSongFadeSeconds);
        // Stops the song only after its fade is over, with one step to spare. The handle is
        // captured by value, since the member is already empty.
        plan([song] { sound::stopSound(*song); }, kStepSeconds + kSongFadeSeconds);
    }
}

void Main::loadChangeParticle(Node& node, std::optional<Point> pos) {
    soundEffect::playEffectsfx(kChangeSound);
    puff(node, pos.value_or(node.center()), 1000, 0.7);
}

void Main::loadChangeParticleB(Node& node1, Node* node2) {
    soundEffect::playEffectsfx(kChangeSoundB);
    puff(node1, node1.center(), 500, 0.6);
    if (node2) {
        // The two scalings cancel out, so node2 pulses and returns to its former size.
        node2->line({delay(0.25), scaleBy(0.15, 1.1), scaleBy(0.1, 1 / 1.1)});
    }
}

void Main::loadDrawPopup(std::optional<int> index) {
    // One popup at a time; a further request is ignored while _drawPopup is set.
    if (_drawPopup) {
        return;
    }
    const Size size{V::w() / MARKET_BG_SCALE2 + 400, V::h() / MARKET_BG_SCALE2 + 400};
    // The mask comes first because the popup is handed it on creation.
    Node& mask = U::loadNodeMask({size, kBlack, 0}).to(*this).p(V::w_2(), V::h_2());
    _drawPopup = make<DrawPopup>("park/static/popup/draw/ui/frame.png", *this, index, mask);
    _drawPopup->to(*this, 50).anchor(0, 0).render();
    _drawPopup->enter();
}

void Main::enterGuide() {
    // Every way through the guide ends in gameStart: at once without a door or a role, after the
    // wait if either has gone by then, or at the end of the route.
    if (!_door || _guideRole.empty()) {
        gameStart();
        return;
    }
    _door->openDoor();
    const auto stepOut = [this, role = _guideRole.front()] {
        if (role && _door) {
            guideWalk(*role);
        } else {
            gameStart();
        }
    };
    plan(stepOut, 0.5);
}

void Main::guideWalk(Role& role) {
    // The role's x is read in the door's space, before the role moves to the floor. With a door
    // 200 wide, an x of 120 puts it 20 to the right of the door's point.
    const Point doorstep = _door->point() + Point{role.px() - _door->cw() / 2, 0};
    MivoTool::placeNodeToFloor(&role, {.pos = doorstep, .noSave = true});
    role.walkAction();
    role.z(-2000);
    walkRoute(role, 1);
}

// Walks one leg and calls itself for the next. starId counts from 1, and 6 is past the last goal,
// which ends the walk.
void Main::walkRoute(Role& role, int starId) {
    const Point route[] = {
        {V::w_2() + 50, 254}, {V::w_2() + 70, 174}, {1233.9, 149.4}, {2675, 124}, {2902.7, 81.6}};
    if (starId > std::ssize(route)) {
        role.stopwalkAction();
        gameStart();
        return;
    }
    const Point goal = route[starId - 1];
    // Keeps the pace equal on all legs: a distance of 400 takes 2 seconds.
    const double seconds = PT::distance(role.point(), goal) / kGuideSpeed;
    role.line({moveTo(seconds, goal), fn([this, &role, starId] { walkRoute(role, starId + 1); })});
    // The view stays still on the first leg. After that it slides for as long as the role walks,
    // bringing the goal 50 to the right of the screen's middle unless the background's limits stop
    // it sooner.
    if (starId > 1) {
        const double x = V::w_2() + 50 - goal.x * MARKET_BG_SCALE2;
        _bg->line({moveTo(seconds, {Tool::limit(x, _bg->minX, _bg->maxX), 0})});
    }
}

}  // namespace daytrip::mermaidpark
