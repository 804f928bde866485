/*
 * Plays the fixed items of floor 2 by taps and drops and reads the outcome from picture paths,
 * music volume and held roles. State that should outlast a visit is checked after restart(), and
 * items are looked up again by name there instead of reusing earlier references.
 */
#include "packs/market_liner/ItemsTest.h"

namespace daytrip::liner {
namespace {

using Deck = ItemsTest<2>;

TEST_F(Deck, BirdsTakeTurnsAndDoNotPileUpOverVisits) {
    const auto kinds = [this] {
        std::vector<int> tags;
        for (const Item* bird : game.items("D_birdBone")) {
            tags.push_back(bird->_tag);
        }
        return tags;
    };
    reenter();
    restart();
    // Comparing the whole list also checks the number of birds: one left over from the earlier
    // visit would make it two entries long.
    EXPECT_EQ(kinds(), std::vector{1});
    game.wait(35);
    EXPECT_THAT(kinds(), IsEmpty());
    game.wait(30);
    EXPECT_EQ(kinds(), std::vector{2});
    restart();
    ASSERT_EQ(kinds(), std::vector{2});

    auto& bird = item<Movable>("D_birdBone");
    ASSERT_TRUE(keeps(item("S_birdStop"), bird, {170, 150}));
    EXPECT_THAT(bird.point(), Near(175, 140, 0.01));
    EXPECT_FALSE(keeps(item("S_birdStop"), bird, {200, 50}));
}

TEST_F(Deck, SpeakerSwitchesTheMusicAlsoWithoutADjDesk) {
    game.wait(1);
    EXPECT_EQ(game.volumeOf("bgm26144001"), 1);
    tapAndWait(item("S_sound"), 1);
    restart();
    game.wait(1);
    EXPECT_EQ(game.volumeOf("bgm26144001"), 0);
    item("S_dj_unit").remove();
    tapAndWait(item("S_sound"), 0.2);
    // From silence, the first tap turns the music on. This one follows 0.2 seconds later and must
    // be ignored: it makes no sound, and the volume ends at 1 where a second switch would have
    // left 0.
    EXPECT_THAT(tapAndWait(item("S_sound"), 1), IsEmpty());
    EXPECT_EQ(game.volumeOf("bgm26144001"), 1);
    EXPECT_THAT(particles("yueqilz", &item("S_sound")), SizeIs(3));
}

TEST_F(Deck, SpeakerStaysOffWhileTheDjDeskPlays) {
    tapAndWait(item("S_sound"), 1);
    tapAndWait(item("S_dj_unit"), 1);
    EXPECT_THAT(tapAndWait(item("S_sound"), 1), Contains(26101027));
    EXPECT_EQ(game.volumeOf("bgm26144001"), 0);
}

TEST_F(Deck, SpotlightStepsThroughItsColoursAndKeepsTheLast) {
    for (const std::string_view beam : {"light_2", "light_3", "light_4"}) {
        tapAndWait(item("S_spotlights"), 0.4);
        EXPECT_TRUE(shows(fmt::format("lamp_wall/{}", beam)));
    }
    restart();
    EXPECT_TRUE(shows("lamp_wall/light_4"));
    tapAndWait(item("S_spotlights"), 0.4);
    EXPECT_FALSE(shows("lamp_wall/light_"));
    // A stored status outside the known steps must not survive opening: 9 comes back as 1.
    item("S_spotlights").saveParam("status", 9);
    restart();
    EXPECT_EQ(item("S_spotlights")._status, 1);
}

TEST_F(Deck, ReclinerTakesOneRoleWhoStillLiesThereNextTime) {
    Item& chair = item("S_sunchair");
    ASSERT_TRUE(keeps(chair, roleNear(chair), {60, 30}));
    EXPECT_FALSE(keeps(chair, cup(chair), {20, 20}));
    restart();
    Role& role = *item("S_sunchair").heldRoles().at(0);
    EXPECT_THAT(role.point(), Near(90, 70, 0.01));
    EXPECT_EQ(role.rotate(), -45);
    EXPECT_DOUBLE_EQ(role.scale(), 0.8);
    takeAway(role);
    EXPECT_EQ(role.rotate(), 0);
    EXPECT_TRUE(role.isStanding());
}

TEST_F(Deck, ShortRolesAreRaisedBehindTheDiningTable) {
    Item& table = item("S_dining_table");
    Role& child = roleNear(table);
    ASSERT_TRUE(keeps(table, child, {160, 10}));
    // The head ends at 40 + 220 = 260 whatever the role's height, so a role 150 high stands at 110
    // and one 100 high at 160.
    EXPECT_THAT(child.point(), Near(160, 40 + 220 - child.ch(), 3));
    restart();
    EXPECT_THAT(item("S_dining_table").heldRoles(), SizeIs(1));
}

}  // namespace
}  // namespace daytrip::liner
