/*
 * Drags the world with one finger and lets it coast once that finger is up. The moves shift the
 * root at once and add up their sideways travel, which the regular step turns into a speed and,
 * after the release, spends with friction. Up and down there is no coasting.
 */
#include "host/world/Scroller.h"

#include <algorithm>

#include "host/shell/Host.h"
#include "host/util/Tool.h"
#include "host/world/MivoTool.h"
#include "host/world/TouchRouter.h"

namespace daytrip {
namespace {
constexpr double kFriction = 0.93;
constexpr double kSlowest = 0.3;
constexpr double kFastest = 60;
/// How much of the speed the latest step makes up.
constexpr double kSpeedResponse = 0.4;
}  // namespace

bool Scroller::isHeldByOther(const Touch& touch) const {
    return _finger && *_finger != touch.finger;
}

void Scroller::begin(const Touch& touch) {
    if (!isHeldByOther(touch)) {
        _finger = touch.finger;
        _speed = 0;
        _movedThisStep = 0;
    }
}

void Scroller::move(const Touch& touch) {
    // A finger whose start never came here is adopted at its first move.
    if (!_finger) {
        begin(touch);
    }
    if (isHeldByOther(touch) || _layer._noTouch) {
        return;
    }
    WorldRoot& root = *_layer._bg;
    if (root.minY < root.maxY && !_layer.isForbidMoveY()) {
        root.py(Tool::limit(root.py() + touch.delta.y, root.minY, root.maxY));
    }
    root.scrollTo(root.px() + touch.delta.x);
    _movedThisStep += touch.delta.x;
}

void Scroller::end(const Touch& touch) {
    if (!isHeldByOther(touch)) {
        _finger.reset();
    }
}

void Scroller::step() {
    // An item may have handed over the start of a touch and kept its end.
    if (_finger && !Host::current().touches().isDown(*_finger)) {
        _finger.reset();
    }
    if (_finger) {
        // Emptying the sum lets a resting finger bleed the speed away: from 0, steps of 10, 10 and
        // 0 points give 4, 6.4 and 3.84.
        _speed += (std::exchange(_movedThisStep, 0) - _speed) * kSpeedResponse;
        return;
    }
    _speed = std::clamp(_speed * kFriction, -kFastest, kFastest);
    // A scroll driven by a moved node ends the coasting, so the two never add up.
    if (std::abs(_speed) < kSlowest || _layer._noTouch || MivoTool::rules().moveNode) {
        _speed = 0;
        return;
    }
    _layer._bg->scrollTo(_layer._bg->px() + _speed);
}

}  // namespace daytrip
