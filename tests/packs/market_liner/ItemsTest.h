#pragma once

#include "packs/market_liner/layer/MainLayer.h"
#include "support/PlayTest.h"

namespace daytrip::liner {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

/// Plays with the fixed items of one floor of the liner.
template <int Floor>
class ItemsTest : public PlayTest {
protected:
    ItemsTest() : PlayTest("liner", {.nowIndex = Floor}) {}

    /// Drops a node on a point of an item, and answers whether the item has kept it.
    bool keeps(Item& holder, Movable& node, Point at) {
        game.drop(node, holder, at);
        return node.owner() == &holder;
    }
    /// A new loose item that lies within reach, near `holder`.
    Movable& thing(Item& holder, std::string_view type, int tag) {
        game.look(holder);
        return game.add(type, {{"tag", tag}});
    }
    Movable& cup(Item& holder) { return thing(holder, "D_cup", 3); }
    Role& roleNear(Item& holder, std::string_view category = "child") {
        game.look(holder);
        return game.role(category);
    }
    /// Puts a node on free floor in view, by hand.
    void takeAway(Movable& node) {
        game.press(node);
        game.move({V::w_2(), 60});
        game.up({V::w_2(), 60});
        game.wait(1);
    }
    /// Taps, waits and answers the sounds heard meanwhile.
    std::vector<int> tapAndWait(Node& node, double seconds, std::optional<Point> at = {}) {
        game.played();
        game.tap(node, at);
        game.wait(seconds);
        return game.played();
    }
    Sprite& sprite(std::string_view pathPart, Node* root = nullptr) const {
        return *sprites(pathPart, root).at(0);
    }
    bool shows(std::string_view pathPart) const {
        return std::ranges::any_of(sprites(pathPart), &Node::isShown);
    }
};

}  // namespace daytrip::liner
