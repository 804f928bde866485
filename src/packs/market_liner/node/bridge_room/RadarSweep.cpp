/*
 * Each tick sends the sweep's angle and fade level to the shader and flashes the contacts it has
 * just passed. Place the sweep in its parent before loadDot, which hangs the dots there and
 * measures their bearings from the sweep's position.
 */
#include "packs/market_liner/node/bridge_room/RadarSweep.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr double kRadiansPerTick = 0.03;
constexpr double kFadePerTick = 0.05;
}  // namespace

RadarSweep::RadarSweep(Color color) : Sprite("liner/1/static/screen/1/map.png") {
    setShader("radar").setProgramVector("u_color", color.r / 255.0, color.g / 255.0,
                                        color.b / 255.0);
    cycle({delay(kStepSeconds), fn([this] { tick(); })});
}

void RadarSweep::loadDot(std::initializer_list<Point> posTb) {
    for (const Point pos : posTb) {
        Sprite& dot = D::img("liner/1/static/screen/1/dot.png").to(*getParent(), 2).p(pos);
        dot.scale(N::random(8, 15) / 10.0).opacity(0);
        // Adding 360 before the remainder keeps the bearing from going negative: an angle of 300
        // gives 330, not -30.
        _dotTb.push_back({dot, std::fmod(270 - PT::quadAngle(point(), pos) + 360, 360)});
    }
}

void RadarSweep::tick() {
    setProgramFloat("u_time", _time);
    const double bearing = std::fmod(degrees(_time) + 90, 360);
    _time = std::fmod(_time + kRadiansPerTick, 2 * kPi);
    _aNum = Tool::limit(_aNum + (_isOpen ? kFadePerTick : -kFadePerTick), 0, 1);
    setProgramFloat("aNum", _aNum);
    for (const auto& [dot, angle] : _dotTb) {
        const double passed = bearing - angle;
        // A tick turns about 1.7 degrees, so several fall in this window; the action count stops
        // them from restarting the flash.
        if (_isOpen && passed > 5 && passed < 15 && dot->actionCount() == 0) {
            dot->line({fadeTo(0.3, 255), fadeTo(0.8, 0)});
        }
    }
}

}  // namespace daytrip::liner
