// Roles let go together on one spot, in every place: each ends where a child sees it and its face.

#include "game/Census.h"
#include "support/PlayTest.h"

namespace daytrip {
namespace {

/// A crowd may leave each of its roles covered this much, and its face too, and no more.
constexpr double kAboutHalf = 0.5;
/// More than any fall, and the step aside after it, takes.
constexpr double kLandingSeconds = 3;

/// One let go, with where from the crowd's spot.
struct LetGo {
    /// A member of the cast, by name, who is in the place; else a category, of which a new role is
    /// made.
    std::string_view who;
    Point from;
};

struct Crowd {
    std::string_view name;
    Stop stop;
    /// The first of `roles` is let go in front of the leftmost fixed item of this type, else on its
    /// own spot; the crowd's spot is where it comes to rest.
    std::string_view at;
    Point fromAt;
    /// Let go one after another, each once the one before has come to rest.
    std::vector<LetGo> roles;
    /// Whether the first of `roles` only stands where it is, and is not let go.
    bool firstStands = false;
    /// Loose things that lie there first, let go from the spot in front of `at` before any role; a
    /// thing with `onAt` is set on that item instead.
    std::vector<LetGo> things = {};
    bool onAt = false;
    /// Whether the place is entered again before the faces are looked at once more.
    bool reenters = false;
};

void PrintTo(const Crowd& crowd, std::ostream* out) {
    *out << crowd.name;
}

class InACrowd : public PlayTest, public ::testing::WithParamInterface<Crowd> {
protected:
    InACrowd() : PlayTest(GetParam().stop.place, {.nowIndex = GetParam().stop.floor}) {}

    Role* castMember(std::string_view name) const {
        for (Item* role : game.items(Role::TAG)) {
            if (role->_myInfo->params["cast"].text() == name) {
                return role->as<Role>();
            }
        }
        return nullptr;
    }
    Item& leftmost(std::string_view type) const {
        std::vector<Item*> found = game.items(type);
        if (found.empty()) {
            throw Error(fmt::format("no {} here", type));
        }
        return **std::ranges::min_element(found, {}, &Node::worldx);
    }
    /// Whether the role's picture and its face each show more than about half.
    void expectShows(Role& role, std::string_view when) {
        const std::string name = role._myInfo->params["cast"].text();
        EXPECT_LE(shareCovered(game, role).value_or(1), kAboutHalf) << name << when;
        EXPECT_LE(shareCovered(game, role.socket(Role::OnHead)).value_or(1), kAboutHalf)
            << name << "'s face" << when;
    }
};

TEST_P(InACrowd, EveryRoleAndItsFaceShows) {
    const Crowd& crowd = GetParam();
    std::vector<Ref<Role>> roles;
    for (const LetGo& letGo : crowd.roles) {
        Role* role = castMember(letGo.who);
        roles.emplace_back(role ? *role : game.role(letGo.who));
    }
    Node& floor = MivoTool::mainLayer().getFloorNode(roles.front().get());
    Point spot = footIn(*roles.front(), floor);
    if (!crowd.at.empty()) {
        spot = footIn(leftmost(crowd.at), floor) + crowd.fromAt;
    }
    std::vector<Ref<Movable>> things;
    for (const LetGo& letGo : crowd.things) {
        Movable& thing = game.add(letGo.who, {});
        if (crowd.onAt) {
            Item& at = leftmost(crowd.at);
            game.drop(thing, at, Point{at.cw(), at.ch()} / 2 + letGo.from);
        } else {
            game.drop(thing, floor, footIn(leftmost(crowd.at), floor) + letGo.from);
        }
        game.wait(kLandingSeconds);
        things.emplace_back(thing);
    }
    for (std::size_t i = 0; i < roles.size(); ++i) {
        if (i > 0 || !crowd.firstStands) {
            game.drop(*roles[i], floor, spot + crowd.roles[i].from);
            game.wait(kLandingSeconds);
        }
        if (i == 0) {
            spot = footIn(*roles[0], floor);
        }
    }
    game.wait(2 * kLandingSeconds);
    for (const Ref<Role>& role : roles) {
        expectShows(*role, "");
    }
    // The bound of a landing's looks is a safety net that a crowd does not reach: the most seen
    // was 29,000, three in the ski resort.
    EXPECT_LT(MivoTool::rules().mostMeasured, WorldRules::kMostMeasures);
    // What lay there first is judged as any thing is: a child takes it for gone once mostly
    // covered.
    for (const Ref<Movable>& thing : things) {
        EXPECT_LT(shareCovered(game, *thing).value_or(1), kMostlyCovered) << thing->_myInfo->node;
    }
    if (crowd.reenters) {
        std::vector<std::int64_t> ids;
        for (const Ref<Role>& role : roles) {
            ids.push_back(role->_myInfo->id);
        }
        reenter();
        game.wait(kLandingSeconds);
        for (const std::int64_t id : ids) {
            Movable* role = byRecord(id);
            ASSERT_TRUE(role && role->asRole());
            expectShows(*role->asRole(), " after entering again");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , InACrowd,
    ::testing::Values(
        // Three let go one after another on one spot, and one let go where another stands at a
        // counter or machine, in every place.
        Crowd{
            .name = "ThreeOnTheBeach", .stop = {"seaside"}, .roles = {{"hana"}, {"nico"}, {"bao"}}},
        Crowd{.name = "TwoAtTheBeachDesk",
              .stop = {"seaside"},
              .at = "S_desk",
              .roles = {{"hana"}, {"nico"}}},
        Crowd{.name = "ThreeOnTheLinersLowerDeck",
              .stop = {"liner", 1},
              .roles = {{"omar"}, {"mia"}, {"theo"}}},
        Crowd{.name = "TwoAtTheDrinkMachine",
              .stop = {"liner", 1},
              .at = "S_drink_machine",
              .roles = {{"omar"}, {"theo"}}},
        Crowd{.name = "ThreeOnTheLinersUpperDeck",
              .stop = {"liner", 2},
              .roles = {{"omar"}, {"theo"}, {"mia"}}},
        Crowd{.name = "ThreeInTheAdventurePark",
              .stop = {"parkadven"},
              .roles = {{"marcus"}, {"poppy"}, {"kenji"}}},
        Crowd{.name = "TwoAtTheShopCounter",
              .stop = {"parkadven"},
              .at = "S_shop_desktop",
              .roles = {{"marcus"}, {"poppy"}}},
        Crowd{.name = "ThreeInTheParkComplex",
              .stop = {"parkcomplex"},
              .roles = {{"grandpa"}, {"nana"}, {"mei"}}},
        Crowd{.name = "TwoAtTheTicketWindow",
              .stop = {"parkcomplex"},
              .at = "S_ticket_window",
              .roles = {{"grandpa"}, {"mei"}}},
        Crowd{.name = "ThreeInTheWaterPark",
              .stop = {"parkwater"},
              .roles = {{"ravi"}, {"amara"}, {"elsie"}}},
        Crowd{.name = "TwoAtTheDrinksShop",
              .stop = {"parkwater"},
              .at = "S_drinksshop",
              .roles = {{"amara"}, {"ravi"}}},
        Crowd{.name = "ThreeInTheSkiResort",
              .stop = {"skiresort"},
              .roles = {{"freya"}, {"finn"}, {"sam"}}},
        Crowd{.name = "TwoAtTheSkiDesk",
              .stop = {"skiresort"},
              .at = "S_desk",
              .roles = {{"finn"}, {"freya"}}},
        // Four, the most that a crowd shows every face of.
        Crowd{.name = "FourOnTheBeach",
              .stop = {"seaside"},
              .roles = {{"hana"}, {"nico"}, {"bao"}, {"child"}}},
        Crowd{.name = "FourInTheAdventurePark",
              .stop = {"parkadven"},
              .roles = {{"marcus"}, {"poppy"}, {"kenji"}, {"child"}}},
        // As they were seen in play.
        Crowd{.name = "TwoOnTheTallWomanInTheWaterPark",
              .stop = {"parkwater"},
              .roles = {{"amara"}, {"ravi", {4, -3}}, {"elsie", {-6, 2}}},
              .firstStands = true},
        Crowd{.name = "TheGrandmaOnTheGirl", .stop = {"parkcomplex"}, .roles = {{"mei"}, {"nana"}}},
        Crowd{.name = "TheGirlOnTheWomanAtTheTicketMachine",
              .stop = {"liner", 1},
              .at = "S_ticket_machine",
              .roles = {{"rosa"}, {"mia"}}},
        Crowd{.name = "AGirlOnAnother",
              .stop = {"liner", 2},
              .roles = {{"mia"}, {"child", {30, 2}}},
              .firstStands = true},
        Crowd{.name = "TheBabyBehindTheFountainsFish",
              .stop = {"parkcomplex"},
              .at = "S_fountain",
              .fromAt = {0, 105},
              .roles = {{"lulu"}},
              .things = {{"D_clothes", {0, 20}}, {"D_hat", {-40, 17}}, {"D_hat", {40, 17}}},
              .reenters = true},
        // Where an item sets the roles down, in its pool, on its platform or in a hand, or holds
        // the thing that a role lands in front of.
        Crowd{.name = "TwoAtTheDjUnit",
              .stop = {"liner", 2},
              .at = "S_dj_unit",
              .roles = {{"rosa"}, {"theo"}}},
        Crowd{.name = "ThreeInTheMermaidPark",
              .stop = {"park"},
              .roles = {{"ingrid"}, {"zuri"}, {"pip"}}},
        Crowd{.name = "TwoAtTheRadio",
              .stop = {"park"},
              .at = "S_radio",
              .roles = {{"ingrid"}, {"zuri"}}},
        Crowd{.name = "TheBoyBehindTheChairWithACup",
              .stop = {"skiresort"},
              .at = "S_chair",
              .fromAt = {0, 10},
              .roles = {{"sam"}},
              .things = {{"D_cup"}},
              .onAt = true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace daytrip
