/*
 * Plays the characters on an empty beach: what they hold, wear, carry and sit on, how they move,
 * and whether all of it outlives a restart. Things are given by dropping them on a role and taken
 * away by dragging them off, as a player would. Nodes are found again after a restart by the id of
 * their record, which a test notes down beforehand. The last test replaces the script with random
 * play and compares the whole arrangement before and after.
 */
#include <set>

#include "engine/files/Files.h"
#include "host/item/Seat.h"
#include "host/item/Wearable.h"
#include "host/role/Cast.h"
#include "support/PlayTest.h"
#include "support/TestPlace.h"

namespace daytrip {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Bears the name of a real place but brings no layout, so that no furniture catches what the tests
// let fall.
constexpr TestPlace kBareBeach{.name = "seaside"};

class Roles : public PlayTest {
protected:
    Roles() : PlayTest("seaside", {}, {.packs = {packOf<kBareBeach>()}}) {}

    /// Drops a thing on a role, or a role on a seat, and lets everything come to rest.
    void dropOn(Movable& node, Item& target, Point local) {
        game.drop(node, target, local);
        game.wait(1.5);
    }
    // Returns the thing whether or not the role accepted it, so the caller has to check who owns
    // it.
    Movable& give(Role& role, std::string_view type, int tag, Point local) {
        Movable& thing = game.add(type, {{"tag", tag}});
        dropOn(thing, role, local);
        return thing;
    }
    /// Takes a node from whatever holds it, and lets it fall from above everybody's reach.
    void takeAway(Movable& node) {
        const Point finger = game.press(node);
        // Moves 250 towards the middle, which keeps the finger on the screen: from x 500 to 750,
        // from 800 to 550.
        const Point away{finger.x + (finger.x < 640 ? 250 : -250), 690};
        game.move(away);
        game.up(away);
        game.wait(1.5);
    }
    template <class T = Movable>
    T& again(std::int64_t id) {
        Movable* node = byRecord(id);
        // The result is a reference and can't be null, so a lost record has to end the test here.
        if (!node) {
            throw Error("a record was lost");
        }
        return dynamic_cast<T&>(*node);
    }
    // The id belongs to the saved record, so it still finds the thing when the node has been built
    // anew. Read it before the restart.
    static std::int64_t idOf(const Movable& node) { return node._myInfo->id; }
    static bool onFloor(const Movable& node) {
        return node.getParent() == &MivoTool::rootNode() && node.isVisible() && !node._ignoreTouch;
    }
};

TEST_F(Roles, EveryPlaceHasRolesAndEveryCharacterAndLookHasItsPictures) {
    std::set<std::string> categories;
    for (const char* place :
         {"liner", "park", "parkadven", "parkcomplex", "parkwater", "seaside", "skiresort"}) {
        const Value::List rows = game.host().cast().startingRoles(place);
        EXPECT_GE(rows.size(), 3U) << place;
        for (const Value& row : rows) {
            Role& role = *MivoTool::loadUI(row, MivoTool::rootNode()).as<Role>();
            categories.insert(role._categoryName);
            // Special roles have no outfit, and the others must come with one.
            EXPECT_EQ(role.getClothesNode() == nullptr, role._isSpecialRole);
        }
    }
    EXPECT_THAT(categories, ::testing::UnorderedElementsAre("baby", "child", "adult", "zx",
                                                            "zxFather", "zxMother"));

    // A missing picture fails the test as it ends.
    Role& model = game.role("child");
    const Value kinds = Value::parse(game.host().files().read("catalogue/wearables.json").value());
    for (const auto& [type, kind] : kinds.table()) {
        for (const Value& look : kind["looks"].list()) {
            Movable& thing = MivoTool::loadDynamic(type, look, MivoTool::rootNode());
            model.wear(*thing.as<Wearable>(), true);
            EXPECT_EQ(thing.owner(), &model) << type;
        }
    }
}

TEST_F(Roles, HoldOneThingInEachHandAndStillDoAfterARestart) {
    Role& child = game.role("child");
    Movable& first = give(child, "D_cup", 1, {85, 50});
    Movable& second = give(child, "D_cup", 2, {85, 50});
    EXPECT_EQ(child.socket(Role::RightHand)._placeNode.get(), &first);
    EXPECT_EQ(child.socket(Role::LeftHand)._placeNode.get(), &second);
    // The right hand is filled first, then the left. With both full, the third cup is refused.
    EXPECT_NE(give(child, "D_cup", 3, {85, 50}).owner(), &child);

    // Moves the child while both hands are full, so the cups must come along before their places
    // are noted.
    takeAway(child);
    const auto ids = std::array{idOf(child), idOf(first), idOf(second)};
    const Point held = footIn(first, child);
    restart();
    Role& back = again<Role>(ids[0]);
    EXPECT_EQ(again(ids[1]).getParent(), &back.socket(Role::RightHand));
    EXPECT_EQ(again(ids[2]).getParent(), &back.socket(Role::LeftHand));
    EXPECT_THAT(footIn(again(ids[1]), back), Near(held.x, held.y, 1));

    takeAway(again(ids[1]));
    EXPECT_FALSE(back.socket(Role::RightHand)._placeNode);
    // Lets go of what is in the hands, here the second cup, but the outfit must stay on.
    back.roleNodeFall();
    game.wait(1.5);
    EXPECT_TRUE(onFloor(again(ids[2])));
    EXPECT_EQ(back.getClothesNode()->owner(), &back);
}

TEST_F(Roles, ANewOutfitGoesOnAndTheOldOneFallsBesideThem) {
    Role& child = game.role("child");
    const auto ids = std::array{idOf(child), idOf(*child.getClothesNode())};
    Movable& uniform = give(child, "D_clothes", 247, {50, 40});
    EXPECT_EQ(child.getClothesNode(), &uniform);
    EXPECT_THAT(game.played(), Contains(sfx::kDress.number));
    EXPECT_TRUE(onFloor(again(ids[1])));
    // The old outfit has to land well to the side, or it would lie hidden behind the role.
    EXPECT_GT(std::abs(again(ids[1]).worldx() - child.worldx()), 60);

    restart();
    EXPECT_THAT(sprites("clothes/247_worn", &again(ids[0])), SizeIs(1));
    // A worn outfit hides its own picture, and the role shows the worn one in its place. The item
    // stays as the record of what is worn.
    EXPECT_FALSE(again<Role>(ids[0]).getClothesNode()->isVisible());
    EXPECT_TRUE(onFloor(again(ids[1])));
    EXPECT_EQ(again(ids[1])._status, Wearable::Off);
}

TEST_F(Roles, AnAnimalOnlyCarriesAnOutfit) {
    Role& bunny = game.role("zx");
    Movable& dress = give(bunny, "D_clothes", 2, {60, 40});
    EXPECT_EQ(bunny.getClothesNode(), nullptr);
    // With no way to wear it, the animal takes the dress in its hand like any other thing.
    EXPECT_EQ(bunny.socket(Role::RightHand)._placeNode.get(), &dress);
}

TEST_F(Roles, WearOneThingInEachSlotAndTuckTheirEarsUnderAHat) {
    Role& bunny = game.role("zx");
    Movable& cap = give(bunny, "D_hat", 2, {50, 150});
    Movable& glasses = give(bunny, "D_glasses", 33, {50, 110});
    Movable& ring = give(bunny, "D_swimmingring", 1, {50, 30});
    Movable& hat = give(bunny, "D_hat", 47, {50, 150});
    // The second hat needs the slot of the first, so the first falls. The glasses have a slot of
    // their own and stay, although both hang from the same head socket.
    EXPECT_TRUE(onFloor(cap));

    const auto ids = std::array{idOf(bunny), idOf(hat), idOf(glasses), idOf(ring)};
    restart();
    Role& back = again<Role>(ids[0]);
    EXPECT_THAT(back.socket(Role::OnHead).items(),
                ::testing::UnorderedElementsAre(&again(ids[1]), &again(ids[2])));
    EXPECT_EQ(again(ids[3]).getParent(), &back);
    // The ring is a direct child of the role and lies around it, yet must not keep a finger from
    // taking hold of the role.
    EXPECT_TRUE(game.grabPoint(back));
    Sprite& ears = *sprites("/top", &back).at(0);
    EXPECT_FALSE(ears.isVisible());

    takeAway(again(ids[1]));
    // Taking off the hat is enough to bring the ears back; the glasses are still on.
    EXPECT_TRUE(ears.isVisible());
    takeAway(again(ids[3]));
    EXPECT_EQ(again(ids[3]).imagePath(), "wear/swimmingring/1.png");
}

TEST_F(Roles, OnlyAGrownUpCarriesABaby) {
    Role& baby = game.role("baby");
    Role& child = game.role("child");
    dropOn(baby, child, {85, 40});
    EXPECT_NE(baby.owner(), &child);

    Role& adult = game.role("adult");
    dropOn(baby, adult, {90, 70});
    const auto ids = std::array{idOf(adult), idOf(baby)};
    restart();
    Role& carried = again<Role>(ids[1]);
    EXPECT_EQ(carried.owner(), &again(ids[0]));
    EXPECT_EQ(carried._status, Role::Sitting);
    // The baby's own outfit must be drawn once after the restart, neither lost nor doubled.
    EXPECT_THAT(sprites("_worn", &carried), SizeIs(1));

    takeAway(carried);
    EXPECT_TRUE(carried.isStanding());
    // The adult has to notice that the baby was taken, or would go on counting as carrying one.
    EXPECT_FALSE(again(ids[0]).carriesRole());
}

TEST_F(Roles, RideEverySeatAndAreStillOnItAfterARestart) {
    const std::map<std::string, Role::Status> postures{
        {"D_chair", Role::Sitting},      {"D_tyre", Role::Sitting},
        {"D_motorcycle", Role::Sitting}, {"D_kayak", Role::Sitting},
        {"D_sleigh", Role::Sitting},     {"D_aerocraft1", Role::Standing},
        {"D_surfboard", Role::Standing}, {"D_skidouble_plate", Role::Standing},
        {"D_snowboard", Role::Standing}};
    for (const auto& [type, posture] : postures) {
        SCOPED_TRACE(type);
        Movable& seat = game.add(type, {});
        Role& rider = game.role("child");
        dropOn(rider, seat, {seat.cw() / 2, 20});
        const auto ids = std::array{idOf(seat), idOf(rider)};
        // The place within the seat is noted before the restart, and the role must return to it
        // within a tenth of a unit.
        const Point place = rider.point();
        restart();

        Role& back = again<Role>(ids[1]);
        ASSERT_EQ(back.owner(), &again(ids[0]));
        EXPECT_EQ(back._status, posture);
        EXPECT_THAT(back.point(), Near(place.x, place.y, 0.1));
        takeAway(back);
        EXPECT_TRUE(back.isStanding());
        // The seat must give up its rider too, or the place would stay taken.
        EXPECT_EQ(again<Seat>(ids[0]).getRoleNum(), 0);
        again(ids[0]).remove();
    }
}

TEST_F(Roles, AChairTakesOneSitterAndFoldsOnlyWhenEmpty) {
    Movable& chair = game.add("D_chair", {});
    Role& child = game.role("child");
    // The chair starts open, so this tap folds it, and a folded chair takes nobody.
    game.tap(chair);
    game.wait(1);
    EXPECT_EQ(chair.imagePath(), "seaside/dynamic/chair1/1.png");
    dropOn(child, chair, {40, 20});
    EXPECT_THAT(chair.heldRoles(), IsEmpty());

    takeAway(child);
    game.tap(chair);
    game.wait(1);
    dropOn(child, chair, {60, 20});
    // Has no effect while the child sits there: the chair must stay open.
    game.tap(chair);
    game.wait(1);
    EXPECT_EQ(chair._status, Seat::Open);
    // The one place is taken, so the adult is turned away and the child keeps it.
    dropOn(game.role("adult"), chair, {60, 20});
    EXPECT_THAT(chair.heldRoles(), ::testing::ElementsAre(&child));
}

TEST_F(Roles, AReactionGivesWayToTheDanceAgainAndLiftingEndsBoth) {
    Role& child = game.role("child");
    // The dance goes on until something ends it. The amazed look covers it for a moment, and 1.7
    // seconds later the dance must be back.
    child.play_dance(false);
    child.play_amazed();
    game.wait(0.2);
    EXPECT_THAT(sprites("eyes/wide", &child), SizeIs(1));
    game.wait(1.5);
    EXPECT_EQ(child.motion(), Motion::Disco);

    // As a slide leaves it.
    child.part(Role::LeftArm).rotate(60);
    child._breathAct.stop();
    child.stopAndLockEmoji();
    // Lifting has to undo all three: the arm returns to 0, breathing runs again and the lock on
    // reactions is lifted, which the shiver below proves.
    takeAway(child);
    EXPECT_EQ(child.motion(), Motion::Idle);
    EXPECT_EQ(child.part(Role::LeftArm).rotate(), 0);
    EXPECT_TRUE(child._breathAct.running());
    child.play_cold();
    EXPECT_EQ(child.motion(), Motion::Shiver);
}

TEST_F(Roles, OutfitsStackAndOnlyTheOneThatIsGivenGoesOn) {
    Movable& lower = game.add("D_clothes", {{"tag", 143}});
    Movable& upper = game.add("D_clothes", {{"tag", 144}});
    dropOn(upper, lower, {46, 10});
    EXPECT_EQ(upper.owner(), &lower);

    Role& child = game.role("child");
    dropOn(lower, child, {50, 40});
    EXPECT_EQ(child.getClothesNode(), &lower);
    // The child takes just the outfit it was given; the one lying on top must fall to the floor
    // instead of being lost or worn.
    EXPECT_TRUE(onFloor(upper));
}

TEST_F(Roles, RandomPlayLosesNothingAndRestartsAsItWasLeft) {
    for (const char* type : {"D_clothes", "D_clothes", "D_hat", "D_hat", "D_glasses", "D_cup",
                             "D_handbag", "D_swimmingring", "D_lifejacket", "D_chair", "D_mat"}) {
        game.add(type, {});
    }
    // For each record: who holds it, in which socket, and whether it is seen.
    const auto arrangement = [this] {
        // Keyed by record id, so two snapshots can be compared although the nodes in between were
        // rebuilt.
        std::map<std::int64_t, std::string> all;
        for (Node* node : game.nodes()) {
            if (auto* thing = node->as<Movable>()) {
                // Null when the thing is not in a socket of a role, and then the text has an empty
                // name there. A missing owner is written as 0.
                const auto* socket = thing->getParent()->as<RolePart>();
                all[idOf(*thing)] =
                    fmt::format("{} in {} {} shown {} status {}", thing->_myInfo->node,
                                thing->owner() ? thing->owner()->_myInfo->id : 0,
                                socket ? socket->_categoryName + std::to_string(socket->_dir) : "",
                                thing->isVisible(), thing->_status);
            }
        }
        return all;
    };
    const std::size_t count = arrangement().size();
    for (int round = 0; round < 15; ++round) {
        game.monkey(20);
        // Lets everything land first, because a thing caught while falling would not have its
        // final holder yet.
        game.wait(2);
        const auto before = arrangement();
        restart();
        // The count must stay that of the start, so play may neither lose a record nor add one.
        // The comparison after it then finds a change of holder, socket, visibility or status.
        ASSERT_THAT(before, SizeIs(count));
        ASSERT_EQ(arrangement(), before);
    }
}

}  // namespace
}  // namespace daytrip
