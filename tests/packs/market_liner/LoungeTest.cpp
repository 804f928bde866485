/*
 * Works the appliances, seats, desks and lamps of the floor that opens by default, then reads the
 * outcome from owners, records, grab points and picture paths. What a tap changed is checked after
 * restart() where it has to be remembered.
 */
#include "packs/market_liner/layer/MainLayer.h"
#include "support/PlayTest.h"

namespace daytrip::liner {
namespace {

class Lounge : public PlayTest {
protected:
    Lounge() : PlayTest("liner") {}

    bool canPickUp(Node& node) {
        game.look(node);
        return game.grabPoint(node).has_value();
    }
};

TEST_F(Lounge, DrinksCanBeTakenOnlyFromTheOpenFridge) {
    // A lambda instead of a reference, because restart() comes between the two uses and the drink
    // has to be looked up anew. The fridge must hold at least six items for index 5.
    const auto drink = [this]() -> Node& { return *item("S_refrigerator").heldItems().at(5); };
    EXPECT_FALSE(canPickUp(drink()));
    game.tap(item("S_refrigerator_door"));
    restart();
    EXPECT_TRUE(canPickUp(drink()));
}

TEST_F(Lounge, TheStoveCooksUnderItsLidAndTheCoffeeMachineFillsACup) {
    Movable& fish = game.add("D_foodRaw", {{"tag", 4}});
    game.tap(item("S_dining_stove_door"));
    game.wait(0.5);
    game.drop(fish, item("S_dining_stove"), {80, 70});
    ASSERT_EQ(fish.owner(), &item("S_dining_stove"));
    // Kept from before the lid closes, since the same record is read again after the second tap on
    // the door.
    const Params inStove = fish._myInfo->params;
    game.tap(item("S_dining_stove_door"));
    game.wait(1);
    EXPECT_NE(fish._myInfo->params, inStove);

    Movable& cup = game.add("D_cup", {{"tag", 3}});
    game.drop(cup, item("S_coffee_machine"), {56, 30});
    game.tap(item("S_coffee_machine"));
    EXPECT_EQ(cup._myInfo->params["colorId"].integer(), 25);
}

TEST_F(Lounge, EverySeatAndCounterTakesWhatIsPutOnIt) {
    for (Item* chair : game.items("S_chairlift")) {
        Role& role = game.role("child");
        game.drop(role, *chair, {chair->cw() / 2, 70});
        EXPECT_EQ(role.owner(), chair) << chair->px();
        EXPECT_EQ(role._status, Role::Sitting);
    }
    // One spot for each desk, in the order in which game.items() returns them. The index is not
    // checked, so an added desk needs its own entry at the matching place.
    const Point freeSpots[] = {{390, 90}, {12, 38}, {140, 96}, {220, 86},
                               {230, 90}, {8, 86},  {130, 17}};
    for (int index = 0; Item * desk : game.items("S_desk")) {
        Movable& key = game.add("D_key", {});
        game.drop(key, *desk, freeSpots[index++]);
        EXPECT_TRUE(key.isInside(*desk)) << desk->_tag;
    }
}

TEST_F(Lounge, LampsAreFoundAsTheyWereSwitched) {
    game.tap(item("S_lamp1"));
    game.tap(item("S_lamp", 5), Point{500, 170});
    restart();
    EXPECT_EQ(item("S_lamp1").imagePath(), "liner/1/static/lamp/1_2.png");
    EXPECT_EQ(item("S_lamp", 5).imagePath(), "liner/1/static/lamp/3_2.png");
}

}  // namespace
}  // namespace daytrip::liner
