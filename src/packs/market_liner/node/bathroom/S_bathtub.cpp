/*
 * Runs the tub's water, decides where a dropped node ends up and dresses a bathing role. S_tap
 * calls waterFlowsOut and stopWater, which work on _status, stream, splash and sound.
 * staticJudgeNode sends small things to the water, the ledge or the floor, and one role at a time
 * into the water, with _isRole marking the place as taken. The status is saved, so that initData
 * can bring the water back.
 */
#include "packs/market_liner/node/bathroom/S_bathtub.h"

#include <algorithm>

#include "host/Kit.h"
#include "packs/market_liner/node/bathroom/S_tap.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kRunningSound{26119041};
constexpr SoundId kSplashSound{26109049};
constexpr Frames kSplashFrames{.prefix = "liner/2/static/bathtub/1/waterflower/", .count = 7};
constexpr double kLoopStart = 0.612;
constexpr double kLoopEnd = 4.9;
constexpr double kWaterLeft = 70;
constexpr double kWaterRight = 400;
constexpr double kLedgeStart = 390;
constexpr double kBatherScale = 0.88;
constexpr int kBoysRobe = 39;
constexpr int kGirlsRobe = 40;
}  // namespace

S_bathtub::S_bathtub(const Params& params) : S_baseSink(params) {
    _categoryName = "s_bathtub";
    _imgName = "liner/2/static/bathtub/1/1.png";
    _streamFrames = "liner/2/static/bathtub/1/tap/";
    _waveImg = "liner/2/static/bathtub/1/wave.png";
    _wavePos = {230, 140};
    _status = params["status"].integerIn(Empty, Mixed, Empty);
    _canPlaceRole = true;
}

void S_bathtub::loadOther() {
    D::img("liner/2/static/bathtub/1/2.png").to(*this, 9999).p(277, 127);
    _water = D::img(_streamFrames + "1.png")
                 .to(*this, 300)
                 .anchor(kFoot)
                 .p(333, 125)
                 .scale(4, 4.5)
                 .hide();
    _waterFlower = D::img(fmt::format("{}1.png", kSplashFrames.prefix))
                       .to(*this, 9998)
                       .p(333, 140)
                       .scale(2.5)
                       .hide();
}

void S_bathtub::initData() {
    // Any status but Empty restores the waves at once. _isRole is then set from the roles held, so
    // a restored bather also blocks a second one.
    if (_status != Empty) {
        loadWave(0);
    }
    for (Role* role : heldRoles()) {
        _isRole = true;
        role->scale(kBatherScale * role->_size);
    }
}

void S_bathtub::onExitTransitionStart() {
    saveParam("status", _status);
}

// The water

void S_bathtub::waterFlowsOut(Water waterType) {
    // Comes before the _isOpen check, so a call while the water runs still updates the status but
    // does not restart stream and sound.
    updateStatus(waterType);
    if (_isOpen) {
        return;
    }
    _isOpen = true;
    loadWave(0);
    doWaterFlowsOutAct();
    playWaterSound();
    cupFullWater();
}

void S_bathtub::stopWater(Water waterType) {
    if (_status == Mixed) {
        updateStatus(waterType == Cold ? Hot : Cold);
    } else if (_isOpen) {
        _isOpen = false;
        updateStatus(Closed);
        // The splash is hidden in the callback handed to endStream. The waves stay, since _waves
        // is left alone here, unlike in the basin.
        endStream([this] { _waterFlower->stopAllActions().hide(); });
        stopFloat();
        stopWaterSound();
    }
}

void S_bathtub::updateStatus(Water status) {
    if (_status == Cold || _status == Mixed) {
        _status = Hot;
        increaseWaterflow();
    } else {
        if (_status == Hot) {
            decreaseWaterflow();
        }
        loadHotWaterParticle();
        _status = status;
    }
    saveParam("status", Closed);
}

void S_bathtub::loadHotWaterParticle() {
    Tool::createParticle("kaoxiangdakailz", *this).z(5000).p(260, 140).scaleX(1.3);
}

void S_bathtub::increaseWaterflow() {
    if (!std::exchange(_hasIncreaseFlow, true)) {
        _water->line({scaleTo(0.5, 4, 2.5)});
    }
}

void S_bathtub::decreaseWaterflow() {
    if (std::exchange(_hasIncreaseFlow, false)) {
        _water->line({scaleTo(0.5, 2, 2.5)});
    }
}

void S_bathtub::doWaterFlowsOutAct() {
    startStream();
    _waterFlower->stopAllActions().show().cycle({image(kSplashFrames)});
}

void S_bathtub::playWaterSound() {
    _waterSound = soundEffect::playEffectsfx(kRunningSound);
    // The tub stands in the hull, and sounds are placed in the world root.
    const double x = MivoTool::rootNode().convertToNodeSpace(worldpoint()).x;
    Tool::setEffect(_waterSound, {x - 200, 0}, V::w_2() + 200, V::w() + 600);
    MivoTool::startSetSoundArea();
    // Reaching 4.9 s jumps back to 0.612 s, so the opening is heard once and the 4.288 s after it
    // repeat. The lambda copies the handle and so keeps to this sound even when _waterSound
    // changes.
    sound::setTimeCallback(_waterSound, kLoopEnd,
                           [handle = _waterSound] { sound::seek(handle, kLoopStart); });
}

void S_bathtub::loadWave(double seconds) {
    // The flag is set at once, not when the delay ends. Both initData and an open S_tap may call
    // this, and the second call must not add another pair of waves.
    if (std::exchange(_hasLoadWater, true)) {
        return;
    }
    saveParam("status", Closed);
    plan(
        [this] {
            // One wave lies at depth 1 and a lower one at 4901, so children with depths in between
            // appear between the two.
            for (const auto& [depth, height] : {std::pair{1, 0.55}, std::pair{4901, 0.3}}) {
                Sprite& wave = D::img(_waveImg).to(*this, depth).anchor(kFoot).p(_wavePos);
                wave.scaleY(0.1).opacity(255 * 0.5);
                actionFn::shaderWave(wave, {.high = 0.05, .speed = 5, .waveNum = 6});
                _waves.push_back({wave, height});
            }
            doWaveAct();
        },
        seconds);
}

void S_bathtub::doWaveAct() {
    const Step floating = fn([this] { nodeFloating(); });
    for (const auto& [wave, height] : _waves) {
        // The height scales the whole motion: at 0.55 the wave rises to 2.8 * 0.55 = 1.54, settles
        // at 1.43 and then sways between 1.4025 and 1.43.
        wave->line({
            easing(Ease::SineInOut, scaleTo(2, 1.2, 2.8 * height)),
            floating,
            scaleTo(0.5, 1.2, 2.6 * height),
            A::cycle({
                together({scaleTo(1.2, 1.18, 2.55 * height), skewTo(1.2, -1, -1)}),
                floating,
                together({scaleTo(1.2, 1.2, 2.6 * height), skewTo(1.2, 1, 1)}),
            }),
        });
    }
}

bool S_bathtub::isInWater(Point pos) const {
    return pos.x < kWaterRight;
}

// Drops

bool S_bathtub::staticJudgeNode(Movable& node) {
    const Point pos = dropPoint(node.getInteractiveBox());
    if (pos.x < -30 || pos.x > cw()) {
        return false;
    }
    if (pos.y >= 90 && node.isDynamic() && !node._canPlaceRole) {
        const bool taken = judgeDynamicNode(node, pos);
        cleanPet(&node);
        return taken;
    }
    // A role goes to the floor instead if the tub is taken, if it is dropped below 90 or within
    // 100 of the right end. The drop still counts as accepted.
    if (pos.y >= 90 && node.isRole() && !_isRole && pos.x < cw() - 100) {
        dealWithRoleNode(*node.asRole(), pos);
    } else {
        placeFloor(node);
    }
    return true;
}

bool S_bathtub::judgeDynamicNode(Movable& node, Point pos) {
    const Rect box = node.getCascadeBoundingBox();
    const double half = box.width / 2;
    // The ledge runs to the right as it comes forward.
    const double slant = 190 - pos.y;
    if (pos.x < kLedgeStart && box.width < 200) {
        // Low nodes are held higher: a height of 100 gives 90 as the lowest y, while 40 gives 150,
        // cut to 135, which leaves a single y.
        const double lowest = std::min(60 + std::max(0.0, 130 - box.height), 135.0);
        Tool::limitNodePos(pos, kWaterLeft + half, kWaterRight - half, lowest, 135);
    } else if (pos.x - slant < kLedgeStart) {
        placeFloor(node);
        return true;
    } else if (pos.x - slant < cw() - 110 && box.width < 100) {
        // At y 150 the slant is 40, so a node 60 wide dropped at x 480 counts as 440, past the 390
        // where the ledge starts. Its x is then kept between 380 + 30 + 40 = 450 and cw() - 100.
        const double shift = Tool::limit(slant, 0, 70);
        Tool::limitNodePos(pos, 380 + half + shift, cw() - half - 110 + shift, 135, 180);
    } else {
        return false;
    }
    putIn(node, pos);
    return true;
}

void S_bathtub::dealWithRoleNode(Role& role, Point pos) {
    _isRole = true;
    // Runs before the box is measured, so that the limits fit the role as it is afterwards. A box
    // 150 high then gives 80 + 20 = 100 as the lowest y.
    partNodeFall(role);
    const Rect box = role.getInteractiveBox();
    const double lowest = 80 + std::max(0.0, 170 - box.height);
    Tool::limitNodePos(pos, kWaterLeft + box.width / 2, kWaterRight - box.width / 2, lowest, 125);
    pos.y -= role.sitAction();
    saveParam("isRole", true);
    putIn(role, pos);
    replace(role);
}

void S_bathtub::partNodeFall(Role& role) {
    role.roleNodeFall();
}

void S_bathtub::putIn(Movable& node, Point pos) {
    loadParticle(pos);
    node.standOn(*this, {.pos = pos});
}

void S_bathtub::loadParticle(Point pos) {
    if (_status != Empty) {
        Tool::createParticle("baby_shuihua", *this).z(9998).p(pos.x, ch() - 80);
        soundEffect::playEffectsfx(kSplashSound);
    }
}

void S_bathtub::cleanPet(Movable* node) {
    // S_tap sets Open after waterFlowsOut has returned, so a call from within that method would
    // still find the old status.
    if (!_tap || _tap->_status != S_tap::Open) {
        return;
    }
    for (Movable* held : node ? std::vector{node} : heldItems()) {
        if (auto* pet = held->as<DynamicNode>(); pet && pet->isCategory("d_pet")) {
            pet->cleanBlot(0.2);
        }
    }
}

void S_bathtub::roleTouchBegan(Role& role) {
    role.rotate(0).scale(1);
    role.setIgnoreDetect();
    role.recovery();
    _isRole = false;
}

// Bath clothes

void S_bathtub::replace(Role& role) {
    const Movable* worn = role.getClothesNode();
    const bool wearsRobe = worn && (worn->_tag == kBoysRobe || worn->_tag == kGirlsRobe);
    if (!role._isSpecialRole && !wearsRobe) {
        replaceCloth(role);
    }
}

Movable& S_bathtub::getBathCloth(const Role& role) {
    const bool isBoy = role.getRoleSex() == 1 || role.getRoleSex() == 4;
    return MivoTool::loadDynamic(
        "D_clothes",
        {{"tag", isBoy ? kBoysRobe : kGirlsRobe}, {"position", Point{27, 17}}, {"isNew", true}},
        *this);
}

void S_bathtub::replaceCloth(Role& role) {
    // Has to be read before setClothesNode puts the robe in its place, or the old clothes could
    // not be laid out beside the tub.
    const Ref<Movable> old = role.getClothesNode();
    Movable& robe = getBathCloth(role);
    robe.placeNode(role, {.pos = {50, 100}, .z = 1, .noIgnore = true});
    role.setClothesNode(&robe);
    if (robe._status == 2) {
        robe.setNodeStatus(1);
    }
    role.loadChangeParticle();
    if (old) {
        // The old clothes land 40 to 70 left of the tub's box, with y raised to 120 if the sum
        // comes out lower.
        const double x = getBoundingBoxWorld().x - N::random(40, 70);
        const double y = role.getBottomY() + old->ch() + N::random(30, 50) * MARKET_BG_SCALE2;
        old->show();
        old->setNodeStatus(2);
        old->_ignoreTouch = false;
        old->placeStaticNode(Point{x, std::max(y, 120.0)});
    }
    role.roleInitHair();
}

}  // namespace daytrip::liner
