/*
 * Buys from the vending machine by tap and by coin and checks shelves, tray and flap, mostly after
 * a restart, so that the saved state is tested along with the live one. Goods on the shelves and
 * goods in the tray are children of the same machine and are told apart by height. A sale takes
 * time, so each test waits for it to end unless it means to disturb it.
 */
#include <set>

#include "ParkadvenTest.h"
#include "host/store/Store.h"

namespace daytrip::parkadven {
namespace {

class VendingMachine : public ParkadvenTest {
protected:
    Item& machine() { return item("S_vending_machine"); }
    bool flapIsUp() { return sprites("veding/3").at(0)->scaleY() < 0.5; }

    // Leaves out whatever lies below y 60, which is where sold goods end up in the tray.
    std::vector<Movable*> onShelves() {
        std::vector<Movable*> goods = machine().childrenOf<Movable>();
        std::erase_if(goods, [](const Movable* node) { return node->py() < 60; });
        return goods;
    }

    void buy(Point finger = {240, 60}) {
        game.tap(machine(), finger);
        game.wait(3);
    }
};

TEST_F(VendingMachine, TheTappedPacketDropsIntoTheTrayAndIsSavedOnce) {
    const std::size_t foods = game.items("D_food").size();
    buy({122, 95});
    EXPECT_TRUE(flapIsUp());
    restart();
    EXPECT_TRUE(flapIsUp());
    EXPECT_EQ(onShelves().size(), 8U);
    // The packet has only moved from shelf to tray. Had it been saved in both places, there would
    // be one food more.
    EXPECT_EQ(game.items("D_food").size(), foods);
    ASSERT_EQ(machine().heldItems().size(), 1U);
    Movable& packet = *machine().heldItems()[0];
    EXPECT_EQ(packet._tag, 5);
    EXPECT_EQ(packet.rotate(), 90);
    EXPECT_EQ(packet.heldItems().at(0)->_tag, 144);

    game.tap(machine(), Point{200, 20});
    game.wait(1);
    EXPECT_FALSE(flapIsUp());
    game.tap(packet, packet.center());
    game.wait(1);
    EXPECT_TRUE(flapIsUp());
    EXPECT_EQ(packet.owner(), &machine());
    // The machine does not take back what it sold: the packet falls past it and ends below its
    // foot, with no owner.
    game.drop(packet, machine(), {122, 150});
    game.wait(1.5);
    EXPECT_EQ(packet.owner(), nullptr);
    EXPECT_LT(footIn(packet, machine()).y, 0);
}

TEST_F(VendingMachine, ACoinBuysOneThingAndIsRefusedDuringASale) {
    const Ref<Item> spare = item("D_coin", 1);
    game.drop(item("D_coin", 2), machine(), {238, 190});
    // Dropped while the first coin's sale is still running. Only the first coin may be spent, so
    // this one must survive and just one shelf place be empty.
    game.drop(*spare, machine(), {238, 190});
    game.wait(4);
    EXPECT_TRUE(spare);
    EXPECT_EQ(onShelves().size(), 8U);
    restart();
    EXPECT_EQ(game.items("D_coin").size(), 2U);
}

TEST_F(VendingMachine, RefillsWithNineDifferentDrinks) {
    // Nine sales empty the nine places. The refill must not touch the tray, which still holds all
    // nine sold things.
    for (int sale = 0; sale < 9; ++sale) {
        buy();
    }
    restart();
    std::set<int> kinds;
    for (const Movable* goods : onShelves()) {
        EXPECT_TRUE(goods->isCategory("d_drinks"));
        kinds.insert(goods->_tag);
    }
    EXPECT_EQ(kinds.size(), 9U);
    EXPECT_EQ(machine().heldItems().size(), 9U);
}

TEST_F(VendingMachine, ADamagedStockKeepsWhatMakesSense) {
    // Left first, so that the stock is changed in the stored record and not under a live machine.
    game.leave();
    for (const auto& record : game.host().store().records()) {
        if (record->node == "S_vending_machine") {
            // Three entries have to be dropped: a bare number, a place far out of reach and an
            // unknown id. The last one is sound, and its id 3 comes back as goods with tag 17.
            game.host().store().edit(record).params.set(
                "goodsInfoTb", Value::parse(R"([7, {"pos": [1e9, 0], "id": 3},
                {"pos": [66, 196], "id": 99}, {"pos": [66, 196], "id": 3}])"));
        }
    }
    game.enter("parkadven");
    ASSERT_EQ(onShelves().size(), 1U);
    EXPECT_EQ(onShelves()[0]->_tag, 17);
}

}  // namespace
}  // namespace daytrip::parkadven
