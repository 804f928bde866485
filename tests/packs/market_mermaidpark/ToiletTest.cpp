/*
 * Checks the park toilet, where the door decides whether a role can reach the bowl and the carton
 * hands out tissues without end. The door starts shut, so a test that needs the inside taps it
 * first. Its shut picture also tells whether someone sits behind it.
 */
#include "packs/market_mermaidpark/node/toilet/S_carton.h"
#include "packs/market_mermaidpark/node/toilet/S_closestool.h"
#include "packs/market_mermaidpark/node/toilet/S_toilet_door.h"
#include "support/PlayTest.h"

namespace daytrip::mermaidpark {
namespace {

using testing::Contains;
using testing::SizeIs;

class ParkToilet : public PlayTest {
protected:
    ParkToilet() : PlayTest("park") {}

    S_toilet_door& door() const { return item<S_toilet_door>(); }
    S_closestool& bowl() const { return item<S_closestool>(); }
    void tapDoor() {
        game.tap(door());
        game.wait(0.2);
    }
};

TEST_F(ParkToilet, OpenDoorLetsOneRoleSitAndTheFrameShowsIt) {
    Role& child = game.role("child");
    Role& adult = game.role("adult");
    const auto id = child._myInfo->id;
    game.drop(child, bowl(), {54, 60});
    game.wait(1.5);
    // With the door shut, the role ends up on the ground in front.
    EXPECT_NEAR(footIn(child, item("S_toilet")).y, -20, 1);

    tapDoor();
    // Aimed at another item that lies over the bowl; the role must still reach the seat.
    game.drop(child, item("S_parterre"), {150, 60});
    EXPECT_EQ(child.owner(), &bowl());
    EXPECT_THAT(child.point(), Near(54, 32, 0.1));
    game.drop(adult, bowl(), {54, 60});
    game.wait(1.5);
    EXPECT_EQ(adult.owner(), nullptr);
    game.drop(adult, item("S_toilet"), {100, -200});
    tapDoor();
    restart();
    EXPECT_EQ(door().imagePath(), "park/static/toilet/door/frame2/1.png");
    EXPECT_FALSE(game.grabPoint(*byRecord(id)));

    tapDoor();
    game.drop(*byRecord(id), item("S_toilet"), {-150, -100});
    EXPECT_TRUE(bowl()._canTouch);
    tapDoor();
    EXPECT_EQ(door().imagePath(), "park/static/toilet/door/frame1/1.png");
}

TEST_F(ParkToilet, TubeLightSwitchesForOneVisit) {
    game.tap(item("S_toilet_light"));
    EXPECT_THAT(game.played(), Contains(26109026));
    EXPECT_FALSE(sprites("light/1_1", &item("S_toilet_light")).at(0)->isVisible());
    // Entering again brings the light back on, so its switch is not saved.
    reenter();
    EXPECT_TRUE(sprites("light/1_1", &item("S_toilet_light")).at(0)->isVisible());
}

TEST_F(ParkToilet, TissuesNeverRunOutAndTheOldestAreClearedAway) {
    tapDoor();
    for (int pull = 0; pull < 22; ++pull) {
        // The held tissue is asked for at every pull, since a new one takes the place of the last.
        game.drop(*item<S_carton>().heldItems().at(0), item("S_toilet"), {pull * 10, -160});
        game.wait(0.5);
    }
    restart();
    // Of the 22 pulled, the surplus is gone after loading.
    EXPECT_THAT(game.items("D_paper"), SizeIs(20));
    ASSERT_THAT(item<S_carton>().heldItems(), SizeIs(1));
    EXPECT_THAT(item<S_carton>().heldItems()[0]->point(), Near(15, -30, 0.1));
}

}  // namespace
}  // namespace daytrip::mermaidpark
