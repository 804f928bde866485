/*
 * Carries passengers along a bent line between two stations. A tap departs at once, while a
 * boarding role only plans the departure; both end in `depart`, which flips the status to the
 * destination and starts `travel` on each update. `_moveDirNow` is non-zero for the whole ride and
 * keeps boarding and further taps from starting another.
 */
#include "packs/market_skiresort/node/slope/S_cablecar.h"

#include "host/Kit.h"
#include "packs/market_skiresort/node/slope/Course.h"

namespace daytrip::skiresort {
namespace {
/// Where the car's floor passes; it ends at the two masts.
constexpr Point kWay[] = {{-265, 1098}, {-150, 1098}, {620, 760},      {1000, 600},
                          {1320, 490},  {1720, 420},  {2200.1, 403.4}, {2587, 378}};
constexpr double kCableHeight = 278;
constexpr double kSummitX = kWay[0].x;
/// Long enough to fetch a second passenger.
constexpr double kBoardingSeconds = 2.5;
constexpr double kClosingSeconds = 1;
constexpr std::size_t kSeats = 2;

/// While the view follows, the car goes at about its pace and makes for a place on the screen this
/// far from the right side, where all of it is seen on the slope.
constexpr double kViewSpeed = 900;
constexpr double kScreenMargin = 380;
constexpr double kMostCorrection = 450;
constexpr double kOwnSpeed = 500;
}  // namespace

void S_cablecar::loadOther() {
    Furniture::loadOther();
    _status = _myInfo->params["status"].integerIn(Valley, Summit, Valley);
    hangAt(stationX());
    loadCable();
}

void S_cablecar::loadCable() {
    // One picture is stretched and turned for each pair of neighbouring points. The spans belong
    // to the car's parent, so they stay put when the car moves, and lie just behind it.
    for (std::size_t i = 1; i < std::size(kWay); ++i) {
        Sprite& span = D::img("skiresort/static/cablecar/cable.png").to(*getParent(), z() - 1);
        span.anchor(0, 0.5).p(kWay[i - 1] + Point{0, kCableHeight});
        span.scaleX(PT::distance(kWay[i], kWay[i - 1]) / span.cw());
        span.rotate(-PT::quadAngle(kWay[i], kWay[i - 1]));
    }
}

double S_cablecar::stationX() const {
    // The summit's x is fixed by the line, while the valley's is wherever the layout put the car.
    return _status == Summit ? kSummitX : _position.x;
}

void S_cablecar::hangAt(double x) {
    p(x, heightAt(kWay, x));
}

bool S_cablecar::staticJudgeNode(Movable& node) {
    if (!Furniture::staticJudgeNode(node)) {
        return false;
    }
    if (node.isRole() && _moveDirNow == 0) {
        // Each new passenger restarts the wait: 2.5 seconds after the first, 1 second once both
        // seats are taken.
        _boarding.stop();
        const bool isFull = heldRoles().size() >= kSeats;
        _boarding = plan([this] { depart(); }, isFull ? kClosingSeconds : kBoardingSeconds);
    }
    return true;
}

void S_cablecar::roleTouchBegan(Role& role) {
    Furniture::roleTouchBegan(role);
    // The planned departure is called off only when the last passenger is lifted out; with one
    // still seated it stands.
    if (heldRoles().empty()) {
        _boarding.stop();
    }
}

void S_cablecar::depart() {
    if (_moveDirNow != 0) {
        return;
    }
    _boarding.stop();
    // The direction comes from the old status, so it has to be set before the status flips. From
    // then on `stationX` is the destination.
    _moveDirNow = _status == Valley ? -1 : 1;
    setNodeStatus(_status == Valley ? Summit : Valley);
    soundEffect::playEffectsfx(sfx::kBell);
    MivoTool::sceneMove(*this, _moveDirNow);
    onUpdate([this](double seconds) { travel(seconds); });
}

void S_cablecar::travel(double seconds) {
    // Positive when the car lags behind its place on the screen, whichever way it goes. Lagging by
    // 100 gives 900 + 300 = 1200; the clamp keeps the speed between 450 and 1350 before braking.
    const double behind = (V::w() - kScreenMargin - worldx()) * _moveDirNow;
    const double speed =
        MivoTool::rules().moveNode == this
            ? kViewSpeed + std::clamp(3 * behind, -kMostCorrection, kMostCorrection)
            : kOwnSpeed;
    const double left = std::abs(stationX() - px());
    const double stride = brakedSpeed(speed, left) * seconds;
    // A stride that would reach or pass the station is replaced by the station's exact place, so
    // the car cannot overshoot.
    if (stride < left) {
        hangAt(px() + stride * _moveDirNow);
        return;
    }
    hangAt(stationX());
    _moveDirNow = 0;
    MivoTool::stopSceneMove(*this);
    stopUpdate();
}

}  // namespace daytrip::skiresort
