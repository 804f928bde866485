/*
 * Plays the bathroom fixtures of place 2 through simulated drops, taps and strokes, then checks
 * where things come to rest, which sprites and particles show and which sounds run. A drop goes
 * through keeps(), which also tells whether the holder accepted the thing. Several tests call
 * restart() to see what was saved; nodes are looked up again after it, by name or by a record id
 * copied beforehand.
 */
#include "engine/scene/Canvas.h"
#include "packs/market_liner/ItemsTest.h"

namespace daytrip::liner {
namespace {

using Bathroom = ItemsTest<2>;

TEST_F(Bathroom, BasinSortsDropsIntoCountersAndBowlAndFillsACup) {
    Item& basin = item("S_bathroom_sink");
    Movable& mug = cup(basin);
    const double half = mug.cw() / 2;
    // The two drops fall either side of x 70: from 60 the foot ends half a mug's width left of it
    // at y 120, from 72 half a width right of it at y 85. The second place is where the mug stands
    // when the tap runs below.
    for (const auto& [from, to] :
         {std::pair<Point, Point>{{60, 300}, {70 - half, 120}}, {{72, 300}, {70 + half, 85}}}) {
        ASSERT_TRUE(keeps(basin, mug, from));
        EXPECT_THAT(footIn(mug, basin), Near(to.x, to.y, 0.5));
    }
    tapAndWait(item("S_tap"), 0.5);
    EXPECT_TRUE(shows("sink/tap/"));
    EXPECT_EQ(mug._myInfo->params["colorId"].integer(-1), 0);
    tapAndWait(item("S_tap"), 0.5);
    EXPECT_FALSE(shows("sink/tap/"));
    EXPECT_FALSE(keeps(basin, roleNear(basin), {130, 100}));
}

TEST_F(Bathroom, TubSteamsAtEachTurnOnAndKeepsItsWater) {
    Item& tap = item("S_tap", 1);
    EXPECT_THAT(sprites("bathtub/1/wave"), IsEmpty());
    EXPECT_THAT(tapAndWait(tap, 0.1), Contains(26119041));
    EXPECT_THAT(particles("kaoxiangdakailz"), SizeIs(1));
    game.wait(12);
    EXPECT_TRUE(game.volumeOf("26119041")) << "the sound loops on its middle";

    // The knob has not followed the tap, yet turns the water off.
    EXPECT_THAT(tapAndWait(item("S_bathswitch"), 0.5), Contains(26113008));
    EXPECT_FALSE(game.volumeOf("26119041"));
    EXPECT_THAT(particles("kaoxiangdakailz"), IsEmpty());
    restart();
    // Both waves return though the tap was turned off before the restart, so the water level is
    // saved apart from the flow.
    EXPECT_THAT(sprites("bathtub/1/wave"), SizeIs(2));
    EXPECT_FALSE(shows("bathtub/1/tap/"));
}

TEST_F(Bathroom, OneRoleBathesInARobeAndItsClothesLieBesideTheTub) {
    Item& tub = item("S_bathtub");
    Role& bather = roleNear(tub);
    // Taken before the bath, because getClothesNode() afterwards yields the robe (tag 39 or 40)
    // while this reference still means the outfit laid left of the tub's origin.
    Movable& clothes = *bather.getClothesNode();
    ASSERT_TRUE(keeps(tub, bather, {200, 150}));
    game.wait(1);
    EXPECT_THAT(bather.getClothesNode()->_tag, ::testing::AnyOf(39, 40));
    EXPECT_TRUE(clothes.isShown());
    EXPECT_LT(footIn(clothes, tub).x, 0);
    EXPECT_FALSE(keeps(tub, roleNear(tub), {340, 150}));

    const auto id = bather._myInfo->id;
    restart();
    Role& back = *byRecord(id)->asRole();
    EXPECT_DOUBLE_EQ(back.scale(), 0.88);
    EXPECT_THAT(back.getClothesNode()->_tag, ::testing::AnyOf(39, 40));
    takeAway(back);
    // Counted once the bather is out again; an equal count after the second bath shows that no
    // extra outfit was made.
    const auto outfits = game.items("D_clothes").size();
    EXPECT_TRUE(keeps(item("S_bathtub"), back, {200, 150}));
    EXPECT_EQ(game.items("D_clothes").size(), outfits);
}

TEST_F(Bathroom, APetIsWashedOnlyUnderRunningWaterAndFloats) {
    Item& tub = item("S_bathtub");
    Movable& pet = thing(tub, "D_cat", 5);
    ASSERT_TRUE(keeps(tub, pet, {200, 150}));
    tapAndWait(item("S_tap", 1), 1);
    EXPECT_THAT(sprites("_blot", &pet), SizeIs(1));
    // One second of running water has left the blot on, so the same drop is repeated with the tap
    // open, and 1.6 seconds later the blot must be gone.
    ASSERT_TRUE(keeps(tub, pet, {200, 150}));
    const Point rest = pet.point();
    game.wait(1.6);
    EXPECT_THAT(sprites("_blot", &pet), IsEmpty());
    EXPECT_GT(pet.py(), rest.y + 1);
}

TEST_F(Bathroom, RackHoldsOneTowelAndRemembersBeingEmpty) {
    Movable& towel = *item("S_rack").heldItems().at(0);
    const auto id = towel._myInfo->id;
    EXPECT_FALSE(keeps(item("S_rack"), thing(item("S_rack"), "D_hair_towel", 2), {30, 10}));
    game.drop(towel, item("S_bathtub"), {-120, 20});
    restart();
    ASSERT_TRUE(keeps(item("S_rack"), *byRecord(id), {100, 10}));
    EXPECT_THAT(byRecord(id)->point(), Near(110.8, -25, 0.01));
    EXPECT_EQ(byRecord(id)->_status, 2);
}

TEST_F(Bathroom, SillPullsThingsOntoItsSlant) {
    Item& sill = item("S_sill");
    Movable& mug = cup(sill);
    ASSERT_TRUE(keeps(sill, mug, {400, 250}));
    // The drop at x 400 is drawn to 152.5 less half the mug's width, so a mug 40 wide would stand
    // at 132.5; its height stays 250.
    EXPECT_THAT(footIn(mug, sill), Near(72.5 + 80 - mug.cw() / 2, 250, 0.5));
}

TEST_F(Bathroom, MirrorClearsAlongTheStrokeAndSqueaksOnlyWhileTheFingerMoves) {
    Item& mirror = item("S_mirror");
    const Canvas& fog = *mirror.childrenOf<Canvas>().at(0);
    game.look(mirror);
    game.down(mirror.convertToWorldSpace({60, 100}));
    game.wait(0.2);
    EXPECT_FALSE(game.volumeOf("26113012"));
    game.move(mirror.convertToWorldSpace({160, 100}));
    game.wait(0.15);
    EXPECT_TRUE(game.volumeOf("26113012"));
    game.up(mirror.convertToWorldSpace({160, 100}));
    EXPECT_FALSE(game.volumeOf("26113012"));
    // The finger was reported only at x 60 and 160, so a clear pixel at 110 proves that the span
    // between them is wiped, while fog 50 units off the stroke stays.
    EXPECT_EQ(fog.alphaAt({110, 100}), 0);
    EXPECT_GT(fog.alphaAt({110, 50}), 200);
}

}  // namespace
}  // namespace daytrip::liner
