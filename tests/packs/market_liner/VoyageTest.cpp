/*
 * Sails the ship and checks what follows from it: the quay slides away, the mooring ropes change
 * their points, the background drifts and the wheel begins to steer. The lever starts and ends a
 * voyage, which outlasts a change of floor but not a restart. Other tests cover things dropped on
 * quay and deck, the lift of the view near the quay, and the time the microphone is open. A second
 * fixture runs the departure on a weak device.
 */
#include "engine/audio/Microphone.h"
#include "engine/scene/Curve.h"
#include "host/bridge/Bridge.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/boarding/S_bridge.h"
#include "packs/market_liner/node/sky/S_bg.h"
#include "packs/market_liner/node/world/S_land.h"
#include "packs/market_liner/node/world/S_liner.h"
#include "support/PlayTest.h"

namespace daytrip::liner {
namespace {
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class Voyage : public PlayTest {
protected:
    // The options are passed through so that a derived fixture can choose another device; without
    // them the test framework gets a default constructor.
    explicit Voyage(Driver::Options options = {}) : PlayTest("liner", {}, std::move(options)) {}

    void pullLever() { game.tap(item("S_switch")); }
    S_liner& ship() { return item<S_liner>(); }
    S_land& quay() { return item<S_land>(); }

    /// Circles the wheel's hub by ten degrees in each step, clear of where the angle wraps.
    void turnWheel(int direction, int steps) {
        Item& wheel = item("S_rudder");
        game.look(wheel);
        const auto onRim = [&wheel](double angle) {
            return wheel.convertToWorldSpace(
                {75 + 50 * std::cos(radians(angle)), 80 + 50 * std::sin(radians(angle))});
        };
        // Each step is a complete touch that begins again at 90 degrees. With direction 1 the
        // finger goes from (75, 130) to about (66.3, 129.2), so any number of turns adds up while
        // the touch itself stays between 80 and 100 degrees.
        for (int step = 0; step < steps; ++step) {
            game.down(onRim(90));
            game.move(onRim(90 + 10 * direction));
            game.up(onRim(90 + 10 * direction));
            game.wait(kStepSeconds);
        }
    }

    void expectLoopsAt(Point lower, Point upper) {
        for (int index = 0; Point rest : {lower, upper}) {
            const rope& mooring = *ship().ropes().at(index++);
            EXPECT_THAT(mooring._dot1->point(), Near(rest.x, rest.y, 0.01));
            EXPECT_THAT(mooring._after->point(), Near(rest.x, rest.y, 0.01));
            // The loop can be in place while the drawn line lags behind, so the first point of the
            // line is compared with it in world space.
            const Point drawn = mooring._line->convertToWorldSpace(mooring._line->paths().front());
            EXPECT_LT(PT::distance(drawn, mooring._dot1->worldpoint()), 0.5);
        }
    }
};

TEST_F(Voyage, TheLeverTakesTheQuayAwayAndBringsItBack) {
    game.played();
    pullLever();
    EXPECT_THAT(game.played(), IsSupersetOf({26119054, 26151003, 26151004, 26151005}));
    game.wait(3);
    // Half of the six seconds has brought a quarter of the 1500, as in a start from rest with
    // steady acceleration: -300 - 375 = -675.
    EXPECT_NEAR(quay().px(), -300 - 1500 / 4.0, 5);
    game.wait(3.1);
    EXPECT_NEAR(quay().px(), -1800, 0.01);
    EXPECT_NEAR(item("S_fence").px(), 380 - 1500, 0.01);
    EXPECT_EQ(mainLayer()._bg->maxX, -565);
    EXPECT_EQ(mainLayer().background().speeds().view, 100);
    EXPECT_FALSE(mainLayer()._bridge->_isOpen);
    EXPECT_TRUE(sprites("liner/move1/").at(0)->isVisible());
    expectLoopsAt({236, 351}, {326, 481});

    pullLever();
    game.wait(5.9);
    EXPECT_FALSE(game.volumeOf("26151005"));
    // The engine's sound has already ended at 5.9 seconds, but the ship counts as moving until it
    // has arrived, which is checked at 8.1.
    EXPECT_TRUE(mainLayer().getLinerIsMove());
    game.wait(2.2);
    EXPECT_FALSE(mainLayer().getLinerIsMove());
    EXPECT_THAT(quay().point(), Near(-300, -120, 0.01));
    EXPECT_EQ(mainLayer()._bg->maxX, 0);
    EXPECT_EQ(mainLayer().background().speeds().view, 0);
    EXPECT_TRUE(mainLayer()._bridge->_isOpen);
    expectLoopsAt({500, 180}, {898, 417});
}

TEST_F(Voyage, AnEarlyStopLeavesTheRopesOnTheirRestPoints) {
    const auto sag = [this] { return ship().ropes().at(0)->_centerDot->point(); };
    const Point sagAtRest = sag();
    for (int round = 0; round < 3; ++round) {
        pullLever();
        game.wait(0.2);
        pullLever();  // Too soon: ignored.
        // The next pull comes 0.52 seconds after the first and is accepted. Had the ignored one
        // counted, it would have stopped the ship and this one would send it off again, leaving it
        // moving at the end.
        game.wait(0.32);
        EXPECT_LT(quay().px(), -305);
        pullLever();
        game.wait(3);
    }
    EXPECT_FALSE(mainLayer().getLinerIsMove());
    expectLoopsAt({500, 180}, {898, 417});
    EXPECT_THAT(sag(), Near(sagAtRest.x, sagAtRest.y, 2));
}

TEST_F(Voyage, GoesOnThroughBothFloorsButNotThroughARestart) {
    Movable& cup = game.add("D_cup", {{"tag", 3}});
    game.drop(cup, quay(), {400, 150});
    game.wait(1);
    const auto id = cup._myInfo->id;
    pullLever();
    game.wait(7);

    game.enter("liner", {.nowIndex = 2});
    game.wait(0.3);
    EXPECT_EQ(mainLayer().background().speeds().cloud, 20);
    EXPECT_TRUE(game.volumeOf("26151005"));

    game.played();
    game.enter("liner");
    EXPECT_THAT(game.played(), Contains(26151004));
    // No time has passed since entering, so quay and view must be placed for a ship at sea at
    // once, without repeating the departure.
    EXPECT_EQ(quay().px(), -1800);
    EXPECT_EQ(mainLayer()._bg->px(), -565);

    // Unlike enter(), a restart ends the voyage: the ship is moored again, and the cup stands on
    // the quay where it was put.
    restart();
    EXPECT_FALSE(mainLayer().getLinerIsMove());
    EXPECT_EQ(quay().px(), -300);
    EXPECT_EQ(game.items("S_fence").size(), 2);
    EXPECT_THAT(footIn(*byRecord(id), quay()), Near(400, 150, 1));
}

TEST_F(Voyage, TheWheelSteersOnlyUnderWay) {
    Bg& background = mainLayer().background();
    turnWheel(1, 5);
    EXPECT_EQ(item("S_rudder").imagePath(), "liner/1/static/rudder/4.png");
    EXPECT_TRUE(game.volumeOf("26151021"));
    game.wait(0.4);
    EXPECT_FALSE(game.volumeOf("26151021"));
    // At the quay the wheel turns and sounds, but the background keeps its resting height of -150.
    // Under way the same wheel moves it between -200 and 0.
    EXPECT_EQ(background.py(), -150);

    pullLever();
    turnWheel(1, 130);
    game.wait(1);
    EXPECT_EQ(background.py(), -200);
    EXPECT_NEAR(sprites("bg/view/3").at(0)->getParent()->scale(), 1.1, 1e-9);
    // Past its top speed the drift no longer answers the wheel.
    turnWheel(-1, 180);
    // Thirty steps back are 300 degrees, yet the background has to stay at 0.
    turnWheel(1, 30);
    game.wait(1);
    EXPECT_EQ(background.py(), 0);
}

TEST_F(Voyage, ThingsLandOnTheQuayOrTheDeckAndRideWithIt) {
    struct Case {
        Node& floor;
        Point release;
        Point rest;
    };
    // Whoever stands where the first cup lands would hide it, and it would come out in front.
    const Point firstRest = quay().convertToWorldSpace({390, 360});
    for (Item* role : game.items("RoleNode")) {
        if (role->getBoundingBoxWorld().contains(firstRest)) {
            game.drop(*role, quay(), {800, 200});
        }
    }
    // The first cup falls 48.8 to the quay, the second is released on the deck and stays, and the
    // third falls 51.
    for (const auto& [floor, release, rest] :
         {Case{quay(), {390, 400}, {390, 351.2}}, Case{ship(), {1000, 330}, {1000, 330}},
          Case{ship(), {3440, 540}, {3440, 489}}}) {
        Movable& cup = game.add("D_cup", {{"tag", 3}});
        game.drop(cup, floor, release);
        game.wait(2);
        // Being a child of the floor is what makes the cup move along with it.
        EXPECT_EQ(cup.getParent(), &floor);
        EXPECT_THAT(footIn(cup, floor), Near(rest.x, rest.y, 1.5));
    }
}

TEST_F(Voyage, TheViewLiftsNearTheQuay) {
    std::vector<double> lifts;
    // At -225 half of the 70 is left. A straight decline would reach 0 at -450, and -900 lies well
    // past that.
    for (double x : {0, -225, -900}) {
        mainLayer()._bg->scrollTo(x);
        game.wait(0.1);
        lifts.push_back(mainLayer()._bg->worldy());
    }
    EXPECT_THAT(lifts, ElementsAre(70, 35, 0));
}

TEST_F(Voyage, TheMicrophoneIsOpenForASecondAndNeverAfterLeaving) {
    struct SilentMicrophone final : Microphone {
        bool available() const override { return true; }
        bool start() override { return true; }
        // Returns kRate samples, all zero.
        std::vector<float> stop() override { return std::vector<float>(kRate); }
    };
    Bridge& bridge = game.host().bridge();
    // The bridge is rebuilt in the same place with the fake microphone, so references to it,
    // `bridge` included, name the new object. Nothing may use it between the two calls.
    std::destroy_at(&bridge);
    std::construct_at(&bridge, true, std::make_unique<SilentMicrophone>());

    game.enter("liner");
    // The waits add up: closed at 0.9 seconds after entering, open at 1.1, closed again at 2.1.
    for (const auto& [seconds, recording] : {std::pair{0.9, false}, {0.2, true}, {1.0, false}}) {
        game.wait(seconds);
        EXPECT_EQ(bridge.isRecording(), recording);
    }
    game.enter("liner");
    game.wait(1.2);
    // Required first, because a microphone that had not opened would pass the check after leaving
    // without proving anything.
    ASSERT_TRUE(bridge.isRecording());
    game.leave();
    EXPECT_FALSE(bridge.isRecording());
}

class VoyageOnAWeakDevice : public Voyage {
protected:
    VoyageOnAWeakDevice() : Voyage({.lowDevice = true}) {}
};

TEST_F(VoyageOnAWeakDevice, TheShipLiesStillButTheRopesFollowTheirLoops) {
    pullLever();
    game.wait(3);
    EXPECT_THAT(ship().point(), Near(465, -180, 1e-6));
    EXPECT_TRUE(sprites("bg/sea/spray").empty());
    // The same points as on a normal device at sea, although the ship itself does not rock.
    expectLoopsAt({236, 351}, {326, 481});
}

}  // namespace
}  // namespace daytrip::liner
