// What falls to the floor behind a loose thing stays where a child sees it and a finger gets it.

#include "game/Census.h"
#include "support/PlayTest.h"

namespace daytrip {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// What a child may drop on the chest; all are smaller than it.
constexpr std::string_view kSmallThings[] = {"D_cup", "D_crystalball", "D_coin", "D_glasses"};
/// More than any fall, and the hop out in front after it, takes.
constexpr double kLandingSeconds = 3;

Node& root() {
    return MivoTool::rootNode();
}

/// A place with the closed chest on its floor.
class ClosedChest : public PlayTest, public ::testing::WithParamInterface<std::string> {
protected:
    ClosedChest() : PlayTest(GetParam()) {}

    Movable& chest() const { return item<Movable>("D_carnival_cabinetbox"); }
};

TEST_P(ClosedChest, WhatIsDroppedOnItLandsInFrontOfItInSightAndReach) {
    ASSERT_EQ(chest()._status, 1);
    for (const std::string_view type : kSmallThings) {
        Movable& thing = game.add(type, {});
        game.drop(thing, chest(), chest().center());
        game.wait(kLandingSeconds);
        ASSERT_EQ(thing.getParent(), &MivoTool::mainLayer().getFloorNode(&thing)) << type;
        EXPECT_LT(footIn(thing, root()).y, footIn(chest(), root()).y) << type;
        game.look(thing);
        EXPECT_TRUE(game.grabPoint(thing)) << type;
        EXPECT_LT(shareCovered(game, thing).value_or(1), 0.25) << type;
        thing.remove();
    }
}

INSTANTIATE_TEST_SUITE_P(, ClosedChest,
                         ::testing::Values("parkadven", "parkcomplex", "seaside", "skiresort"));

class InTheAdventurePark : public PlayTest {
protected:
    InTheAdventurePark() : PlayTest("parkadven") {}
};

TEST_F(InTheAdventurePark, WhatShowsMoreThanAQuarterBehindTheChestStaysWhereItFell) {
    Movable& chest = item<Movable>("D_carnival_cabinetbox");
    Movable& cup = game.add("D_cup", {});
    game.drop(cup, chest, {chest.cw() / 2, chest.ch() * 0.9});
    game.wait(kLandingSeconds);
    EXPECT_GT(footIn(cup, root()).y, footIn(chest, root()).y);
    EXPECT_THAT(shareCovered(game, cup), ::testing::Optional(::testing::Lt(0.75)));
}

/// A painted chest that is no item, drawn in front of the floor: nothing can come out in front of
/// it, so that what lands behind it stays covered.
TEST_F(InTheAdventurePark, TheLandingWatchSeesWhatLandsCoveredAndOnlyThat) {
    const LandingWatch landings(game);
    Movable& cup = game.add("D_cup", {});
    Node& floor = MivoTool::mainLayer().getFloorNode(&cup);
    const Point spot = floor.convertToNodeSpace({V::w_2(), 120});
    game.drop(cup, floor, spot + Point{300, 0});
    game.wait(kLandingSeconds);
    EXPECT_THAT(landings.hidden(), IsEmpty());

    D::img("common/cabinetbox/1_1.png").to(floor, 1e6).anchor(0.5, 0).p(spot - Point{0, 30});
    game.drop(cup, floor, spot);
    game.wait(kLandingSeconds);
    EXPECT_THAT(landings.hidden(), Contains(HasSubstr("covered: D_cup")));
}

}  // namespace
}  // namespace daytrip
