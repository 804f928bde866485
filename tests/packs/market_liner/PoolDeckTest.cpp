/*
 * Plays the pool floor: the music sources that displace one another, the pool, and the lift to the
 * terrace. The music tests go through tracksHeard(), which turns volumes into a list of track
 * numbers, so one comparison shows both what plays and that nothing else does. Roles are found
 * again through their holder or record id once restart() has run.
 */
#include "packs/market_liner/layer/MainLayer.h"
#include "support/PlayTest.h"

namespace daytrip::liner {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;

class PoolDeck : public PlayTest {
protected:
    PoolDeck() : PlayTest("liner", {.nowIndex = 2}) {}

    /// The tracks that are heard once all fades have ended.
    std::vector<int> tracksHeard() {
        // Without this wait a track still fading out would be listed next to the one that replaces
        // it.
        game.wait(1.2);
        std::vector<int> heard;
        for (int number = 1; number <= kLastDjTrack; ++number) {
            if (sound::getVolume(mainLayer().track(number)) > 0) {
                heard.push_back(number);
            }
        }
        return heard;
    }
    void tapScreen(Point point) {
        game.down(point);
        game.up(point);
    }
};

TEST_F(PoolDeck, TheDjDeskTakesOverFromTheSpeakerAndIsFoundPlaying) {
    EXPECT_THAT(tracksHeard(), ElementsAre(6));
    game.tap(item("S_dj_unit"));
    EXPECT_THAT(tracksHeard(), ElementsAre(7));
    EXPECT_EQ(item("S_spotlights")._status, 2);
    EXPECT_FALSE(sprites("spray/drop").empty());
    game.tap(item("S_dj_unit"));
    // Restarting straight after the tap means track 8 has to come from the remembered state of the
    // desk. The taps step through 7, 8 and 9, and the fourth one leaves silence, without bringing
    // back the speaker's track 6.
    restart();
    EXPECT_THAT(tracksHeard(), ElementsAre(8));
    game.tap(item("S_dj_unit"));
    EXPECT_THAT(tracksHeard(), ElementsAre(9));
    game.tap(item("S_dj_unit"));
    EXPECT_THAT(tracksHeard(), IsEmpty());
}

TEST_F(PoolDeck, ASingerSilencesTheSpeakerUntilSheLeavesToDance) {
    Role& role = game.role("child");
    // Read before the drop as a plain number, so it can still be compared after restart(), when
    // `role` is no longer used.
    const int voice = role._soundIndex;
    game.drop(role, item("S_microphonePlace"), {60, 10});
    EXPECT_THAT(tracksHeard(), ElementsAre(voice));
    restart();
    EXPECT_THAT(tracksHeard(), ElementsAre(voice));

    Role& singer = *item("S_microphonePlace").heldRoles().at(0);
    game.drop(singer, item("S_danceRect"), {100, 30});
    EXPECT_THAT(tracksHeard(), ElementsAre(6));
    EXPECT_EQ(singer.owner(), &item("S_danceRect"));
    EXPECT_NE(singer.motion(), Motion::Idle);
}

TEST_F(PoolDeck, BathersAreFoundInThePool) {
    game.drop(game.role("adult"), item("S_pool"), {1050, 150});
    restart();
    Role& bather = *item("S_pool").heldRoles().at(0);
    EXPECT_THAT(footIn(bather, item("S_pool")), Near(1050, 25, 8));
}

TEST_F(PoolDeck, TheLiftCarriesARoleAndTheViewToTheTelescopeAndBack) {
    Item& lift = item("S_observation_deck");
    WorldRoot& root = *mainLayer()._bg;
    Role& role = game.role("child");
    game.drop(role, lift, {115, 40});
    game.wait(3);
    // Half of the 1280 wide view minus 3580 gives -2940, which puts x 3580 in the middle of the
    // screen. The root sinks by 1000 to show what lies above.
    EXPECT_THAT(root.point(), Near(640 - 3580, -1000, 0.01));
    EXPECT_EQ(role.owner(), &item("S_terrace"));
    EXPECT_EQ(sprites("observation_deck/bird").size(), 5);

    game.tap(item("S_telescope"));
    game.wait(0.5);
    tapScreen({640, 360});
    game.wait(0.5);
    EXPECT_EQ(sprites("eyepiece").size(), 1);
    // The earlier tap in the middle of the screen left the eyepiece open; one at this spot closes
    // it.
    tapScreen({1000, 610});
    game.wait(0.5);
    EXPECT_THAT(sprites("eyepiece"), IsEmpty());

    game.drop(role, lift, {145, 870});
    game.wait(3.5);
    EXPECT_EQ(root.py(), 0);
    EXPECT_EQ(root.maxX, -890);
    // The scroll range is back to that of the deck: at 1280 - 5970 = -4690 the right edge of the
    // view shows x 5970.
    EXPECT_EQ(root.minX, 1280 - 5970);
    EXPECT_EQ(role.getParent(), &item("S_liner2"));
    EXPECT_THAT(sprites("observation_deck/bird"), IsEmpty());
}

TEST_F(PoolDeck, ARoleInTheLiftWhenTheGameQuitsStepsOutBelow) {
    Role& role = game.role("child");
    const auto id = role._myInfo->id;
    game.drop(role, item("S_observation_deck"), {115, 40});
    // Half of the 3 seconds that the other lift test allows for the ride up, so the game quits
    // with the role still on its way.
    game.wait(1.5);
    restart();
    game.wait(1);
    EXPECT_THAT(footIn(*byRecord(id), item("S_liner2")), Near(2695, 241, 5));
}

}  // namespace
}  // namespace daytrip::liner
