#pragma once

#include "support/PlayTest.h"

namespace daytrip::parkadven {

/// Plays in the adventure park.
class ParkadvenTest : public PlayTest {
protected:
    ParkadvenTest() : PlayTest("parkadven") {}

    /// Where the node's foot is in the world.
    static Point footInWorld(const Node& node) { return footIn(node, MivoTool::rootNode()); }

    /// How often an effect has been started since the last look at the sounds.
    long timesPlayed(int id) { return std::ranges::count(game.played(), id); }

    /// Presses a ride controller's green or red button.
    void switchRide(std::string_view controller, bool on) {
        game.tap(item(controller), Point{146, on ? 135 : 58});
    }
};

}  // namespace daytrip::parkadven
