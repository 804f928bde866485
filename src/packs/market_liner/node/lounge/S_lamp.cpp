/*
 * Dresses the base lamp for this floor: the tag and the status pick the picture, and a table
 * places the glows. Switching is left to the base class, after which the matching picture is
 * shown. An optional outline narrows the touch area.
 */
#include "packs/market_liner/node/lounge/S_lamp.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
struct Glow {
    int tag;
    Point position;
};
// One row for each glow, so tag 1 gets four, tag 2 three and tag 3 none.
constexpr Glow kGlows[] = {{1, {26, 92}},  {1, {68, 104}}, {1, {152, 104}},
                           {1, {194, 92}}, {2, {45, 24}},  {2, {155, 10}},
                           {2, {265, 28}}, {4, {50, 48}},  {5, {50, 36}}};
}  // namespace

S_lamp::S_lamp(const Params& params) : S_baseLamp(params) {
    const Value& info = params["info"];
    // Uses _tag, which the base constructor has to have set by now.
    _imgName = pictureFor(On);
    _value = info["value"].number(0);
    _contenterSize = info["size"].size();
    for (const Value& corner : info["touchArea"].list()) {
        _touchArea.push_back(corner.point());
    }
    flipX(info["isFlipX"].flag());
}

std::string S_lamp::pictureFor(Status status) const {
    return fmt::format("liner/1/static/lamp/{}_{}.png", _tag, static_cast<int>(status));
}

bool S_lamp::canBeTouch(Point world) const {
    // The outline is in the lamp's own coordinates, so the touch is converted first.
    return _touchArea.empty() || PT::inPolygon(convertToNodeSpace(world), _touchArea) >= 0;
}

void S_lamp::loadLight() {
    for (const auto& [tag, position] : kGlows) {
        if (tag == _tag) {
            _light.emplace_back(D::img("liner/1/static/lamp/glow.png").to(*this, -1).p(position));
        }
    }
}

// The string of lights would come off its rail.
void S_lamp::ceilingLampEffect() {
    if (_touchArea.empty()) {
        S_baseLamp::ceilingLampEffect();
    }
}

void S_lamp::openLight() {
    S_baseLamp::openLight();
    display(pictureFor(On));
}

void S_lamp::closeLight() {
    S_baseLamp::closeLight();
    display(pictureFor(Off));
}

}  // namespace daytrip::liner
