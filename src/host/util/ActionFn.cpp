/*
 * Builds animations from eased steps and hands back their handles, or sets up a shader on a
 * sprite. `slowAction` runs once and ends at the resting scale; the breathing, leaning and
 * drifting ones repeat until stopped.
 */
#include "host/util/ActionFn.h"

#include "host/util/Chance.h"
#include "host/world/Item.h"

namespace daytrip::actionFn {
namespace {

constexpr double kSquash = 0.08;
constexpr double kBreath = 0.03;
constexpr double kLeanDegrees = 5;

Step smooth(const Step& step) {
    return easing(Ease::SineInOut, step);
}

/// An item's own scale is known; any other node rests at the scale it has.
Point restingScale(Node& node) {
    // An item in the tree may be in the middle of another squash, so its passing scale is not
    // taken for its rest. Only the sign of x is kept, which leaves a mirrored item mirrored.
    if (const auto* item = node.as<Item>(); item && node.getParent()) {
        return {std::copysign(item->restScale(), node.scaleX()), item->restScale()};
    }
    return {node.scaleX(), node.scaleY()};
}

}  // namespace

ActionHandle slowAction(Node& node, double seconds, double strength, std::function<void()> done) {
    const Point rest = restingScale(node);
    const auto squashed = [&](double amount) {
        return scaleTo(seconds, rest.x * (1 + amount), rest.y * (1 - amount));
    };
    // At strength 1 the node goes to 1.08 wide and 0.92 high, then to 0.96 and 1.04, then to rest,
    // and only then calls `done`.
    return node.line({squashed(kSquash * strength), squashed(-kSquash * strength / 2), squashed(0),
                      fn(std::move(done))});
}

ActionHandle breathAction(Node& node, std::optional<double> seconds, double strength) {
    const double time = seconds ? *seconds : RD::number(20, 30) / 10.0;
    const double swell = kBreath * strength;
    // The scale at the time of the call counts as rest, so call it while the node is at its normal
    // size.
    return node.cycle({
        smooth(scaleTo(time, node.scaleX() * (1 + swell / 3), node.scaleY() * (1 + swell))),
        smooth(scaleTo(time, node.scaleX(), node.scaleY())),
    });
}

ActionHandle breathAction2(Node& node, double seconds, double strength) {
    const double lean = kLeanDegrees * strength;
    // Each lean takes twice `seconds`, so a whole sway lasts four times as long.
    return node.cycle(
        {smooth(skewTo(2 * seconds, lean, 0)), smooth(skewTo(2 * seconds, -lean, 0))});
}

ActionHandle waggleAction(Node& node, Point offset, double seconds) {
    return node.cycle({smooth(moveBy(seconds, offset)), smooth(moveBy(seconds, -offset))});
}

void shaderWave(Sprite& sprite, const Wave& wave) {
    sprite.setShader("wave")
        .setProgramFloat("u_high", wave.high)
        .setProgramFloat("u_speed", wave.speed)
        .setProgramFloat("u_offY", wave.offY)
        .setProgramFloat("u_waveNum", wave.waveNum);
}

void shaderRotation(Sprite& sprite) {
    sprite.setShader("rotation").setProgramFloat("u_time", 0);
}

}  // namespace daytrip::actionFn
