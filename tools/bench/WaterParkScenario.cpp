/*
 * Builds an entry that turns the water park to night, taps the first shower, sprinkler and wave
 * pool control, and lets two seconds pass.
 */
#include "bench/WaterParkScenario.h"

#include "bench/PlaceScenario.h"
#include "drive/Driver.h"
#include "host/Kit.h"

namespace daytrip::bench {

Entry waterParkScenario() {
    return placeScenario("parkwater", [](Driver& game) {
        constexpr Point kStartButton{146, 135};
        MivoTool::mainLayer().toNight();
        game.tap(*game.items("S_shower").at(0));
        game.tap(*game.items("S_octopus_sprinkler_btn").at(0));
        game.tap(*game.items("S_wavespool_ctr").at(0), kStartButton);
        // Scrolls only now, since each tap centres the view on what it taps.
        MivoTool::rootNode().scrollTo(-3900);
        game.wait(2);
    });
}

}  // namespace daytrip::bench
