/*
 * Rides a cable car between three parks and checks who gets a seat, what travels along, and what
 * remains when a ride fails or is cut short. Roles board by being dropped on the car, and a tap on
 * a button starts the ride. A ride changes the running scene, so the tests note record ids
 * beforehand and look the objects up again by id. The saved records then tell in which place each
 * one is.
 */
#include "game/Census.h"
#include "host/shell/Pack.h"
#include "host/store/ST.h"
#include "host/store/Store.h"
#include "support/PlayTest.h"

namespace daytrip {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

// The value picks the button in item("S_cable_car_btn", park), so the order matters: ParkComplex
// is 1.
enum Park { AdventurePark, ParkComplex, WaterPark };

class Travel : public PlayTest {
protected:
    Travel() : PlayTest("parkwater", {.nowBgPoint = {-700, 0}}) {}

    Item& car() { return item("S_cable_car"); }
    static std::string sceneName() { return D::getRunningScene()->name; }

    // Drops a new role at x in the car's own coordinates and gives it a second to settle. The role
    // comes back whether or not it found a seat, so callers that care must look at its owner.
    Role& board(std::string_view category, double x) {
        Role& role = game.role(category);
        game.drop(role, car(), {x, 120});
        game.wait(1);
        return role;
    }

    // The wait outlasts the whole journey, so the new place is running on return, unless its load
    // failed.
    void rideTo(Park park) {
        game.tap(item("S_cable_car_btn", park));
        game.wait(6);
    }

    /// How many records in the whole save are in the running place, of these.
    int here(const std::vector<std::int64_t>& ids) {
        // Counts saved records, not objects on the stage, so it also works after a restart. The
        // same ids give another count once another place is running.
        return static_cast<int>(
            std::ranges::count_if(game.host().store().records(), [&ids](const auto& record) {
                return std::ranges::count(ids, record->id) > 0 &&
                       record->location == MivoTool::mainLayer().location();
            }));
    }
};

TEST_F(Travel, ADressedRoleWithACupRidesThroughAllThreeParks) {
    Role& child = game.role("child");
    Movable& hat = game.add("D_hat", {{"tag", 1}});
    Movable& cup = game.add("D_cup", {{"tag", 1}});
    game.drop(hat, child, {child.cw() / 2, child.ch() - 30});
    game.drop(cup, child, {10, 50});
    game.drop(child, car(), {210, 120});
    // Noted before the first ride, as the references above must not be used once their scene is
    // gone.
    const std::vector ids{child._myInfo->id, hat._myInfo->id, cup._myInfo->id};

    for (const auto& [park, name] : {std::pair{AdventurePark, "Parkadven"},
                                     {ParkComplex, "Parkcomplex"},
                                     {WaterPark, "Parkwater"}}) {
        rideTo(park);
        ASSERT_EQ(sceneName(), name);
        EXPECT_THAT(game.played(), Contains(26134005));
        EXPECT_EQ(here(ids), 3);
        ASSERT_EQ(car().heldRoles().size(), 1U);
        EXPECT_EQ(car().heldRoles()[0], byRecord(ids[0]));
        EXPECT_EQ(byRecord(ids[1])->owner(), byRecord(ids[0]));
        EXPECT_EQ(byRecord(ids[2])->owner(), byRecord(ids[0]));
        EXPECT_TRUE(game.grabPoint(*byRecord(ids[0])));
        EXPECT_THAT(faultsOfPlace(game), IsEmpty());
    }
    // The root lies at -860, which shows the park's point 1500 at 640, the middle of the screen
    // where the car arrives.
    EXPECT_EQ(MivoTool::rootNode().px(), 640 - 1500);
    game.restart();
    game.enter("parkadven");
    // The riders have moved on to the water park, so no copy of the child may be left here.
    EXPECT_EQ(byRecord(ids[0]), nullptr);
}

TEST_F(Travel, TheCarSeatsThreeButNoBabyAndNobodyThroughAShutDoor) {
    EXPECT_NE(board("baby", 210).owner(), &car());
    game.tap(item("S_cable_car_door"));
    EXPECT_NE(board("child", 210).owner(), &car());
    game.tap(item("S_cable_car_door"));
    // Four children for three seats, all dropped at the same spot, so the car itself must spread
    // them.
    for (int i = 0; i < 4; ++i) {
        board("child", 100);
    }
    restart();
    // A set, so that two riders on one seat would leave fewer than three values. The restart
    // before it makes the seats come from the save.
    std::set<double> seats;
    for (const Role* rider : car().heldRoles()) {
        seats.insert(rider->px());
    }
    EXPECT_EQ(seats, (std::set{98.3, 210.0, 315.0}));
}

TEST_F(Travel, RidersAreLiftedOutOnlyThroughAnOpenDoor) {
    Role& rider = board("child", 210);
    const auto pullAtFace = [this, &rider] {
        const Point face = rider.convertToWorldSpace({rider.cw() / 2, 130});
        game.down(face);
        // Read while the finger is still down, as letting go ends the drag.
        const bool lifted = rider.isDragged();
        game.up(face);
        game.wait(1);
        return lifted;
    };
    game.tap(item("S_cable_car_door"));
    game.wait(1);
    EXPECT_FALSE(pullAtFace());  // That touch opens the door again.
    EXPECT_TRUE(pullAtFace());
}

TEST_F(Travel, TheCarComesToTheMiddleRisesAndStaysThereAsTheParkSlidesAway) {
    Role& rider = board("child", 210);
    Item& button = item("S_cable_car_btn", ParkComplex);
    game.look(button);
    // Read after look, which may scroll the park and the car with it.
    const Point start = car().worldpoint();
    // Half the time that the distance to the middle takes at 300 a second: from x = 340 that is
    // 0.5 seconds.
    const double lead = std::abs(640 - start.x) / 300 / 2;
    // Where the root would lie with the car's starting point at 640. From a root at -700 and a car
    // at 340 that is -400, and the last check expects the park about 500 further left.
    const double parkX = MivoTool::rootNode().px() + 640 - start.x;
    game.tap(button);

    game.wait(lead + 1);
    EXPECT_THAT(car().worldpoint(), Near(640, start.y + 50, 5));
    EXPECT_FALSE(game.grabPoint(rider));
    game.wait(1);
    EXPECT_THAT(car().worldpoint(), Near(640, start.y + 50, 1));
    EXPECT_NEAR(MivoTool::rootNode().px(), parkX - 500, 40);
}

TEST_F(Travel, TheParkedFlowerCarHidesNoButton) {
    game.enter("parkcomplex");
    game.wait(1);
    const Rect parasol = sprites("flowercar/mask").at(0)->getBoundingBoxWorld();
    for (const Park park : {AdventurePark, WaterPark}) {
        const Rect button = item("S_cable_car_btn", park).getBoundingBoxWorld();
        // The button must begin above the parasol, and the next check keeps its top within the
        // view.
        EXPECT_GT(button.y, parasol.top());
        EXPECT_LT(button.top(), V::h());
    }
}

TEST_F(Travel, ThoseWhoFindNoSeatOnArrivalStandOnTheFloor) {
    game.enter("parkadven", {.nowBgPoint = {-1000, 0}});
    board("child", 100);
    board("child", 210);
    reenter();
    const std::vector ids{board("child", 100)._myInfo->id, board("adult", 210)._myInfo->id};
    rideTo(AdventurePark);
    // Two riders were already in this park's car and two more arrive. Three keep a seat, and the
    // adult, who boarded last, has to stand.
    EXPECT_EQ(car().heldRoles().size(), 3U);
    EXPECT_EQ(here(ids), 2);
    EXPECT_TRUE(byRecord(ids[1])->asRole()->isStanding());
}

TEST_F(Travel, AfterAFailedLoadTheRidersStayAndTouchesWorkAgain) {
    const std::int64_t id = board("child", 210)._myInfo->id;
    ASSERT_TRUE(kv::hotUpdate::loadModule("market_parkcomplex"));
    // A text in place of a row makes the layout useless, so the ride cannot build the place it
    // goes to.
    ST::setTable(layoutKey("parkcomplex"), Value::List{"no row"});
    rideTo(ParkComplex);
    expectedErrors = 1;
    ASSERT_EQ(sceneName(), "Parkwater");
    EXPECT_EQ(byRecord(id)->owner(), &car());
    EXPECT_TRUE(game.grabPoint(*byRecord(id)));
}

TEST_F(Travel, QuittingAtAnyMomentOfTheJourneyLeavesTheRidersTogether) {
    for (const double seconds : {1.0, 2.7, 2.85, 3.4}) {
        reenter();
        // Clears the car of riders from the round before, so that both new children find a seat.
        for (Role* earlier : car().heldRoles()) {
            game.drop(*earlier, MivoTool::rootNode(), {1100, 40});
        }
        const std::vector ids{board("child", 100)._myInfo->id, board("child", 315)._myInfo->id};
        game.tap(item("S_cable_car_btn", ParkComplex));
        game.wait(seconds);
        restart();
        const int stayed = here(ids);
        game.enter("parkcomplex");
        // Both riders stay or both have left: 1 would mean that they were parted. The sum below
        // also rules out a rider who is lost or saved in both places.
        EXPECT_NE(stayed, 1);
        EXPECT_EQ(stayed + here(ids), 2);
        EXPECT_THAT(faultsOfPlace(game), IsEmpty());
    }
}

TEST_F(Travel, TheOwnParksButtonDoesNothingAndTheGarlandSpins) {
    rideTo(WaterPark);
    EXPECT_THAT(game.played(), ::testing::Not(Contains(26134005)));
    game.enter("parkcomplex");
    game.tap(car(), Point{210, 30});
    EXPECT_TRUE(particles("huaduo", &car()).at(4)->isActive());
    game.wait(2.1);
    EXPECT_FALSE(particles("huaduo", &car()).at(4)->isActive());
}

TEST_F(Travel, TheAdventureParksStepsTakeWhatTheCarDoesNot) {
    game.enter("parkadven", {.nowBgPoint = {-1000, 0}});
    Item& stair = item("S_cable_car_stair");
    Movable& cup = game.add("D_cup", {{"tag", 1}});
    // Each pair is the height of the drop and the height where the cup's foot must rest: a drop at
    // 100 ends on 115, while one at 96 stays.
    for (const auto& [from, rest] : {std::pair{100, 115}, {96, 96}, {40, 50}, {5, 18}}) {
        game.drop(cup, stair, {120, from});
        EXPECT_THAT(footIn(cup, stair), Near(120, rest, 1e-6));
    }
}

}  // namespace
}  // namespace daytrip
