/*
 * Shows a lit picture over an unlit one and offers group effects on whole rows of bulbs. A chase
 * clears the row before its two lights set out, so a new effect does not start on lamps left
 * burning.
 */
#include "packs/market_parkadven/node/planet/PlanetLamp.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr std::string_view kFolder = "parkadven/static/rotatingplanet/light/";

}  // namespace

PlanetLamp::PlanetLamp(int id) : Bulb(fmt::format("{}{}.png", kFolder, id)) {
    _lit = D::img(fmt::format("{}{}_1.png", kFolder, id)).to(*this).p(center()).opacity(0);
}

void PlanetLamp::openLight(double) {
    _lit->line({fadeIn(0.2)});
}

void PlanetLamp::closeLight(double) {
    _lit->stopAllActions().line({fadeOut(0.1)});
}

void PlanetLamp::chase(const Bulbs& lamps, int rounds, std::function<void()> onFinish) {
    closeAll(lamps);
    Tool::lightRoundEffect(lamps, {.rounds = rounds});
    // This light starts at the far end. It alone carries the callback, so the two runs do not
    // report twice.
    Tool::lightRoundEffect(lamps, {.first = static_cast<int>(lamps.size()),
                                   .direction = -1,
                                   .rounds = rounds,
                                   .onFinish = std::move(onFinish)});
}

void PlanetLamp::closeAll(const Bulbs& lamps) {
    for (const Ref<Bulb>& lamp : lamps) {
        // Clears actions on the bulb itself; closeLight stops those on its lit picture.
        lamp->stopAllActions();
        lamp->closeLight();
    }
}

}  // namespace daytrip::parkadven
