/*
 * Operates the swinging ship and the rotating cups from their controllers and checks motion,
 * seating, riders' moods and saved state. Both rides run for about a minute after a tap and then
 * slow down, so the waits are chosen to fall just before or just after those moments. The ship
 * tests that seat or place things stop it first through stopShip().
 */
#include "ParkComplexTest.h"
#include "packs/market_parkcomplex/node/cups/S_rotatecup.h"
#include "packs/market_parkcomplex/node/ship/S_ship.h"

namespace daytrip::parkcomplex {
namespace {

class Ship : public ParkComplexTest {
protected:
    S_ship& ship() { return item<S_ship>(); }
    // Takes the tilt without its sign, so a swing to either side counts and the result is the
    // widest angle reached.
    double swingOver(double seconds) {
        return rangeOf(seconds, [this] { return std::abs(ship().rotate()); }).second;
    }
    void stopShip() {
        game.tap(item("S_ship_ctr"), kStopButton);
        game.wait(5.1);
    }
};
using Cups = ParkComplexTest;

TEST_F(Ship, SwingsAsFarAsItsKnobSaysAndStopsAMinuteLater) {
    EXPECT_NEAR(swingOver(30), 10, 0.01);
    game.tap(item("S_ship_ctr"), kTopSpeed);
    // The minute counts from the tap on the knob, not from the 30 s before it: after 59 s the ship
    // still runs, and 1.1 s later it has stopped by itself.
    EXPECT_NEAR(swingOver(59), 30, 0.01);
    EXPECT_TRUE(ship()._isOpen);
    game.wait(1.1);
    EXPECT_FALSE(ship()._isOpen);
    game.wait(5);
    EXPECT_LT(swingOver(1), 0.01);
    EXPECT_FALSE(game.volumeOf("sfx26133011"));

    restart();
    EXPECT_EQ(swingOver(1), 0);
    game.tap(item("S_ship_ctr"), kStartButton);
    restart();
    // Within a single second the ship is already at 30 degrees, so a running ship must come back
    // at its full swing and with the saved speed.
    EXPECT_NEAR(swingOver(1), 30, 0.01);
}

TEST_F(Ship, SpeedChangeDoesNotKeepAStoppingShipSwinging) {
    game.tap(item("S_ship_ctr"), kStopButton);
    game.wait(0.5);
    // Called directly in the middle of the slowing down. It must not bring back the swing, which
    // has to be gone 2.5 s after the stop.
    ship().changeSpeed();
    game.wait(2);
    EXPECT_LT(swingOver(2), 0.01);
}

TEST_F(Ship, SeatsOneRoleInEachHalfAndOnlyItsRidersCheer) {
    stopShip();
    Role& left = dropRole("child", ship(), {300, 170});
    EXPECT_THAT(left.point(), Near(328, 115, 0.01));
    // The left half already has its rider, so a second child dropped there is refused even though
    // the right half is free.
    EXPECT_NE(dropRole("child", ship(), {120, 170}).owner(), &ship());
    Role& right = dropRole("adult", ship(), {460, 170});
    EXPECT_EQ(right.rotate(), -5);

    // Taken off before the start, so this role must stay idle while the one still aboard cheers.
    takeAway(left);
    game.tap(item("S_ship_ctr"), kStartButton);
    game.wait(3);
    EXPECT_EQ(right.motion(), Motion::Cheer);
    EXPECT_EQ(left.motion(), Motion::Idle);
    EXPECT_TRUE(left.isStanding());

    restart();
    // The only rider left is the one on the right, who must come back in the same seat, sitting
    // and cheering.
    const Role& back = *ship().heldRoles().at(0);
    EXPECT_THAT(back.point(), Near(541, 115, 0.01));
    EXPECT_EQ(back.motion(), Motion::Cheer);
    EXPECT_EQ(back._status, Role::Sitting);
}

TEST_F(Ship, FilesItselfAndAllItCarriesUnderItsStretchOfTouchCells) {
    const std::vector<int> stretch = touchCells(141, 183);
    EXPECT_EQ(touchCellsOf(ship()), stretch);
    EXPECT_EQ(ship()._areaTable, stretch);
    EXPECT_TRUE(ship()._ignoreUpdateTouchTab);

    stopShip();
    Role& rider = dropRole("child", ship(), {300, 170});
    Movable& coin = dropNew("D_coin", 1, ship(), {640, 140});
    for (Movable* aboard : {static_cast<Movable*>(&rider), &coin}) {
        ASSERT_EQ(aboard->owner(), &ship());
        EXPECT_EQ(touchCellsOf(*aboard), stretch);
        EXPECT_TRUE(aboard->_ignoreUpdateTouchTab);
    }
    // Starting and stopping file again all that the swing carries.
    MivoTool::clearNodeData(rider);
    game.tap(item("S_ship_ctr"), kStartButton);
    EXPECT_EQ(touchCellsOf(rider), stretch);
    // The rider was wiped before the start and the coin is wiped before the stop, so each tap has
    // to prove its own refiling.
    MivoTool::clearNodeData(coin);
    game.tap(item("S_ship_ctr"), kStopButton);
    EXPECT_EQ(touchCellsOf(coin), stretch);

    const std::int64_t riderId = rider._myInfo->id;
    const std::int64_t coinId = coin._myInfo->id;
    restart();
    Movable& back = *byRecord(riderId);
    Movable& backCoin = *byRecord(coinId);
    EXPECT_EQ(touchCellsOf(back), stretch);
    EXPECT_TRUE(back._ignoreUpdateTouchTab);
    EXPECT_EQ(touchCellsOf(backCoin), stretch);
    game.wait(5.1);
    takeAway(back);
    takeAway(backCoin);
    EXPECT_FALSE(back._ignoreUpdateTouchTab);
    EXPECT_FALSE(backCoin._ignoreUpdateTouchTab);
}

TEST_F(Ship, DeckAndFenceKeepThingsWithinTheirEnds) {
    stopShip();
    // The coin is 34 wide, and its centre is kept 17 inside either end: 205 + 17 = 222 on the left
    // and 644 - 17 = 627 on the right.
    EXPECT_THAT(dropNew("D_coin", 1, ship(), {210, 200}).point(), Near(222, 165, 0.1));
    EXPECT_THAT(dropNew("D_coin", 1, ship(), {640, 140}).point(), Near(627, 147, 0.1));
    Item& fence = item("S_ship_fence");
    const Role& waiting = dropRole("child", fence, {1100, 90});
    // The child's right edge is pulled back to 1050. Dropped a little further out, at 1140, a role
    // is not taken at all.
    EXPECT_THAT(waiting.point(), Near(1050 - waiting.cw() / 2, 30, 0.1));
    EXPECT_EQ(dropRole("child", fence, {1140, 90}).owner(), nullptr);
}

TEST_F(Cups, CarryFourRidersRoundForAMinute) {
    // All are dropped on the same point, so the ride itself has to spread them over its seats. A
    // fifth finds none free.
    for (int i = 0; i < 4; ++i) {
        dropRole("child", item<S_rotatecup>(), {450, 100});
    }
    EXPECT_EQ(dropRole("child", item<S_rotatecup>(), {450, 100}).owner(), nullptr);
    game.tap(item("S_rotatecup_ctr"), kStartButton);

    restart();
    const Role& rider = *item("S_rotatecup_seat", 2).heldRoles().at(0);
    const auto riderX = [&rider] { return rider.worldx(); };
    EXPECT_EQ(rider.motion(), Motion::Cheer);
    const auto [left, right] = rangeOf(12, riderX);
    // The rider's x over 12 s shows the full width of the circle, whichever point of it the rider
    // starts from.
    EXPECT_NEAR(right - left, 600, 5);

    // Together with the 12 s above this makes 64 s, past the minute and the slowing down, so the
    // seat must then be exactly still.
    game.wait(52);
    EXPECT_EQ(rider.motion(), Motion::Idle);
    const auto [from, to] = rangeOf(1, riderX);
    EXPECT_EQ(from, to);
}

TEST_F(Cups, WhatIsDroppedOnTheirControllerLandsBesideIt) {
    Item& stand = item("S_rotatecup_ctr");
    Movable& coin = dropNew("D_coin", 1, stand, {100, 120});
    game.wait(1);
    // The coin is set down clear of the stand: its centre is half its width, 17, beyond x 189.
    EXPECT_NEAR(footIn(coin, stand).x, 189 + 17, 0.1);
}

}  // namespace
}  // namespace daytrip::parkcomplex
