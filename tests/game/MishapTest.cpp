// Kills and damaged saves. DAYTRIP_SOAK makes them more and DAYTRIP_SEED makes them different.

#include <gmock/gmock.h>

#include <thread>

#include "ScratchFolder.h"
#include "game/Census.h"
#include "game/Process.h"
#include "host/Kit.h"
#include "host/bridge/ErrorHandler.h"
#include "host/store/Store.h"

namespace daytrip {
namespace {

using ::testing::IsEmpty;

// Rounds at a soak factor of 1. The two damage tests take half of kDamagedSaves each, so 10 and 10
// of the 20.
constexpr int kKills = 10;
constexpr int kDamagedSaves = 20;

// The doubled braces are format escapes for single ones: floor 1 and x -300 give the place, then
// {"nowIndex": 1, "nowBgPoint": [-300, 0]}.
std::string enterCommand(const Stop& stop, int x) {
    return fmt::format(R"(enter {} {{"nowIndex": {}, "nowBgPoint": [{}, 0]}})", stop.place,
                       stop.floor, x);
}

/// Visits every scene, so that all have their records, and plays a little in each.
std::set<std::int64_t> playEverywhere(const ScratchFolder& saves) {
    Driver game({.store = saves.path()});
    for (const Stop& stop : allStops()) {
        game.enter(stop.place, {.nowIndex = stop.floor});
        game.monkey(5);
    }
    // The roles are read while the game still runs; it ends on return, before a caller opens the
    // same folder again.
    return savedRoles(game.host().store());
}

/// Puts a role on the stairs, or into the cable car and sends that off, where the place has them.
bool beginJourney(DriveProcess& game, Random& random) {
    // Every id below comes from this one snapshot, taken before anything is dropped.
    const Value tree = game.ask("tree");
    const auto anyOf = [&](std::string_view key, std::string_view wanted) {
        std::vector<int> ids;
        for (const Value& node : tree["nodes"].list()) {
            if (node[key].text() == wanted) {
                ids.push_back(node["id"].integer());
            }
        }
        // 0 stands for no match, which the callers test for, and then no random number is drawn.
        return ids.empty() ? 0 : ids[random.next() % ids.size()];
    };
    const auto does = [&game](const std::string& line) { return game.ask(line)["ok"].flag(); };
    const int role = anyOf("category", "child");
    // Stairs win over a cable car where a place has both.
    if (const int stairs = anyOf("type", "S_stair")) {
        return does(fmt::format("drop {} {} 120 100", role, stairs));
    }
    const int car = anyOf("type", "S_cable_car");
    // Each step runs only if the one before it succeeded, so the button is left alone when the
    // drop is refused.
    return car != 0 && does(fmt::format("drop {} {} 210 120", role, car)) &&
           does(fmt::format("tap {}", anyOf("type", "S_cable_car_btn")));
}

TEST(Kill, AtAnyMomentLeavesEveryRoleAndItemExactlyOnce) {
    const ScratchFolder saves;
    const std::set<std::int64_t> roles = playEverywhere(saves);
    const std::vector<Stop> stops = allStops();
    Random random(soakSeed());
    int journeys = 0;
    for (int round = 0; round < kKills * soakFactor() && !HasFailure(); ++round) {
        // Takes the stops in turn, starting over after the last.
        const Stop& stop = stops[round % stops.size()];
        {
            // The victim lives only in this block, so that it is gone before the game below opens
            // the same folder.
            DriveProcess victim(saves.path(), random.integer(1, 1'000'000));
            victim.ask(enterCommand(stop, -random.integer(0, 6500)));
            // Of ten rounds, 0, 3, 6 and 9 never try a journey; the other six do, and count only
            // if it began.
            const bool travels = round % 3 != 0 && beginJourney(victim, random);
            journeys += travels ? 1 : 0;
            // No answer is looked at here, unlike with the lines asked above, and the random sleep
            // that follows sets when the block ends: within 30 ms after a journey began, else
            // within 200 ms.
            victim.tell("monkey 1000");
            const int longest = travels ? 30'000 : 200'000;
            std::this_thread::sleep_for(std::chrono::microseconds(random.integer(0, longest)));
        }
        Driver game({.store = saves.path()});
        game.enter(stop.place, {.nowIndex = stop.floor});
        EXPECT_THAT(faultsOfPlace(game), IsEmpty());
        EXPECT_EQ(savedRoles(game.host().store()), roles);
        EXPECT_EQ(game.host().errorHandler().count(), 0);
    }
    // Without this the test could pass with no journey ever interrupted.
    EXPECT_GT(journeys, 0);
    std::cout << journeys << " of the kills came after a journey had begun\n";
    EXPECT_FALSE(saves.has("save.db.damaged-1"));
    EXPECT_FALSE(saves.has("crash-reports.txt"));
}

TEST(Kill, UndoesAtMostTheLastSecond) {
    const ScratchFolder saves;
    const Stop stop = allStops().front();
    {
        DriveProcess victim(saves.path(), 1);
        victim.ask(enterCommand(stop, 0));
        victim.ask("wait 0.1");
        victim.ask(R"(add {"node": "D_toy", "params": {"name": "marked"}})");
        // The toy gets a full second of play after it was added, so it must be there again below.
        victim.ask("wait 1");
    }
    Driver game({.store = saves.path()});
    game.enter(stop.place);
    EXPECT_NE(MivoTool::mainLayer().named("marked"), nullptr);
}

// Each test gets its own sound save, played once in the constructor. Rounds spoil only copies of
// it, so damage never adds up from one round to the next.
class Damage : public ::testing::Test {
protected:
    Damage() { playEverywhere(sound); }

    /// Opens a copy of the sound save that `spoil` has been at, and plays in one scene.
    void playSpoilt(int round, const std::function<void(const ScratchFolder&)>& spoil,
                    const std::function<void(Driver&)>& check) {
        const Stop stop = stops[round % stops.size()];
        const ScratchFolder copy;
        copy.write("save.db", sound.read("save.db"));
        spoil(copy);
        // Optional, so that the game can be built inside the try and still be used after it.
        std::optional<Driver> game;
        try {
            game.emplace(Driver::Options{.store = copy.path(), .seed = random.next()});
        } catch (const Error& refusal) {
            // The one refusal accepted, since damage may reach what tells the save's version. Any
            // other message fails the test, and a refused round skips the check and the play.
            EXPECT_THAT(refusal.what(), ::testing::HasSubstr("newer version"));
            return;
        }
        game->enter(stop.place, {.nowIndex = stop.floor});
        // Checked before the monkey plays, so that what is compared is the loaded save and not
        // what play made of it.
        check(*game);
        game->monkey(2);
        EXPECT_EQ(game->host().errorHandler().count(), 0) << "round " << round;
    }

    /// Gives some keys of some records of the place a value of the wrong type or range.
    void spoilValues(const ScratchFolder& folder) {
        const Value wrong[] = {-1,
                               0,
                               3,
                               99,
                               2.5,
                               -1e9,
                               1e14,
                               "text",
                               "",
                               true,
                               Value::List(),
                               Point{1e6, -1e6},
                               Value::List{"a", 7, Value::List{99}},
                               Value{{"a", 1}}};
        Store store(folder.path());
        for (const auto& record : store.records()) {
            // A copy, as the edits below change the record's own table while this one is walked.
            // Only keys already there get new values, about one in six.
            const Params before = record->params;
            for (const auto& [key, value] : before.table()) {
                if (random.integer(1, 6) == 1) {
                    store.edit(record).params.set(key, wrong[random.next() % std::size(wrong)]);
                }
            }
        }
        // Writes the edits out before the game opens the folder.
        store.flush();
    }

    ScratchFolder sound;
    std::vector<Stop> stops = allStops();
    Random random{static_cast<std::uint64_t>(soakSeed())};
};

TEST_F(Damage, ToBytesNeverCrashesTheGame) {
    const auto spoil = [this](const ScratchFolder& folder) {
        std::string bytes = folder.read("save.db");
        for (int hits = random.integer(1, 30); hits > 0; --hits) {
            // A byte may be hit twice or get the value it had, so fewer bytes than hits may
            // change. The save must not be empty, as its size is the divisor.
            bytes[random.next() % bytes.size()] = static_cast<char>(random.next());
        }
        // About one save in ten also loses its second half, with any hits there.
        folder.write("save.db",
                     random.integer(1, 10) == 1 ? bytes.substr(0, bytes.size() / 2) : bytes);
    };
    for (int round = 0; round < kDamagedSaves / 2 * soakFactor() && !HasFailure(); ++round) {
        // Nothing is checked about roles or items here: random bytes may cost some. What counts is
        // that the game opens or refuses properly, plays on and reports no error.
        playSpoilt(round, spoil, [](Driver&) {});
    }
}

TEST_F(Damage, ToValuesCostsNoRoleAndNoItem) {
    // The temporary store closes at the end of this line, before any round copies the save.
    const std::set<std::int64_t> roles = savedRoles(Store(sound.path()));
    const auto check = [&roles](Driver& game) {
        EXPECT_THAT(faultsOfPlace(game), IsEmpty());
        EXPECT_EQ(savedRoles(game.host().store()), roles);
    };
    for (int round = 0; round < kDamagedSaves / 2 * soakFactor() && !HasFailure(); ++round) {
        playSpoilt(
            round, [this](const ScratchFolder& folder) { spoilValues(folder); }, check);
    }
}

}  // namespace
}  // namespace daytrip
