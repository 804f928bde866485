/*
 * Builds an entry that turns the liner to night, taps its first switch and lets the game run until
 * a rain sprite exists, so that the timed steps include the rain.
 */
#include "bench/LinerScenario.h"

#include "bench/PlaceScenario.h"
#include "drive/Driver.h"
#include "host/Kit.h"

namespace daytrip::bench {
namespace {
constexpr int kMostLooksAtTheSky = 1000;

bool isRaining(const Driver& game) {
    return std::ranges::any_of(game.nodes(), [](Node* node) {
        const auto* sprite = node->as<Sprite>();
        return sprite && sprite->imagePath() == "liner/bg/weather/2.png";
    });
}

void waitForRain(Driver& game) {
    // Looks before it waits, so rain that already falls costs nothing; after 1000 waits of 5
    // seconds it gives up.
    for (int look = 0; !isRaining(game); ++look) {
        if (look == kMostLooksAtTheSky) {
            throw Error("it never rained on the liner");
        }
        game.wait(5);
    }
}
}  // namespace

Entry linerScenario() {
    return placeScenario("liner", [](Driver& game) {
        MivoTool::mainLayer().toNight();
        game.tap(*game.items("S_switch").at(0));
        waitForRain(game);
        // Comes after the tap, which moves the view to the switch.
        MivoTool::rootNode().scrollTo(0);
        game.wait(6);
    });
}

}  // namespace daytrip::bench
