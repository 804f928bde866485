/*
 * Checks the cabin's furniture: who may lie in the bed, where things settle on shelves and tables,
 * and how the bin and the ceiling lamp respond. Things are dropped through keeps() and then
 * measured in the holder's own coordinates. The _ignoreDetect flag marks things stowed away, and
 * it must clear when they are taken out. Bed and bin are also checked across restarts, with nodes
 * fetched anew.
 */
#include "packs/market_liner/ItemsTest.h"

namespace daytrip::liner {
namespace {

using Cabin = ItemsTest<2>;

TEST_F(Cabin, BedHasTwoSlotsAndTheLeftOneOnlyForDropsOnTheLeft) {
    Item& bed = item("S_bed");
    // Sleepers are measured by the mouth in bed space, so an adult and a baby can be held to the
    // same height, 240, despite their different sizes.
    const auto mouth = [&bed](Role& role) {
        return bed.convertToNodeSpace(role.getMouth()->worldpoint());
    };
    Role& adult = roleNear(bed, "adult");
    Role& baby = roleNear(bed, "baby");
    ASSERT_TRUE(keeps(bed, adult, {300, 120}));
    EXPECT_THAT(mouth(adult), Near(260, 240, 1));
    // The left slot is free, yet a drop at x 185 is refused; the one at x 100 is accepted and puts
    // the mouth at 110.
    EXPECT_FALSE(keeps(bed, baby, {185, 60}));
    game.wait(1);
    ASSERT_TRUE(keeps(bed, baby, {100, 60}));
    EXPECT_THAT(mouth(baby), Near(110, 240, 1));
    EXPECT_EQ(baby.motion(), Motion::Sleep);
    takeAway(adult);
    EXPECT_TRUE(adult.isStanding());
    EXPECT_TRUE(keeps(bed, adult, {300, 120}));
}

TEST_F(Cabin, SleepersSavedOnOneSideWakeUpInTwoSlots) {
    for (const double x : {100, 300}) {
        Role& role = roleNear(item("S_bed"));
        ASSERT_TRUE(keeps(item("S_bed"), role, {x, 120}));
        // Overwrites what the drop saved, so both records claim the left slot. On restart the two
        // must still lie 150 apart, the distance between the slots at 110 and 260.
        role.saveParam("position", Point{110, 240});
    }
    restart();
    Item& bed = item("S_bed");
    const std::vector<Role*> sleepers = bed.heldRoles();
    ASSERT_THAT(sleepers, SizeIs(2));
    EXPECT_NEAR(std::abs(sleepers[0]->px() - sleepers[1]->px()), 150, 3);
    EXPECT_EQ(sleepers[1]->motion(), Motion::Sleep);
    EXPECT_THAT(tapAndWait(bed, 0.3, Point{190, 150}), Contains(26102052));
    EXPECT_THAT(tapAndWait(bed, 0.3, Point{190, 280}), IsEmpty());
}

TEST_F(Cabin, ShelvesTakeACupAndOnlyClosedOnesStopStacking) {
    struct Case {
        std::string_view holder;
        std::size_t index;
        Point from;
        double restY;
        bool stowed;
    };
    // Drops fall to the surface below them: in S_cabinet one from y 290 rests at 220 and one from
    // 150 rests at 70. The last column is the expected _ignoreDetect.
    const Case cases[] = {
        {"S_bedside_table", 1, {110, 112}, 100, true},
        {"S_cabinet", 0, {180, 290}, 220, true},
        {"S_cabinet", 0, {60, 150}, 70, true},
        {"S_cabinet_room", 0, {200, 300}, 257, true},
        {"S_cabinet_room", 0, {190, 200}, 166, true},
        {"S_cabinet_room", 0, {230, 140}, 130, false},
        {"S_bookshelf_bar", 0, {12, 260}, 155, false},
        {"S_tea_table", 0, {30, 300}, 130, false},
        {"S_dining_table", 0, {130, 250}, 90, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(fmt::format("{} at y {}", one.holder, one.from.y));
        Item& holder = item(one.holder, one.index);
        Movable& mug = cup(holder);
        ASSERT_TRUE(keeps(holder, mug, one.from));
        EXPECT_NEAR(footIn(mug, holder).y, one.restY, 0.01);
        EXPECT_EQ(mug._ignoreDetect, one.stowed);
        takeAway(mug);
        EXPECT_FALSE(mug._ignoreDetect);
        // Removed so that the next case, which may use the same holder, does not find this mug in
        // its way.
        mug.remove();
    }
}

TEST_F(Cabin, AtEntryTheWardrobesThingsAreStowedAndTheTeaSetIsNot) {
    const auto stowed = testing::Field(&Movable::_ignoreDetect, true);
    EXPECT_THAT(item("S_cabinet").heldItems(), testing::AllOf(SizeIs(5), testing::Each(stowed)));
    // These three start unflagged, although a cup dropped into the other bedside table is flagged
    // as stowed in the test above.
    EXPECT_THAT(item("S_bedside_table").heldItems(),
                testing::AllOf(SizeIs(3), testing::Each(testing::Not(stowed))));
}

TEST_F(Cabin, BinSwallowsOnlyWhileOpenAndForGood) {
    Movable& mug = cup(item("S_dustbin2"));
    const auto id = mug._myInfo->id;
    game.drop(mug, item("S_dustbin2"), {38, 30});
    game.wait(1);
    ASSERT_TRUE(byRecord(id));
    EXPECT_THAT(tapAndWait(item("S_dustbin2"), 0.5), Contains(26102009));
    restart();
    // The bin was opened before the restart and is not tapped again first, so the mug is swallowed
    // only if the open state was saved. The old mug reference ended with the restart, hence the
    // lookup by id.
    game.drop(*byRecord(id), item("S_dustbin2"), {38, 30});
    game.wait(0.5);
    EXPECT_THAT(tapAndWait(item("S_dustbin2"), 0.5), Contains(26102010));
    restart();
    EXPECT_FALSE(byRecord(id));
    EXPECT_TRUE(shows("dustbin/cover1"));
}

TEST_F(Cabin, CeilingLampSwitchedOffAndOnQuicklyEndsLit) {
    Item& lamp = item("S_lamp_top");
    EXPECT_THAT(tapAndWait(lamp, 0.1, Point{80, 30}), Contains(26106039));
    // Comes 0.1 seconds after the switch-off, while the lamp may still be fading; the earlier fade
    // must not win, so opacity has to end at 255.
    EXPECT_THAT(tapAndWait(lamp, 1, Point{80, 30}), Contains(26106040));
    EXPECT_EQ(sprite("lamp_top/1_1").opacity(), 255);
}

}  // namespace
}  // namespace daytrip::liner
