/*
 * Shapes a ramp by turning time into a share of `d`, bending that share and mapping it onto the
 * way from `b` to `b + c`. No state is kept, so times may be asked for in any order. The back and
 * elastic curves leave that range on the way.
 */
#include "packs/common/EasingFunctions.h"

#include "engine/base/Geometry.h"

namespace daytrip::EasingFunctions {
namespace {
// Sets how far the back curves overshoot, here about a tenth of `c`: `easeInBack` from 0 to 100
// dips to about -10 near t = 0.42 d.
constexpr double kOvershoot = 1.70158;
}

double easeLinear(double t, double b, double c, double d) {
    return c * t / d + b;
}

double easeInQuad(double t, double b, double c, double d) {
    t /= d;
    return c * t * t + b;
}

double easeOutQuad(double t, double b, double c, double d) {
    t /= d;
    return -c * t * (t - 2) + b;
}

double easeInSine(double t, double b, double c, double d) {
    return -c * std::cos(t / d * kPi / 2) + c + b;
}

double easeOutSine(double t, double b, double c, double d) {
    return c * std::sin(t / d * kPi / 2) + b;
}

double easeInOutSine(double t, double b, double c, double d) {
    return -c / 2 * (std::cos(kPi * t / d) - 1) + b;
}

double easeInCirc(double t, double b, double c, double d) {
    t /= d;
    return -c * (std::sqrt(1 - t * t) - 1) + b;
}

double easeOutCirc(double t, double b, double c, double d) {
    t = t / d - 1;
    return c * std::sqrt(1 - t * t) + b;
}

double easeInOutCirc(double t, double b, double c, double d) {
    // Both halves give `b + c / 2` at the middle, so they join without a jump.
    return t < d / 2 ? easeInCirc(t, b, c / 2, d / 2)
                     : easeOutCirc(t - d / 2, b + c / 2, c / 2, d / 2);
}

double easeInExpo(double t, double b, double c, double d) {
    // The power is still 2^-10 at t = 0, which would start the ramp about 0.001 c off.
    return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b;
}

double easeOutExpo(double t, double b, double c, double d) {
    return t == d ? b + c : c * (1 - std::pow(2, -10 * t / d)) + b;
}

double easeInCubic(double t, double b, double c, double d, double rate) {
    return c * std::pow(t / d, rate) + b;
}

double easeOutCubic(double t, double b, double c, double d) {
    t = t / d - 1;
    return c * (t * t * t + 1) + b;
}

double easeInBack(double t, double b, double c, double d) {
    t /= d;
    return c * t * t * ((kOvershoot + 1) * t - kOvershoot) + b;
}

double easeOutBack(double t, double b, double c, double d) {
    t = t / d - 1;
    return c * (t * t * ((kOvershoot + 1) * t + kOvershoot) + 1) + b;
}

double easeOutBounce(double t, double b, double c, double d) {
    t /= d;
    // 7.5625 is 2.75 squared, so the first arc reaches 1 at 1 / 2.75. Each later arc begins and
    // ends at 1 and dips to `height` at `top / 2.75`.
    const auto arc = [&](double top, double height) {
        const double off = t - top / 2.75;
        return c * (7.5625 * off * off + height) + b;
    };
    if (t < 1 / 2.75) {
        return arc(0, 0);
    }
    if (t < 2 / 2.75) {
        return arc(1.5, 0.75);
    }
    return t < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

double easeOutElastic(double t, double b, double c, double d) {
    // At t = d the wave would still be about 0.0005 c off the end.
    if (t == 0 || t == d) {
        return t == 0 ? b : b + c;
    }
    const double period = 0.3 * d;
    return c * std::pow(2, -10 * t / d) * std::sin((t - period / 4) * 2 * kPi / period) + c + b;
}

}  // namespace daytrip::EasingFunctions
