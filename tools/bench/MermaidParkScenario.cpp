/*
 * Builds an entry that turns the park to night and drops its role items in a row on the first
 * stage before the steps are timed.
 */
#include "bench/MermaidParkScenario.h"

#include "bench/PlaceScenario.h"
#include "drive/Driver.h"
#include "host/Kit.h"

namespace daytrip::bench {

Entry mermaidParkScenario() {
    return placeScenario("park", [](Driver& game) {
        MivoTool::mainLayer().toNight();
        Item& stage = *game.items("S_stage").at(0);
        // Roles come in order of id and land 160 apart, at 130, 290, 450 and so on.
        for (double x = 130; Item * role : game.items("RoleNode")) {
            game.drop(*role, stage, {x, 130});
            x += 160;
        }
        game.look(stage);
        game.wait(2);
    });
}

}  // namespace daytrip::bench
