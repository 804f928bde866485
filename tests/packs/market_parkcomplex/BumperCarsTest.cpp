/*
 * Drives the bumper cars with a held finger and checks collisions, saved places, drivers and touch
 * cells. Places are compared in the arena's own coordinates, so scrolling the view does not
 * disturb them. A steering test calls steer(), lets time pass and then letGo(), which share the
 * finger's last point. Several tests rely on where the cars first stand: 600,350 then 800,150 then
 * 1100,320.
 */
#include "ParkComplexTest.h"
#include "host/item/BumperThing.h"
#include "host/store/Store.h"
#include "packs/market_parkcomplex/node/bumper/S_bumper_car.h"

namespace daytrip::parkcomplex {
namespace {

class BumperCars : public ParkComplexTest {
protected:
    Item& arena() { return item("S_bumper_car_area"); }
    // Tags count from 1 and items from 0, so car(3) is the item at index 2. This needs the cars to
    // be listed in the order of their tags.
    S_bumper_car& car(int tag) { return item<S_bumper_car>(tag - 1); }
    Point placeOf(const Node& node) { return arena().convertToNodeSpace(node.worldpoint()); }

    /// Takes a car and holds the finger on a point of the arena.
    void steer(int tag, Point goal) {
        // The arena must be in view before any point is converted, because scrolling changes where
        // its points lie in the world.
        game.look(arena());
        game.down(car(tag).convertToWorldSpace({135, 40}));
        _finger = arena().convertToWorldSpace(goal);
        game.move(_finger);
    }
    void letGo() { game.up(_finger); }

    // Cars come first and obstacles after them, so index 1 is the second car, and lists taken at
    // different visits can be compared entry by entry.
    std::vector<Point> places() {
        std::vector<Point> all;
        for (const char* type : {"S_bumper_car", "D_bumper_thing"}) {
            for (const Item* thing : game.items(type)) {
                all.push_back(placeOf(*thing));
            }
        }
        return all;
    }

    Point _finger;
};

TEST_F(BumperCars, WallHoldsACarAndShakesTheScreen) {
    // The goal lies beyond the wall. The car reaches 125 up from its centre and must stay below
    // 510, so its centre may not pass 385.
    steer(1, {600, 700});
    const auto [left, right] = rangeOf(1, [] { return mainLayer().px(); });
    EXPECT_NEAR(left, -1, 0.01);
    EXPECT_NEAR(right, 1, 0.01);
    EXPECT_LT(placeOf(car(1)).y + 125, 510);
    letGo();
    // The shake has to die out and leave the layer exactly at rest, or the whole screen would stay
    // shifted.
    game.wait(6);
    EXPECT_THAT(mainLayer().point(), Near(0, 0, 1e-6));
}

TEST_F(BumperCars, TwoCarsMeetWithABurstAndStandStillOffScreen) {
    steer(1, {1100, 320});
    // The count is multiplied by 1.0 because rangeOf works on doubles. It takes the highest count,
    // so a burst that has faded by the end is still seen.
    EXPECT_GT(rangeOf(0.7, [this] { return 1.0 * particles("pengpengche").size(); }).second, 0);
    letGo();
    game.look(item("S_gate"));
    game.wait(0.1);
    const Point frozen = car(3).point();
    game.wait(1);
    // An exact comparison: a car out of view may not move at all, not even coast.
    EXPECT_EQ(car(3).point(), frozen);
    game.look(arena());
    game.wait(0.3);
    EXPECT_NE(car(3).point(), frozen);
}

TEST_F(BumperCars, FanSpinsAtATouchButNotOnceLifted) {
    auto& fan = item<BumperThing>("D_bumper_thing", 3);
    const Sprite& blades = *sprites("bumper/blades").at(0);
    game.drop(fan, arena(), {800, 380});
    steer(1, {800, 350});
    game.wait(1);
    letGo();
    EXPECT_NE(blades.rotate(), 0);

    takeAway(fan);
    game.wait(3);
    const Point resting = fan.point();
    // The car drives through where the fan stood. A fan that has been lifted out must no longer
    // take part in collisions.
    steer(1, {1000, 350});
    game.wait(2);
    EXPECT_EQ(fan.point(), resting);
}

TEST_F(BumperCars, AllIsFoundInPlaceVisitAfterVisit) {
    const auto driver = dropRole("child", car(3), {135, 80})._myInfo->id;
    steer(2, {900, 200});
    game.wait(8);
    letGo();
    // Everything must have come to rest, since the places read next are compared with those found
    // after the restarts.
    game.wait(25);
    const std::vector<Point> left = places();
    // Makes sure the second car really left its first place. Otherwise the comparison below would
    // pass even if nothing were saved.
    EXPECT_GT(PT::distance(left[1], {800, 150}), 20);
    // Two visits, because an error made in each saving and loading could stay within the tolerance
    // once but add up.
    for (int visit = 0; visit < 2; ++visit) {
        restart();
        game.look(arena());
        game.wait(0.5);
        const std::vector<Point> found = places();
        for (std::size_t i = 0; i < left.size(); ++i) {
            EXPECT_THAT(found.at(i), Near(left[i].x, left[i].y, 0.5));
        }
    }
    EXPECT_EQ(byRecord(driver)->owner(), &car(3));
}

TEST_F(BumperCars, FilesItsCarsAndObstaclesUnderItsStretchOfTouchCells) {
    const std::vector<int> stretch = touchCells(186, 233);
    for (int tag : {1, 2, 3}) {
        EXPECT_EQ(touchCellsOf(car(tag)), stretch) << tag;
    }
    for (Item* thing : game.items("D_bumper_thing")) {
        EXPECT_EQ(touchCellsOf(*thing), stretch);
        EXPECT_TRUE(thing->_ignoreUpdateTouchTab);
    }

    auto& fan = item<BumperThing>("D_bumper_thing", 3);
    // The arena also hands the fan its own list of cells. Lifting the fan out must clear the flag
    // that keeps its filing fixed, while a new obstacle dropped in must get it.
    EXPECT_EQ(fan._areaTable, stretch);
    game.look(arena());
    takeAway(fan);
    EXPECT_FALSE(fan._ignoreUpdateTouchTab);
    Movable& flag = dropNew("D_bumper_thing", 1, arena(), {800, 380});
    ASSERT_EQ(flag.owner(), &arena());
    EXPECT_EQ(touchCellsOf(flag), stretch);
    EXPECT_TRUE(flag._ignoreUpdateTouchTab);

    const std::int64_t id = flag._myInfo->id;
    restart();
    EXPECT_EQ(touchCellsOf(*byRecord(id)), stretch);
    EXPECT_TRUE(byRecord(id)->_ignoreUpdateTouchTab);
    EXPECT_EQ(touchCellsOf(car(2)), stretch);
}

TEST_F(BumperCars, CarWhoseSavedPlaceIsUselessStartsAtItsFirstPlace) {
    // Places are saved in the root node's coordinates, so the arena point has to be converted
    // before it goes into the record.
    const Point kept =
        MivoTool::rootNode().convertToNodeSpace(arena().convertToWorldSpace({780, 290}));
    // In the first case car 1 keeps its place, car 2 has one outside the arena, car 3 has text,
    // and the fourth entry has no car. The second list is too short for cars 2 and 3. The third
    // value is no list, so car 1 too falls back to its first place.
    const struct {
        Value saved;
        Point first;
    } cases[] = {
        {Value::List{kept, Point{100, 100}, "here", kept}, {780, 290}},
        {Value::List{kept}, {780, 290}},
        {7, {600, 350}},
    };
    for (const auto& [saved, first] : cases) {
        // The arena saves as it is left, so its record is spoilt afterwards.
        const SharedRecord record = arena()._myInfo;
        game.leave();
        game.host().store().edit(record).params.set("carPosTb", saved);
        reenter();
        ASSERT_EQ(game.items("S_bumper_car").size(), 3);
        EXPECT_THAT(placeOf(car(1)), Near(first.x, first.y, 0.01));
        EXPECT_THAT(placeOf(car(2)), Near(800, 150, 0.01));
        EXPECT_THAT(placeOf(car(3)), Near(1100, 320, 0.01));
    }
}

TEST_F(BumperCars, CarMarkedForDestructionGoesAndLeavesItsDriver) {
    const Ref<Role> driver = dropRole("child", car(3), {135, 80});
    // Set by hand, just before car 1 is sent to where car 3 stands. The marked car must be gone
    // before they meet, hence no burst, and its driver must outlive it without an owner.
    car(3)._body._hasDestroy = true;
    steer(1, {1100, 320});
    game.wait(2);
    EXPECT_EQ(game.items("S_bumper_car").size(), 2);
    EXPECT_TRUE(particles("pengpengche").empty());
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->owner(), nullptr);
}

TEST_F(BumperCars, RimAndPillarTurnDropsAside) {
    auto& flag = item<Movable>("D_bumper_thing");
    game.drop(flag, arena(), {1000, 70});
    // Only the height is corrected: an obstacle is moved up to 150 and a role to 115, while x
    // stays as dropped.
    EXPECT_THAT(footIn(flag, arena()), Near(1000, 150, 0.1));
    EXPECT_EQ(flag.owner(), &arena());

    const Role& role = dropRole("child", arena(), {1150, 70});
    EXPECT_THAT(footIn(role, arena()), Near(1150, 115, 0.1));

    Item& pillar = item("S_bumper_car_area_mask");
    // The coin is 34 wide, so a foot at -17 puts its right edge exactly on the pillar's left edge.
    EXPECT_THAT(footIn(dropNew("D_coin", 1, pillar, {20, 100}), pillar), Near(-17, 178.6, 0.1));
}

}  // namespace
}  // namespace daytrip::parkcomplex
