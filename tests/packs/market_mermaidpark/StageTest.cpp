/*
 * Checks the stage with its platform, lamps, radio and microphone. Roles and things are dropped on
 * it, and the tests read where they come to rest, how they move and which music is heard. The
 * radio and a singer compete for the sound: a song mutes the radio's music, which returns when the
 * singer is lifted. Lamps, tempo, dances and the radio's switch are also checked after a restart.
 */
#include "host/role/Pose.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"
#include "packs/market_mermaidpark/node/stage/S_radio.h"
#include "packs/market_mermaidpark/node/stage/S_spotlight.h"
#include "packs/market_mermaidpark/node/stage/S_stage.h"
#include "support/PlayTest.h"

namespace daytrip::mermaidpark {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class ParkStage : public PlayTest {
protected:
    ParkStage() : PlayTest("park") {}

    S_stage& stage() const { return item<S_stage>(); }
    // Gives -1 when no number is stored, which cannot be confused with a count of no lamps.
    int savedLights() const { return stage()._myInfo->params["lightNum"].integer(-1); }
    // Here -1 means that the music is not running at all, and 0 that it runs silently.
    double music() const { return game.volumeOf("26105003").value_or(-1); }
};

TEST_F(ParkStage, DropsLandInTheAreaTheyAreNearest) {
    struct Case {
        Point drop;  ///< Both in the platform's space, where the stage begins at (320, 105).
        Point rest;
        bool onStage;
    };
    Movable& cup = game.add("D_cup", {{"tag", 3}});
    const double half = cup.cw() / 2;
    // Sideways, a cup rests with its edge on the border of an area. Dropped at (340, 400) it goes
    // to 320 - half, just touching the stage's left side, and at (1070, 150) to 1080 + half on the
    // right.
    for (const Case& c : {Case{{600, 500}, {600, 365}, true},
                          {{900, 130}, {900, 225}, true},
                          {{340, 400}, {320 - half, 285}, false},
                          {{1070, 150}, {1080 + half, 215}, false},
                          {{250, 40}, {250, 155}, false},
                          {{700, 5}, {700, 30}, false},
                          {{1230, 60}, {1100 - half, 60}, false},
                          {{215, 345}, {215, 302}, false}}) {
        game.drop(cup, item("S_platform"), c.drop);
        EXPECT_THAT(footIn(cup, item("S_platform")), Near(c.rest.x, c.rest.y, 4)) << c.drop.x;
        EXPECT_EQ(cup.owner(), c.onStage ? &stage() : &item("S_platform"));
    }
}

TEST_F(ParkStage, RoleDancesUntilItIsLiftedAlsoAfterARestart) {
    Role& child = game.role("child");
    const auto id = child._myInfo->id;
    game.drop(child, stage(), {560, 200});
    // The dance is remembered so that the same one can be expected after the restart.
    const Motion dance = child.motion();
    EXPECT_NE(dance, Motion::Idle);
    game.tap(item("S_sound"));
    restart();
    Role& again = *byRecord(id)->asRole();
    EXPECT_TRUE(stage().isFast());
    EXPECT_EQ(again.motion(), dance);
    game.drop(again, item("S_platform"), {700, 50});
    game.wait(2);
    EXPECT_EQ(again.motion(), Motion::Idle);
}

TEST_F(ParkStage, GlittersWhileAnySpotlightIsLit) {
    for (Item* lamp : game.items("S_spotlight")) {
        // Checked before each lamp is switched, so the glitter has to last until the final one
        // goes out.
        EXPECT_THAT(particles("wutaidilz"), SizeIs(1));
        game.tap(*lamp);
        game.tap(*lamp);  // too soon to count
    }
    game.wait(0.3);
    EXPECT_THAT(particles("wutaidilz"), IsEmpty());
    game.tap(item<S_spotlight>(3));
    EXPECT_THAT(particles("wutaidilz"), SizeIs(1));
    EXPECT_EQ(savedLights(), 1);
}

TEST_F(ParkStage, LampCountSurvivesLeavingInMidSwitch) {
    game.tap(item<S_spotlight>(0));
    game.tap(item<S_spotlight>(6));
    EXPECT_EQ(savedLights(), 5);
    // Stores a wrong count. After the restart it must be 5 again, which shows that it is taken
    // from the lamps and not trusted.
    stage().saveParam("lightNum", 40);
    game.played();
    restart();
    EXPECT_EQ(savedLights(), 5);
    EXPECT_FALSE(sprites("_2.png", &item<S_spotlight>(0)).at(0)->isVisible());
    EXPECT_THAT(game.played(), Not(Contains(26104114)));
}

TEST_F(ParkStage, RadioSwitchesTheMusicAndIsFoundAsItWasLeft) {
    game.wait(0.5);
    EXPECT_EQ(music(), 1);
    game.tap(item<S_radio>());
    restart();
    EXPECT_EQ(music(), 0);
    game.tap(item<S_radio>());
    // Leaves the music time to fade in.
    game.wait(0.6);
    EXPECT_EQ(music(), 1);
    EXPECT_THAT(particles("yueqilz"), SizeIs(3));
}

TEST_F(ParkStage, SingerSilencesTheRadioUntilLifted) {
    Role& singer = game.role("child");
    singer._soundIndex = 2;
    game.drop(singer, item("S_microphone"), {30, 10});
    game.tap(item<S_radio>());
    // Off and on again, so the radio is on but must stay mute while someone sings.
    game.tap(item<S_radio>());
    game.wait(0.6);
    EXPECT_EQ(music(), 0);
    EXPECT_TRUE(game.volumeOf("bgm5004"));

    // Changes the tempo, and the running song gives way to its fast version, numbered 5 higher.
    game.tap(item("S_sound"));
    game.wait(0.6);
    EXPECT_FALSE(game.volumeOf("bgm5004"));
    EXPECT_TRUE(game.volumeOf("bgm5009"));

    game.drop(singer, item("S_platform"), {700, 50});
    game.wait(0.6);
    EXPECT_FALSE(game.volumeOf("bgm5009"));
    EXPECT_EQ(music(), 1);
}

TEST_F(ParkStage, WomanSingsTheWomansSong) {
    const auto roles = game.items("RoleNode");
    const auto woman = std::ranges::find(roles, "adult", &Item::_categoryName);
    ASSERT_NE(woman, roles.end());
    game.drop(**woman, item("S_microphone"), {30, 10});
    EXPECT_TRUE(game.volumeOf("bgm5007"));
}

TEST_F(ParkStage, WhatADancerLetsFallStaysInReach) {
    Role& dancer = game.role("child");
    Movable& straw = game.add("D_hat", {{"tag", 1}});
    game.drop(dancer, stage(), {560, 200});
    // The order matters: the second hat pushes the straw one off the dancer's head, and that is
    // the hat looked at below.
    for (Movable* hat : {&straw, &item<Movable>("D_hat")}) {
        game.drop(*hat, dancer, {50, 150});
        game.wait(2);
    }
    ASSERT_EQ(straw.owner(), nullptr);
    EXPECT_GT(straw.z(), item("S_platform").z());
    EXPECT_TRUE(game.grabPoint(straw));
}

TEST_F(ParkStage, SecondSongLeavesTheFirstPlaying) {
    Role& singer = game.role("child");
    singer._soundIndex = 1;
    mainLayer().playSing(singer);
    mainLayer().playSing(singer, 2);
    // Ends the song started last; the first must still be running after the fade.
    mainLayer().stopSing();
    game.wait(0.6);
    EXPECT_TRUE(game.volumeOf("bgm5005"));
    EXPECT_FALSE(game.volumeOf("bgm5010"));
}

}  // namespace
}  // namespace daytrip::mermaidpark
