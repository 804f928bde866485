/*
 * Plays snack shop scenes by tapping, dropping, waiting on the game's clock and restarting, then
 * compares what is held, drawn and heard. The popcorn tests work through helpers that look the
 * machine and its drawer up by name at each call, so they can go on using them after a restart. A
 * tap on the popcorn machine means different things by state: it starts a run, ends one early or
 * shuts an open drawer, so the order and length of the waits decide what the next tap does.
 */
#include "ParkadvenTest.h"

namespace daytrip::parkadven {
namespace {

class Popcorn : public ParkadvenTest {
protected:
    Item& machine() { return item("S_popcorn_machine"); }
    Item& drawer() { return item("S_popcorn_drawer"); }
    // The drawer slides left and down as it opens, so a small x means open. Its contents move with
    // it: they lie 28.6 further left and 29 lower than when it is shut.
    bool drawerIsOut() { return drawer().px() < 50; }

    void tapMachine(double thenWait) {
        game.tap(machine(), Point{77, 150});
        game.wait(thenWait);
    }

    void openDrawer() {
        game.tap(drawer(), Point{60, 12});
        game.wait(0.6);
    }

    // Returns the thing whether or not the drawer took it, so a caller who cares has to check the
    // owner or the number of held items.
    Movable& putIn(std::string_view type, const Params& params) {
        Movable& thing = game.add(type, params);
        game.drop(thing, drawer(), {60, 15});
        game.wait(0.5);
        return thing;
    }
};

TEST_F(Popcorn, PopsForFiveSecondsAndServesFromItsDrawer) {
    const Point home = machine().point();
    // Stops just short of the five seconds. The extra second below then carries the run past its
    // end and through the opening of the drawer.
    tapMachine(4.9);
    EXPECT_FALSE(drawerIsOut());
    EXPECT_TRUE(game.volumeOf("sfx26116009"));
    // Popcorn behind a shut drawer must offer no point at which a finger could take it.
    EXPECT_FALSE(game.grabPoint(*machine().heldItems().back()));
    game.wait(1);
    EXPECT_TRUE(drawerIsOut());
    EXPECT_EQ(timesPlayed(26121047), 10);
    EXPECT_FALSE(game.volumeOf("sfx26116009"));
    EXPECT_EQ(machine().point(), home);
    const std::size_t made = machine().heldItems().size();
    EXPECT_THAT(made, testing::AllOf(testing::Ge(20U), testing::Le(30U)));
    // The first piece has a fixed place, written as its place in the shut drawer less the slide:
    // 72.41 - 28.6 = 43.81 and 37.84 - 29 = 8.84.
    EXPECT_THAT(machine().heldItems()[0]->point(), Near(72.41 - 28.6, 37.84 - 29, 0.01));

    Movable& taken = *machine().heldItems().back();
    game.drop(taken, item("S_chair"), {130, 55});
    game.wait(0.5);
    const Point onBench = taken.point();
    // With the drawer out, this tap shuts it instead of starting a run. The piece on the chair has
    // left the machine and must not slide along.
    tapMachine(0.6);
    EXPECT_FALSE(drawerIsOut());
    EXPECT_EQ(taken.point(), onBench);
    EXPECT_EQ(machine().heldItems().size(), made - 1);

    restart();
    EXPECT_EQ(sprites("133_11", &machine()).size(), made - 1);
    EXPECT_EQ(sprites("133_11", &item("S_chair")).size(), 1U);
}

TEST_F(Popcorn, OnlyPopcornMakesRoomOrTakesThePopcornPicture) {
    openDrawer();
    // References that turn empty when their item is removed, which is how the test notices if
    // making room cost the sweet or the coin.
    const Ref<Movable> sweet = putIn("D_food", {{"tag", 148}, {"size", 0.5}});
    const Ref<Movable> coin = putIn("D_coin", {{"size", 0.5}});
    ASSERT_EQ(machine().heldItems().size(), 2U);
    const Point place = coin->point();
    // In each round the first tap shuts the drawer and the second pops a full run, which leaves it
    // open for the next round. Two runs of at least 20 pieces would overfill the drawer, so old
    // popcorn has to go: the 30 places end up as 28 pieces plus the sweet and the coin.
    for (int run = 0; run < 2; ++run) {
        tapMachine(0.6);
        tapMachine(6);
    }
    ASSERT_TRUE(sweet && coin);
    EXPECT_EQ(machine().heldItems().size(), 30U);
    EXPECT_EQ(sprites("133_11", &machine()).size(), 28U);
    EXPECT_THAT(coin->point(), Near(place.x, place.y, 0.01));
}

TEST_F(Popcorn, ADrawerLeftOpenComesBackOpenWithEverythingInIt) {
    tapMachine(1.1);
    // A tap 1.1 s into the run ends it early and opens the drawer, which the coin needs to get in.
    tapMachine(1);
    Movable& coin = putIn("D_coin", {{"size", 0.5}});
    const std::int64_t id = coin._myInfo->id;
    const Point place = coin.point();
    const std::size_t count = machine().heldItems().size();

    restart();
    EXPECT_TRUE(drawerIsOut());
    ASSERT_EQ(machine().heldItems().size(), count);
    EXPECT_THAT(machine().heldItems()[0]->point(), Near(72.41 - 28.6, 37.84 - 29, 0.01));
    EXPECT_THAT(byRecord(id)->point(), Near(place.x, place.y, 0.01));

    // Leaving while it slides shut.
    tapMachine(0.1);
    restart();
    EXPECT_FALSE(drawerIsOut());
    // The slide was cut off after 0.1 s, yet the coin must come back at its shut place and not
    // somewhere between. Opening the drawer then has to take off exactly the same offset.
    EXPECT_THAT(byRecord(id)->point(), Near(place.x + 28.6, place.y + 29, 0.01));
    openDrawer();
    EXPECT_THAT(byRecord(id)->point(), Near(place.x, place.y, 0.01));
}

TEST_F(Popcorn, AMachineLeftRunningComesBackStoppedAndShut) {
    tapMachine(1.1);
    restart();
    // The drawer is shut again, so the machine must not take the coin.
    EXPECT_NE(putIn("D_coin", {{"size", 0.5}}).owner(), &machine());
    const std::size_t count = machine().heldItems().size();
    tapMachine(0.6);
    EXPECT_GT(machine().heldItems().size(), count);
}

using SnackShop = ParkadvenTest;

TEST_F(SnackShop, EachTapSpinsAnotherCandyAndTheMachineStaysPut) {
    Item& machine = item("S_cottoncandy_machine");
    const Point home = machine.point();
    int lastTag = 0;
    for (std::size_t made = 1; made <= 3; ++made) {
        const Touch tap{machine.convertToWorldSpace({66, 60})};
        made == 1 ? game.tap(machine) : machine.onTouchBegan2(tap);
        game.wait(1);
        // A second touch one second into the spin must not yield another candy: the count below
        // still rises by one a round.
        machine.onTouchBegan2(tap);
        game.wait(2);
        ASSERT_EQ(game.items("D_foodSpunSugar").size(), made);
        const int tag = item("D_foodSpunSugar", made - 1)._tag;
        // The exchange stores the new tag and returns the one before, so each candy is compared
        // only with its predecessor, and the first with 0.
        EXPECT_NE(tag, std::exchange(lastTag, tag));
        EXPECT_EQ(machine.point(), home);
    }
    restart();
    EXPECT_EQ(game.items("D_foodSpunSugar").size(), 3U);
}

TEST_F(SnackShop, AStickFromTheCupBecomesTheCandysStick) {
    Item& stick = item("D_stick", 4);
    const int tag = stick._tag;
    game.drop(stick, item("S_cottoncandy_machine"), {66, 40});
    game.wait(3);
    // The dropped stick is used up. Its tag lives on in the candy's record, and one stick fewer is
    // found after the restart.
    EXPECT_EQ(item("D_foodSpunSugar")._myInfo->params["stickTag"].integer(), tag);
    restart();
    EXPECT_EQ(game.items("D_stick").size(), 4U);
}

TEST_F(SnackShop, TheNozzleJetsAndFollowsANearFinger) {
    Item& nozzle = item("S_coffee_injector");
    const Sprite& jet = *sprites("injector_jet").at(0);
    const double y = game.press(nozzle).y;
    // Both moves keep the height of the press, so that only the sideways distance changes.
    game.move({nozzle.worldx() + 50, y});
    game.move({nozzle.worldx() + 120, y});
    game.wait(0.3);
    EXPECT_NEAR(nozzle.rotate(), -15, 1e-6);
    EXPECT_EQ(jet.opacity(), 255);
    game.up({nozzle.worldx(), y});
    game.wait(0.3);
    EXPECT_EQ(nozzle.rotate(), 0);
    EXPECT_EQ(jet.opacity(), 0);
}

TEST_F(SnackShop, WhatIsDroppedOnTheCoffeeMachineOrTheSpeakerStaysInTheShop) {
    Item& cup = item("D_cup", 1);
    game.drop(cup, item("S_coffee_machine"), {62, 40});
    EXPECT_THAT(item("S_coffee_machine").heldItems(), testing::ElementsAre(&cup));
    Movable& drink = game.add("D_drinks", {{"tag", 4}});
    game.drop(drink, item("S_sound"), {50, 80});
    // The speaker does not keep the drink but hands it to the desktop, while the coffee machine
    // holds the cup itself.
    EXPECT_EQ(drink.owner(), &item("S_shop_desktop"));
}

TEST_F(SnackShop, TheSpeakerSwitchesTheParkMusicAndStaysOff) {
    constexpr std::string_view kMusic = "bgm26122001";
    const auto litCells = [this] {
        return std::ranges::count_if(sprites("sound/rect1"), &Sprite::isVisible);
    };
    game.wait(0.6);
    EXPECT_EQ(game.volumeOf(kMusic), 1);
    EXPECT_GT(litCells(), 0);
    game.tap(item("S_sound"));
    // Follows at once and must not undo the first tap: the cells are dark 0.6 s later, and the
    // music is still off after the restart.
    game.tap(item("S_sound"));
    game.wait(0.6);
    EXPECT_EQ(litCells(), 0);
    restart();
    game.wait(0.6);
    EXPECT_EQ(game.volumeOf(kMusic), 0);
    game.tap(item("S_sound"));
    game.wait(0.6);
    EXPECT_EQ(game.volumeOf(kMusic), 1);
}

TEST_F(SnackShop, ATissueThatIsPulledOutIsReplaced) {
    game.drop(item("D_paper"), item("S_chair"), {130, 55});
    game.wait(0.5);
    restart();
    EXPECT_EQ(item("S_tissue_box").heldItems().size(), 1U);
    // One is the tissue on the chair, the other its replacement in the box.
    EXPECT_EQ(game.items("D_paper").size(), 2U);
}

}  // namespace
}  // namespace daytrip::parkadven
