// How the background passes by while the ship sails, and drifts with the steering wheel.

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/sky/S_bg.h"

namespace daytrip::liner {
namespace {
// In units a second; the clouds pass five times slower than the scenery, which makes them look
// farther away.
constexpr Bg::Speeds kFullSpeed{.cloud = 20, .view = 100};
constexpr double kStartSeconds = 2;
constexpr double kShipsRightEnd = 5500;
constexpr double kLowest = -200;
constexpr double kHighest = 0;
constexpr double kMaxDrift = 80;
constexpr double kDriftChange = 0.5;  ///< In each step.

// A node that has passed `left` jumps to `right`. Unlike in scroll, its neighbours play no part.
void scrollAround(const std::vector<Ref<Node>>& nodes, double distance, double left, double right) {
    for (const auto& node : nodes) {
        const double x = node->px() - distance;
        node->px(x < left ? right : x);
    }
}
}  // namespace

void Bg::startMove(bool direct) {
    _stopMove = false;
    if (direct) {
        _cloudSpeed = kFullSpeed.cloud;
        _viewSpeed = kFullSpeed.view;
    } else {
        changeBgSpeed(true);
    }
}

void Bg::stopMove(bool direct) {
    if (direct) {
        // Only a direct stop freezes the rows. After an eased one scrolling goes on at speed 0,
        // and the distant ships still move by themselves.
        _stopMove = true;
        _cloudSpeed = 0;
        _viewSpeed = 0;
    } else {
        changeBgSpeed(false);
    }
}

void Bg::changeBgSpeed(bool isStart) {
    if (isStart) {
        // Starting from the present speeds lets a start during a stop, or the reverse, take over
        // without a jump.
        changeSpeedEvent(kStartSeconds, speeds(), kFullSpeed, Ramp::Sine);
    } else {
        changeSpeedEvent(mainLayer().getMoveTime(false), speeds(), {}, Ramp::Sine);
    }
}

void Bg::changeSpeedEvent(double totalTime, Speeds start, Speeds end, Ramp::Kind easingFn,
                          std::function<void()> callBack) {
    _ramp = Ramp(start.cloud, end.cloud, totalTime, easingFn);
    _viewFrom = start.view;
    _viewTo = end.view;
    openChangeSpeedUpdate(std::move(callBack));
}

// The ramp runs on a node of its own, since the update of the background itself is taken by
// loadUpdateMove. The node is made on first use and then kept.
void Bg::openChangeSpeedUpdate(std::function<void()> callBack) {
    if (!_changeSpeedNode) {
        _changeSpeedNode = U::loadNode().to(*this);
    }
    _changeSpeedNode->onUpdate([this, callBack](double dt) {
        _cloudSpeed = _ramp.advance(dt);
        _viewSpeed = _ramp.between(_viewFrom, _viewTo);
        if (_ramp.done()) {
            // Stopped before the callback, so that a new ramp started in there is not ended at
            // once.
            stopChangeSpeedUpdate();
            if (callBack) {
                callBack();
            }
        }
    });
}

void Bg::stopChangeSpeedUpdate() {
    _changeSpeedNode->stopUpdate();
}

void Bg::loadUpdateMove() {
    onUpdate([this](double dt) {
        bgMoveEvent(dt);
        bgDistanceMoveEvent(dt);
    });
}

void Bg::bgMoveEvent(double dt) {
    if (_stopMove) {
        return;
    }
    scroll(_cloudTb, _cloudSpeed * dt, kOpen);
    scroll(_viewTb, _viewSpeed * dt, kOpen);
    // The distant ships have a little speed of their own.
    scroll(_shipTb, (0.8 * _viewSpeed - 10) * dt, kShipsRightEnd);
    scrollAround(_sprayTab, _viewSpeed * dt, 0, 8900);
    scrollAround(_waveTb, _viewSpeed * dt, -3000, 6900);
    setNodeSize(py());
}

// The chain must not be empty. The first link follows the last, so the row is a ring: a picture
// wholly past the left edge goes behind its predecessor, at that one's right side plus its own
// gap. One that passes `rightEnd` starts again at -100.
void Bg::scroll(Chain& chain, double distance, double rightEnd) {
    const Node* before = chain.back().node.get();
    for (const auto& [node, gap] : chain) {
        double x = node->px() - distance;
        if (x + node->cw() < 0) {
            x = before->px() + before->cw() + gap;
        }
        node->px(x + node->cw() > rightEnd ? -100 : x);
        before = node.get();
    }
}

void Bg::getFormulaAB() {
    _layerScale = Tool::getFormulaAB({kLowest, 1.1}, {kHighest, 0.9});
}

void Bg::setNodeSize(double height) {
    const double size = _layerScale.at(height);
    _viewNode->scale(size);
    _shipNode->scale(size);
    _cloudNode->scale(size);
}

void Bg::setMoveCount(int dir) {
    // Repeating the current direction does not restart the half second; a different one does.
    if (mainLayer().getLinerIsMove() && dir != _moveDir) {
        _moveDir = dir;
        delayResetMoveDir();
    }
}

void Bg::delayResetMoveDir() {
    // Without this an older timer could reset the new direction too early.
    _delayResetAct.stop();
    _delayResetAct = plan([this] { _moveDir = 0; }, 0.5);
}

// A drift that has passed its top speed no longer changes: it carries on to the limit.
void Bg::bgDistanceMoveEvent(double dt) {
    // The change is per step, not per second. A speed of 80 still passes this test and becomes
    // 80.5, which then holds until a limit is reached. With no direction set, the speed falls by
    // at most 0.5 and so ends exactly at 0: from 0.3 it loses just 0.3.
    if (std::abs(_speed) <= kMaxDrift) {
        _speed += _moveDir != 0 ? kDriftChange * _moveDir
                                : -Tool::limit(_speed, -kDriftChange, kDriftChange);
    }
    const double height = py() - dt * _speed;
    if (height < kLowest || height > kHighest) {
        _speed = 0;
    }
    py(Tool::limit(height, kLowest, kHighest));
}

}  // namespace daytrip::liner
