// How the background passes by while the ship sails, and drifts with the steering wheel.

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/sky/S_bg.h"

namespace daytrip::liner {
namespace {
constexpr Bg::Speeds kFullSpeed{.cloud = 20, .view = 100};
constexpr double kStartSeconds = 2;
constexpr double kShipsRightEnd = 5500;
constexpr double kLowest = -200;
constexpr double kHighest = 0;
constexpr double kMaxDrift = 80;
constexpr double kDriftChange = 0.5;  ///< In each step.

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
        _speeds = kFullSpeed;
    } else {
        changeBgSpeed(true);
    }
}

void Bg::stopMove(bool direct) {
    if (direct) {
        _stopMove = true;
        _speeds = {};
    } else {
        changeBgSpeed(false);
    }
}

void Bg::changeBgSpeed(bool isStart) {
    if (isStart) {
        changeSpeedEvent(kStartSeconds, _speeds, kFullSpeed, Ramp::Sine);
    } else {
        changeSpeedEvent(mainLayer().getMoveTime(false), _speeds, {}, Ramp::Sine);
    }
}

void Bg::changeSpeedEvent(double totalTime, Speeds start, Speeds end, Ramp::Kind easingFn,
                          std::function<void()> callBack) {
    if (!_changeSpeedNode) {
        _changeSpeedNode = U::loadNode().to(*this);
    }
    Ramp ramp(start.cloud, end.cloud, totalTime, easingFn);
    _changeSpeedNode->onUpdate([=, this](double dt) mutable {
        _speeds.cloud = ramp.advance(dt);
        _speeds.view = ramp.between(start.view, end.view);
        if (ramp.done()) {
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
    scroll(_cloudTb, _speeds.cloud * dt, kOpen);
    scroll(_viewTb, _speeds.view * dt, kOpen);
    // The distant ships have a little speed of their own.
    scroll(_shipTb, (0.8 * _speeds.view - 10) * dt, kShipsRightEnd);
    scrollAround(_sprayTab, _speeds.view * dt, 0, 8900);
    scrollAround(_waveTb, _speeds.view * dt, -3000, 6900);
    setNodeSize(py());
}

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

void Bg::setNodeSize(double height) {
    const double size = Tool::getFormulaAB({kLowest, 1.1}, {kHighest, 0.9}).at(height);
    _viewNode->scale(size);
    _shipNode->scale(size);
    _cloudNode->scale(size);
}

void Bg::setMoveCount(int dir) {
    if (mainLayer().getLinerIsMove() && dir != _moveDir) {
        _moveDir = dir;
        delayResetMoveDir();
    }
}

void Bg::delayResetMoveDir() {
    _delayResetAct.stop();
    _delayResetAct = plan([this] { _moveDir = 0; }, 0.5);
}

// A drift that has passed its top speed no longer changes: it carries on to the limit.
void Bg::bgDistanceMoveEvent(double dt) {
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
