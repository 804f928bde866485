#pragma once

#include "packs/market_parkcomplex/layer/MainLayer.h"
#include "support/PlayTest.h"

namespace daytrip::parkcomplex {

/// A first visit to the park complex.
class ParkComplexTest : public PlayTest {
protected:
    static constexpr Point kStartButton{146, 135};
    static constexpr Point kStopButton{146, 58};
    static constexpr Point kTopSpeed{67, 170};

    ParkComplexTest() : PlayTest("parkcomplex") {}

    /// A new role, dropped with its feet on a point of the item.
    Role& dropRole(std::string_view category, Item& target, Point foot) {
        game.look(target);
        Role& role = game.role(category);
        game.drop(role, target, foot);
        return role;
    }

    /// Likewise a new loose item.
    Movable& dropNew(std::string_view type, int tag, Item& target, Point foot) {
        game.look(target);
        Movable& thing = game.add(type, {{"tag", tag}});
        game.drop(thing, target, foot);
        return thing;
    }

    /// Lifts the node and lets it fall on the open paving between the cups and the ship.
    void takeAway(Movable& node) { game.drop(node, MivoTool::rootNode(), {4100, 120}); }

    /// The lowest and the highest of a value, read in every step for a time.
    template <class Read>
    std::pair<double, double> rangeOf(double seconds, Read read) {
        std::pair range{read(), read()};
        for (double time = 0; time < seconds; time += kStepSeconds) {
            game.wait(kStepSeconds);
            range = {std::min(range.first, read()), std::max(range.second, read())};
        }
        return range;
    }
};

}  // namespace daytrip::parkcomplex
