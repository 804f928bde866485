#pragma once

/// Easing equations: the value at time `t` of a ramp from `b` by the change `c` over `d`. None of
/// them clamps `t` or guards against a `d` of 0; a `Ramp` does both.
namespace daytrip::EasingFunctions {

double easeLinear(double t, double b, double c, double d);
double easeInQuad(double t, double b, double c, double d);
double easeOutQuad(double t, double b, double c, double d);
double easeInSine(double t, double b, double c, double d);
double easeOutSine(double t, double b, double c, double d);
double easeInOutSine(double t, double b, double c, double d);
double easeInCirc(double t, double b, double c, double d);
double easeOutCirc(double t, double b, double c, double d);
double easeInOutCirc(double t, double b, double c, double d);
double easeInExpo(double t, double b, double c, double d);
double easeOutExpo(double t, double b, double c, double d);
/// `rate` is the exponent, so without it the curve is a straight line.
double easeInCubic(double t, double b, double c, double d, double rate = 1);
double easeOutCubic(double t, double b, double c, double d);
double easeInBack(double t, double b, double c, double d);
double easeOutBack(double t, double b, double c, double d);
double easeOutBounce(double t, double b, double c, double d);
double easeOutElastic(double t, double b, double c, double d);

}  // namespace daytrip::EasingFunctions
