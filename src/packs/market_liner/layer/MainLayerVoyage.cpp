// The ship never moves: to sail, the quay and all that belongs to the harbour slide away from it.

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/boarding/S_bridge.h"
#include "packs/market_liner/node/sky/S_bg.h"
#include "packs/market_liner/node/world/S_land.h"

namespace daytrip::liner {
namespace {
constexpr double kQuaySpeed = 250;

/// Replaces the node's running slide.
void slide(Node& node, ActionHandle& moveAct, Steps steps) {
    // The old slide goes first, or two actions would pull the node at once; a final step it still
    // had waiting, such as finishVoyage(), is dropped with it.
    moveAct.stop();
    moveAct = node.line(std::move(steps));
}
}  // namespace

bool Main::getLinerIsMove() const {
    return game().LINER_IS_MOVE;
}

void Main::setLinerIsMove(bool result) {
    game().LINER_IS_MOVE = result;
}

void Main::addToLandTb(Node& node) {
    // The present point is stored as the resting place, so the node must be added while the quay
    // is home.
    _landTb.push_back({node, node.point(), {}});
}

double Main::getMoveTime(bool isMove) const {
    if (isMove) {
        // 1500 points at 250 a second take 6 seconds.
        return std::abs(_landMoveOffset.x) / kQuaySpeed;
    }
    // Only the way still to go counts: a quay 500 points out needs 2 seconds, and without a quay
    // the answer is 0.
    return _land ? std::abs(_land->_position.x - _land->px()) / kQuaySpeed : 0;
}

void Main::startLinerMove(bool direct) {
    if (direct) {
        if (_land) {
            // Counted from the resting place, so a repeated call does not add up.
            _land->p(_land->_position + _landMoveOffset);
        }
        for (const QuayNode& entry : _landTb) {
            entry.node->p(entry._position + _landMoveOffset);
        }
        return;
    }
    background().startMove();
    const Step away = easing(Ease::In, moveBy(getMoveTime(true), _landMoveOffset), 2);
    slide(*_land, _landMoveAct, {away});
    for (QuayNode& entry : _landTb) {
        slide(*entry.node, entry._moveAct, {away});
    }
}

void Main::stopLinerMove() {
    // The time is taken once, from the quay, so that whatever slides with it arrives together.
    const auto home = [seconds = getMoveTime(false)](Point position) {
        return easing(Ease::Out, moveTo(seconds, position), 2);
    };
    slide(*_land, _landMoveAct, {home(_land->_position), fn([this] { finishVoyage(); })});
    background().stopMove();
    for (QuayNode& entry : _landTb) {
        // The node is captured by value because the step runs long after this loop, when `_landTb`
        // may have moved its entries.
        const auto save = [node = entry.node] {
            if (auto* item = node->as<Item>()) {
                item->updateNodeData();
            }
        };
        slide(*entry.node, entry._moveAct, {home(entry._position), fn(save)});
    }
}

void Main::finishVoyage() {
    // The flag is cleared only after the bridge has been touched, and a bridge already open is
    // left alone.
    setBgMoveLimitX(false);
    if (_bridge && !_bridge->_isOpen) {
        _bridge->touchEvent();
    }
    setLinerIsMove(false);
    _land->updateNodeData();
}

}  // namespace daytrip::liner
