/*
 * Exercises the quay and the way aboard: gangway, security gate, locker, ticket machine, street
 * light, bin and fence. The fixture first moves the roles and the bait box out of the way, and the
 * tests then drop, tap and wait, reading the outcome from owners, positions, sprites and sound
 * ids. Many of them act again before an animation has ended, or restart to compare the saved state
 * with what was left. References taken before a restart are not used after it; ids and fresh
 * lookups replace them.
 */
#include "host/store/Store.h"
#include "packs/market_liner/ItemsTest.h"
#include "packs/market_liner/node/boarding/S_bridge.h"
#include "packs/market_liner/node/world/S_liner.h"

namespace daytrip::liner {
namespace {

class Boarding : public ItemsTest<1> {
protected:
    /// The place's own roles stand wherever there was room, and the bait box where a role that
    /// has come aboard would step aside from it; these tests want the way clear.
    void SetUp() override {
        ItemsTest::SetUp();
        double x = 1900;
        for (Item* role : game.items("RoleNode")) {
            // The increment happens inside the call, so the first role stands at 2020 and the next
            // at 2140; with three roles the last is at 2260 and the bait box at 2460.
            role->as<Movable>()->placeNode(item("S_liner"), {.pos = {x += 120, 190}});
        }
        item("D_baitBox").as<Movable>()->placeNode(item("S_liner"), {.pos = {x += 200, 190}});
    }
    bool isGreen() const { return sprite("security/light/2.png").isShown(); }
    // Counts only ticket sprites under the machine; a ticket that has been pulled out is a
    // D_ticket item and is checked separately.
    std::size_t ticketsInTray() const {
        return sprites("ticket/1_1", &item("S_ticket_machine")).size();
    }
};

TEST_F(Boarding, ARoleWalksAboardFromTheQuayOrTheGangwayThroughAGreenGate) {
    for (const auto& [start, at] :
         {std::pair<std::string_view, Point>{"S_bridge_area", {10, 30}}, {"S_bridge", {110, 70}}}) {
        SCOPED_TRACE(start);
        Role& role = roleNear(item(start));
        game.drop(role, item(start), at);
        EXPECT_TRUE(role._ignoreTouch);
        // Sound 26151003 is what the baby's failed attempt brings in the next test, so its absence
        // here tells a real boarding from a refusal.
        EXPECT_THAT(tapAndWait(item("S_bridge"), 5, Point{60, 100}),
                    ::testing::AllOf(Contains(26115029), Not(Contains(26151003))));
        EXPECT_EQ(role.owner(), &item("S_liner"));
        EXPECT_THAT(role.point(), Near(400, 375, 1));
        EXPECT_FALSE(isGreen());
        takeAway(role);
    }
}

TEST_F(Boarding, NobodyBoardsOverARaisedGangwayAndBabiesNever) {
    Item& dock = item("S_bridge_area");
    Role& baby = roleNear(dock, "baby");
    game.drop(baby, dock, {10, 100});
    EXPECT_THAT(tapAndWait(item("S_bridge"), 4, Point{130, 100}), Contains(26151003));
    EXPECT_EQ(baby.owner(), &item("S_land"));
    restart();
    // Scale 0.3 is the plank's pose when _isOpen is false, so the child that follows meets a
    // raised gangway and must still belong to S_land after four seconds.
    EXPECT_DOUBLE_EQ(sprite("static/bridge/1").scaleX(), 0.3);
    Role& child = roleNear(item("S_bridge_area"));
    game.drop(child, item("S_bridge_area"), {100, 5});
    game.wait(4);
    EXPECT_EQ(child.owner(), &item("S_land"));
    EXPECT_NEAR(child.py(), 271, 0.01);
}

TEST_F(Boarding, GangwayToggledInMidMoveEndsInThePoseOfItsState) {
    const Sprite& plank = sprite("static/bridge/1");
    tapAndWait(item("S_bridge"), 1, Point{60, 100});
    tapAndWait(item("S_bridge"), 0.2, Point{60, 100});
    // Pressed 0.2 seconds after the second tap, while the plank is still moving. Position, scale
    // and depth must all settle to the closed pose, not to a mix of two interrupted moves.
    game.tap(item("S_switch"));
    game.wait(3);
    EXPECT_FALSE(item<S_bridge>()._isOpen);
    EXPECT_THAT(plank.point(), Near(259.5, 315, 0.01));
    EXPECT_DOUBLE_EQ(plank.scaleX(), 0.3);
    EXPECT_EQ(plank.z(), -99998);
}

TEST_F(Boarding, GateIsGreenUntilTheLastOneLeavesIt) {
    Item& area = item("S_security_area");
    ASSERT_TRUE(keeps(area, cup(area), {20, 110}));
    ASSERT_TRUE(keeps(area, cup(area), {80, 110}));
    // The held list is read afresh for both removals, since the first one changes which thing is
    // at the front.
    takeAway(*area.heldItems().front());
    game.wait(1);
    EXPECT_TRUE(isGreen());
    takeAway(*area.heldItems().front());
    game.wait(1);
    EXPECT_FALSE(isGreen());
}

TEST_F(Boarding, GateSwitchedOffAndOnQuicklyKeepsFourChainsOfEachKind) {
    Item& unit = item("S_security_inspection", 1);
    // Eight rounds make sixteen taps, an even number, so the unit ends as it began. Chains left
    // over from earlier rounds would push the ray count above the limit of eight (four chains with
    // two rays at most).
    for (int round = 0; round < 8; ++round) {
        EXPECT_THAT(tapAndWait(unit, 0.35), ::testing::ElementsAre(26151001, 26151001));
        tapAndWait(unit, 0.35);
    }
    game.wait(5);
    for (const std::string_view ray : {"security/3", "security/4"}) {
        // A chain shows one ray, or two while one fades.
        EXPECT_THAT(sprites(ray), SizeIs(::testing::AllOf(::testing::Ge(4), ::testing::Le(8))));
    }
    tapAndWait(unit, 0.1);
    restart();
    EXPECT_THAT(sprites("security/3"), IsEmpty());
}

TEST_F(Boarding, LockerGuardsItsThingsWhileShutAndStowsMoreWhileOpen) {
    Item& locker = item("S_dark_grid");
    Movable& mug = cup(locker);
    const auto id = mug._myInfo->id;
    for (Movable* stowed : locker.heldItems()) {
        EXPECT_FALSE(game.grabPoint(*stowed));
    }
    EXPECT_FALSE(keeps(locker, mug, {130, 60}));
    game.wait(1);
    EXPECT_THAT(tapAndWait(locker, 1, Point{130, 80}), Contains(26103036));
    ASSERT_TRUE(keeps(locker, mug, {130, 100}));
    restart();
    EXPECT_THAT(byRecord(id)->point(), Near(130, 60, 0.5));
    EXPECT_TRUE(byRecord(id)->_ignoreDetect);
    // The first tap gave 26103036 and this one gives 26103035, so the locker came back from the
    // restart open and is now being shut.
    EXPECT_THAT(tapAndWait(item("S_dark_grid"), 1.5, Point{90, 130}), Contains(26103035));
    EXPECT_THAT(sprite("dark_grid/door/1").point(), Near(118, 60, 0.01));
}

TEST_F(Boarding, ASmallThingInTheLockerIsNeverHiddenUnderTheDeck) {
    Item& locker = item("S_dark_grid");
    tapAndWait(locker, 1, Point{130, 80});
    Movable& coin = thing(locker, "D_coin", 1);
    ASSERT_TRUE(keeps(locker, coin, {255, 12}));
    const Point middle = coin.getBoundingBoxWorld().center();
    EXPECT_FALSE(TH::isTouchNotAlpha(sprite("dark_grid/door/1"), middle));
    // The coin is dropped at x 255 but its centre must end below 228, so it has to be shifted
    // left, clear of the door's opaque pixels.
    EXPECT_LT(locker.convertToNodeSpace(middle).x, 228);
}

TEST_F(Boarding, TicketsComeByTapOrCoinAndArePulledOut) {
    Item& machine = item("S_ticket_machine");
    game.tap(machine, Point{40, 70});
    // This tap follows the first with no wait between them, yet the tray holds one ticket
    // afterwards: a tap during printing adds none.
    EXPECT_THAT(tapAndWait(machine, 1.5, Point{40, 70}), Contains(26104013));
    EXPECT_EQ(ticketsInTray(), 1);
    game.drop(thing(machine, "D_coin", 1), machine, {110, 60});
    game.wait(1.5);
    EXPECT_EQ(ticketsInTray(), 2);

    game.down(machine.convertToWorldSpace({202, 100}));
    // These points are in world space, unlike the grip above, which is converted from the
    // machine's own space. The drag takes one of the two tickets, leaving one in the tray and one
    // loose.
    game.move({200, 150});
    game.up({200, 150});
    tapAndWait(item("S_ticket_machine_screen"), 1);
    restart();
    EXPECT_EQ(ticketsInTray(), 1);
    EXPECT_THAT(game.items("D_ticket"), SizeIs(1));
    EXPECT_TRUE(shows("ticket_machine/open/1_1.png"));
}

TEST_F(Boarding, TrayHoldsTwentyTicketsWhateverWasSaved) {
    for (int count = 0; count < 21; ++count) {
        tapAndWait(item("S_ticket_machine"), 0.7, Point{40, 70});
    }
    EXPECT_EQ(ticketsInTray(), 20);
    const SharedRecord record = item("S_ticket_machine")._myInfo;
    game.leave();
    // Edited between leave() and restart(), so the next entry reads the altered number. A count
    // that far out of range gives an empty tray, not one filled to twenty.
    game.host().store().edit(record).params.set("tickNum", 2'000'000'000);
    restart();
    EXPECT_EQ(ticketsInTray(), 0);
}

TEST_F(Boarding, StreetLightSwitchedOffAndOnQuicklyEndsLit) {
    tapAndWait(item("S_streetlight"), 0.1);
    tapAndWait(item("S_streetlight"), 1);
    EXPECT_TRUE(shows("streetlight/1_1"));
    EXPECT_TRUE(shows("streetlight/light"));
    EXPECT_EQ(sprite("streetlight/light").opacity(), 120);
}

TEST_F(Boarding, BinTakesThingsForGoodButNoRole) {
    Item& bin = item("S_dustbin");
    Movable& mug = cup(bin);
    // Both ids are copied before the drops, because the check after the restart goes by record:
    // the mug's must be gone and the baby's still there.
    const auto id = mug._myInfo->id;
    game.drop(mug, bin, {40, 60});
    Role& baby = roleNear(bin, "baby");
    const auto babyId = baby._myInfo->id;
    game.drop(baby, bin, {40, 60});
    game.wait(1);
    restart();
    EXPECT_FALSE(byRecord(id));
    EXPECT_TRUE(byRecord(babyId));
}

TEST_F(Boarding, QuayFencePushesDropsBackOntoTheQuay) {
    Item& fence = item("S_fence");
    // Other tests use a second S_fence, so this makes sure that the first one found is the quay's
    // before its edge at x 130 is relied on.
    ASSERT_EQ(fence._tag, 1);
    Movable& mug = cup(fence);
    game.drop(mug, fence, {140, 121});
    game.wait(1);
    EXPECT_THAT(footIn(mug, fence), Near(130 - mug.cw() / 2, 121, 0.5));
}

}  // namespace
}  // namespace daytrip::liner
