#pragma once

namespace daytrip {

/// Eases a speed or an angle from one value to another, a step at a time: with the "In" curve when
/// the end is the greater in magnitude, else with the "Out" curve.
class Ramp {
public:
    enum Kind { Quad, Sine };

    /// A ramp that has ended at 0.
    Ramp() = default;
    /// It ends once less than `tolerance` seconds are left.
    Ramp(double from, double to, double seconds = 2, Kind kind = Quad, double tolerance = 0.001);

    /// Lets time pass and answers the new value.
    double advance(double seconds);
    bool done() const { return _seconds - _elapsed < _tolerance; }
    /// Exactly the end value once done, also for a ramp of no length.
    double value() const { return between(_from, _to); }
    /// Another value that is ramped along with this one, on the same curve.
    double between(double from, double to) const;

private:
    double _from = 0;
    double _to = 0;
    double _seconds = 0;
    Kind _kind = Quad;
    double _tolerance = 0.001;
    double _elapsed = 0;
};

}  // namespace daytrip
