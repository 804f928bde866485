/*
 * Plays the arcade cabinet, whose screen is switched by taps and whose stick drives a small second
 * roller coaster. A test acts on the cabinet or the stick, lets game time pass and then reads the
 * overlay picture, the sounds or the miniature's own fields. Each look at the sounds also starts a
 * new count, so where a test looks decides what it counts.
 */
#include "ParkadvenTest.h"
#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster_seat.h"

namespace daytrip::parkadven {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

class Arcade : public ParkadvenTest {
protected:
    Item& cabinet() { return item("S_game_machine"); }
    Item& stick() { return item("S_game_machine_rocker"); }
    // The big ride has the same type and sits beside this one in the layer as _rollerCoaster, so
    // the miniature is fetched by its field.
    static S_roller_coaster& miniature() { return *mainLayer()._rollerCoasterGame; }
    std::string overlay() { return sprites("gamemachine/open").at(0)->imagePath(); }
    void tapScreen() { game.tap(cabinet(), Point{70, 170}); }
};

TEST_F(Arcade, TheScreenSwitchesOnceAnAnimationAndIsRemembered) {
    game.played();
    game.tap(cabinet(), Point{107, 235});
    tapScreen();
    game.wait(0.3);
    // This tap falls into the running animation and must add neither a sound nor a change of
    // picture.
    tapScreen();
    game.wait(0.4);
    EXPECT_THAT(game.played(), ElementsAre(26116054, 26132002));
    EXPECT_THAT(overlay(), EndsWith("1_1.png"));

    restart();
    EXPECT_THAT(overlay(), EndsWith("1_1.png"));
    tapScreen();
    game.wait(0.7);
    EXPECT_THAT(overlay(), EndsWith("1_12.png"));
}

TEST_F(Arcade, TheJoystickDrivesTheMiniatureInCloseUp) {
    const Point grip = game.press(stick());
    game.wait(0.2);
    EXPECT_EQ(miniature().scale(), 0.12);
    game.move(grip + Point{200, 0});
    game.wait(0.4);
    EXPECT_EQ(stick().rotate(), 30);
    // That is 451 rows, and the tolerance of 23 leaves room for one portion of 22.5 more or less.
    EXPECT_NEAR(miniature()._carVariation, 1 + 20 * 22.5, 23);
    EXPECT_EQ(mainLayer()._rollerCoaster->_carVariation, 1);

    // Back on its start point the finger gives no drive.
    game.move(grip);
    const double reached = miniature()._carVariation;
    game.wait(0.5);
    EXPECT_EQ(miniature()._carVariation, reached);
    EXPECT_EQ(miniature().scale(), 0.25);
    const Point car = miniature()._carTb[0]->getBoundingBoxWorld().center();
    EXPECT_THAT(cabinet().convertToNodeSpace(car), Near(107.6, 156, 0.5));
    game.move(grip + Point{-20, 0});
    EXPECT_EQ(timesPlayed(26119024), 2);

    // A second touch during the way back must not leave the view shifted.
    game.up(grip);
    game.wait(0.25);
    game.tap(stick());
    game.wait(0.5);
    EXPECT_EQ(stick().rotate(), 0);
    EXPECT_THAT(miniature().point(), Near(70, 20, 0.01));
    EXPECT_NEAR(miniature().scale(), 0.12, 1e-9);
}

TEST_F(Arcade, TheJoystickWorksWithTheScreenOffAndSoundsAtEachChangeOfSide) {
    tapScreen();
    game.wait(0.7);
    const Point grip = game.press(stick());
    // Five pushes make three stays on a side, right (40, 80), left (-40, -80) and right again
    // (40), hence three sounds.
    for (const double push : {40, 80, -40, -80, 40}) {
        game.move(grip + Point{push, 0});
        game.wait(0.1);
    }
    EXPECT_EQ(timesPlayed(26119024), 3);
    EXPECT_GT(miniature()._carVariation, 1);
}

TEST_F(Arcade, TheMiniaturesCarTakesNeitherTouchesNorRiders) {
    Item& car = *miniature()._carTb[0];
    Role& child = game.role("child");
    game.drop(child, car, {107, 100});
    game.wait(1);
    EXPECT_EQ(child.owner(), nullptr);
    EXPECT_LT(footIn(child, cabinet()).y, 0);

    // The child is moved far off first, so that the tap meets the car.
    game.drop(child, MivoTool::rootNode(), {3800, 20});
    game.tap(car, car.center());
    EXPECT_EQ(cabinet()._status, 2);
}

}  // namespace
}  // namespace daytrip::parkadven
