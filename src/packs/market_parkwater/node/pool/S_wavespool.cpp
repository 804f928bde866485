/*
 * Runs a wave machine that pushes floating things towards the wavefront and rocks them there. The
 * controller's rate sets a level from 1 to 3, which decides the wave pictures, the strength of the
 * rocking and how often the glass is stained. For each float, keyed by its id, _floats remembers
 * whether it has been pushed, has arrived and is swaying, so none of these starts twice. Waves,
 * sway and stains each plan their own next round and read the level anew, so a change shows
 * without restarting them.
 */
#include "packs/market_parkwater/node/pool/S_wavespool.h"

#include "host/Kit.h"
#include "host/item/Ball.h"
#include "host/item/Seat.h"
#include "packs/market_parkwater/layer/MainLayer.h"
#include "packs/market_parkwater/node/Picture.h"
#include "packs/market_parkwater/node/pool/S_wavespool_ctr.h"

namespace daytrip::parkwater {
namespace {

constexpr SoundId kLiftSound{26135001};
constexpr SoundId kDropSound{26135002};
constexpr SoundId kWavesSound{26135011};

struct Level {
    SoundId sound;
    int frames;
};
// Indexed by level minus 1. The frame count must match the pictures in that level's wave folder.
constexpr Level kLevels[] = {{{26135008}, 4}, {{26135009}, 5}, {{26135010}, 4}};

constexpr Frames kTrough{.prefix = "parkwater/static/wavespool/wave3/", .count = 8};
constexpr Frames kRearCrest{.prefix = "parkwater/static/wavespool/wave2/", .count = 3};
constexpr actionFn::Wave kCalmWave{.high = 0.05, .speed = 3, .waveNum = 6};

constexpr Point kBigStains[] = {{390.9, 887.4}, {629.8, 899.3}, {512.6, 925.3}};
constexpr Point kSmallStains[] = {{351.5, 713.8}, {328.2, 859.7}, {746.1, 666.6}};

constexpr double kPushSpeed = 600;
/// Time for the last drops of a stopped spray to fall.
constexpr double kSprayFade = 3;

void stainGlass(std::string_view picture, Point place) {
    centrePicture(*mainLayer()._wavespoolFront, picture, place, -1)
        .line({fadeOut(1), removeSelf()});
}

void endSpray(Ref<Particles>& spray) {
    // The caller's reference is emptied at once, so a new spray can start while the old drops
    // still fall. It must not be null on entry; turnOff() sees to that by returning early when the
    // pool is already off.
    std::exchange(spray, nullptr)->stopSystem().line({delay(kSprayFade), removeSelf()});
}

}  // namespace

S_wavespool::S_wavespool(const Params& params) : StaticNode(params) {
    _categoryName = TAG;
    _status = Off;
}

void S_wavespool::loadOther() {
    contentSize({1640, 320});
    standPicture(*this, "slide/3", {372.9, -120}, -1);
    standPicture(*this, "wavespool/umbrella", {1359.4, 255.4});
    standPicture(*this, "wavespool/1", {434.2, -45});
    standPicture(*this, "wavespool/2", {1285.8, -45});
    standPicture(*this, "wavespool/water/1", {448.8, 85});
    standPicture(*this, "wavespool/water/2", {1174.1, 85});
    loadWaves();
    standPicture(*this, "wavespool/3", {493.1, -50.6}, 1000);
    standPicture(*this, "wavespool/4", {1222.9, -50.6}, 1000);
    mainLayer()._wavespool = this;
}

void S_wavespool::loadWaves() {
    _wavebottom = standPicture(*this, "wavespool/wave3/1", {1220.9, 132.7}, 1).scale(1.3);
    _wavebottom->cycle({image(kTrough), reverse(image(kTrough))});
    _waveback = centrePicture(*this, "wavespool/wave/wave_2", {287.4, 267.2}, 2)
                    .anchor(0.77, 0.23)
                    .scale(-1.2, 1.2)
                    .hide();
    _waveback_1 = standPicture(*_waveback, "wavespool/wave2/1", {178.2, 15.1});
    // A child of the rear wave, so showing or hiding _waveback covers both crests.
    _wavefront =
        centrePicture(*_waveback, "wavespool/wave/1/1", {5, 100.5}).anchor(1, 0.23).scale(1.2);
    _watermask2 = standPicture(*this, "wavespool/water/mask", {837, 138.9}, 290).scale(3.5, 1.8);
    _watermask1 = standPicture(*this, "wavespool/water/mask", {858.6, 153}, 999).scaleX(3.5);
    actionFn::shaderWave(*_watermask1, kCalmWave);
    actionFn::shaderWave(*_watermask2, kCalmWave);
}

void S_wavespool::initData() {
    // The wait is the float's own action, so that lifting it first calls the push off.
    for (Movable* node : heldItems()) {
        node->plan([this, node] { nodeMoveToWavefront(*node); }, RD::number(0, 1));
    }
    for (Item* item : childrenOf<Item>()) {
        if (item->isCategory("S_balloonBase")) {
            startSway(*item);
        }
    }
}

bool S_wavespool::staticJudgeNode(Movable& node) {
    Point foot = dropPoint(node.getInteractiveBox());
    if (!node.isDynamic() || node._clip || foot.x <= 360 || foot.x >= 1430 || foot.y <= 150) {
        return false;
    }
    const double half = node.getCascadeBoundingBox().width / 2;
    // A drop may land from x 360 on, but is moved to at least 500 plus half its width.
    Tool::limitNodePos(foot, 500 + half, 1430 - half, 190, 250);
    node.standOn(*this, {.pos = foot});
    soundEffect::playEffectsfx(kDropSound);
    nodeMoveToWavefront(node);
    return true;
}

void S_wavespool::nodeTouchBegan(Movable& node) {
    soundEffect::playEffectsfx(kLiftSound);
    node.rotate(0);
    // Forgetting the flags lets the next drop start afresh. With isPushed still set,
    // nodeMoveToWavefront() would return at once and the float would stay where it was put.
    _floats.erase(node.id());
    setSurfing(node, false);
}

void S_wavespool::turnOn(bool init) {
    if (std::exchange(_status, Running) == Running) {
        return;
    }
    showWaves(true);
    // Must come before the three calls below, which use the level and sway it sets.
    changeSpeed(init);
    nodesMoveToWavefront();
    wavesAction();
    waterloggingAct();
    _waterPartice = Tool::createParticle("shui_chongshuihua", *this).p(1100, 350).z(1000);
    _waterPartice2 = Tool::createParticle("shui_chong", *this).p(cw() / 2, 250).z(1001);
    _wavesSound = soundEffect::playEffectsfx(kWavesSound);
    Tool::setEffect(_wavesSound, MivoTool::rootNode().convertToNodeSpace(worldpoint()), V::w_2(),
                    V::w());
}

void S_wavespool::turnOff() {
    if (std::exchange(_status, Off) == Off) {
        return;
    }
    showWaves(false);
    _waveback_1->stopAllActions();
    _wavefront->stopAllActions();
    // Sways are not stopped but fall back to the default strength, each at its next pass.
    _sway = {};
    for (Movable* node : heldItems()) {
        setSurfing(*node, false);
    }
    stopWaterloggingAct();
    endSpray(_waterPartice);
    endSpray(_waterPartice2);
    _wavesSound = sound::stopSound(_wavesSound);
}

void S_wavespool::showWaves(bool running) {
    _waveback->visible(running);
    _wavebottom->visible(running);
    _watermask1->visible(!running);
    _watermask2->visible(!running);
}

void S_wavespool::changeSpeed(bool init) {
    const Ref<S_wavespool_ctr>& controller = mainLayer()._wavespoolCtr;
    const double rate = controller ? controller->getRate() : 0;
    // A rate of 0.5 gives level 2 and so a strength of 20 for shift and tilt alike. Without a
    // controller the rate is 0 and the level 1.
    _wavesLevel = rate > 0.66 ? 3 : rate > 0.33 ? 2 : 1;
    const double strength = 10.0 * _wavesLevel;
    _sway = {.offset = {strength, strength}, .angle = strength, .seconds = 0.125};
    playChangeWaveSound(init);
}

void S_wavespool::playChangeWaveSound(bool init) {
    // After a sound, further changes stay silent for one second. A call with `init` set plays
    // nothing and does not start that wait.
    if (init || std::exchange(_isPlayChangeWaveSound, true)) {
        return;
    }
    soundEffect::playEffectsfx(kLevels[_wavesLevel - 1].sound);
    plan([this] { _isPlayChangeWaveSound = false; }, 1);
}

// The rear crest sets the beat at which the front one starts again.
void S_wavespool::wavesAction() {
    const std::string folder = fmt::format("parkwater/static/wavespool/wave/{}/", _wavesLevel);
    _wavefront->line({image(folder, kLevels[_wavesLevel - 1].frames, 0.1)});
    // This chain calls itself without end, so the waves stop only when the actions on _waveback_1
    // are stopped.
    _waveback_1->line({image(kRearCrest), fn([this] { wavesAction(); })});
}

void S_wavespool::waterloggingAct() {
    stainGlass("wavespool/waterlogging/1", T::random(kBigStains));
    stainGlass("wavespool/waterlogging/2", T::random(kSmallStains));
    // The gap is 3, 1.5 or 1 second at levels 1 to 3.
    _waterloggingAct = plan([this] { waterloggingAct(); }, 3.0 / _wavesLevel);
}

void S_wavespool::nodesMoveToWavefront() {
    for (Movable* node : heldItems()) {
        // Floats that have already arrived are not pushed again; only the riders on a surfboard
        // take up their surfing.
        _floats[node->id()].isOnWavefront ? setSurfing(*node, true) : nodeMoveToWavefront(*node);
    }
}

void S_wavespool::nodeMoveToWavefront(Movable& node) {
    // In still water a float sways where it lies and is not marked as pushed, so turnOn() can
    // still send it off later.
    if (_status == Off) {
        startSway(node);
        return;
    }
    if (std::exchange(_floats[node.id()].isPushed, true)) {
        return;
    }
    const double x = RD::number(1100, 1150);
    // Time follows from distance, so floats cover the way at the same average speed: from x 500 to
    // 1100 takes 1 second, and a ball makes one full turn in it.
    const double seconds = std::abs(node.px() - x) / kPushSpeed;
    if (const Ball* ball = node.as<Ball>()) {
        ball->_ball->line({easing(Ease::Out, rotateBy(seconds, 360 * seconds))});
    }
    node.line({
        together({easing(Ease::SineOut, moveTo(seconds, {x, node.py()})),
                  rotateTo(seconds, -_sway.angle)}),
        fn([this, &node] { reachWavefront(node); }),
    });
}

void S_wavespool::reachWavefront(Movable& node) {
    node.updateNodeData();
    _floats[node.id()].isOnWavefront = true;
    startSway(node);
    // The pool may have been turned off during the push, so the status is read again on arrival.
    setSurfing(node, _status == Running);
}

void S_wavespool::startSway(Node& node) {
    // A float can get here both in still water and on arrival. A second loop would add its moves
    // to the first.
    if (!std::exchange(_floats[node.id()].isSwaying, true)) {
        surfingAction(node);
    }
}

// Each pass ends where it began, and the next one takes the strength anew.
void S_wavespool::surfingAction(Node& node) {
    const Point up{-_sway.offset.x, _sway.offset.y};
    const auto rock = [this](Point by) {
        return together({easing(Ease::SineOut, moveBy(_sway.seconds, by)),
                         rotateTo(_sway.seconds, -_sway.angle)});
    };
    node.line(
        {rock(up), rock(-up), rock(-up), rock(up), fn([this, &node] { surfingAction(node); })});
}

void S_wavespool::setSurfing(Movable& node, bool surfing) {
    // Does nothing for nodes other than surfboards, so callers need not check first.
    Seat* board = node.isCategory("d_surfboard") ? node.as<Seat>() : nullptr;
    if (!board) {
        return;
    }
    for (Role* rider : board->heldRoles()) {
        surfing ? board->surfboardAction(*rider) : board->stopSurfboardAction(*rider);
    }
}

void S_wavespool::stopWaveActions() {
    _wavefront->stopAllActions();
    _waveback_1->stopAllActions();
    // Ends the waits planned on the pool itself, such as the one for the next stain.
    stopAllActions();
}

void S_wavespool::onExitTransitionStart() {
    StaticNode::onExitTransitionStart();
    stopWaveActions();
}

}  // namespace daytrip::parkwater
