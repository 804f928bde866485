#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <ranges>

#include "engine/files/Files.h"
#include "host/shell/Pack.h"
#include "host/store/ST.h"
#include "host/store/Store.h"
#include "support/TestPlace.h"
#include "support/YardTest.h"

namespace daytrip {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

constexpr const char* kColumns = "id, scene, floor, node, origin, holder, sequence, params";

void execute(const ScratchFolder& folder, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open((folder / "save.db").c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
}

/// The rows that the query answers, each as its columns joined by '|'; or the error.
std::vector<std::string> query(const ScratchFolder& folder, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open((folder / "save.db").c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    std::vector<std::string> rows;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        rows.push_back(std::string("error: ") + sqlite3_errmsg(database));
    }
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        std::string& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const unsigned char* text = sqlite3_column_text(statement, column);
            row += (column > 0 ? "|" : "") +
                   std::string(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return rows;
}

void saveOneValue(const ScratchFolder& folder, int value) {
    Store store(folder.path());
    store.setValue(Store::Area::Packs, "KEY", value);
    store.flush();
}

Value savedValue(const ScratchFolder& folder) {
    return Store(folder.path()).value(Store::Area::Packs, "KEY");
}

/// A save of two records of one origin, of which record 2, filed earlier, loses to record 1.
void saveRivals(const ScratchFolder& folder) {
    Store store(folder.path());
    const SharedRecord kept(Record{.node = "D_cup", .origin = "901-1/3.1"});
    store.file(kept);
    store.file(SharedRecord(Record{.node = "D_cup", .origin = "901-1/3.1"}));
    store.file(kept);
    store.flush();
}

/// The id that a new record gets at the next start.
std::int64_t nextId(const ScratchFolder& folder) {
    Store store(folder.path());
    const SharedRecord fresh(Record{.node = "D_ball"});
    store.file(fresh);
    return fresh->id;
}

/// While it lasts, no file grows beyond a few hundred bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_roomy);
        const rlimit full{1000, _roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_roomy); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _roomy{};
};

TEST(SaveFile, ADamagedOneIsSetAsideAndNeverOverwritten) {
    const ScratchFolder folder;
    for (const char* aside : {"save.db.damaged-1", "save.db.damaged-2"}) {
        folder.write("save.db", std::string(5000, 'x') + aside);
        saveOneValue(folder, 3);
        EXPECT_EQ(savedValue(folder), Value(3));
        EXPECT_EQ(folder.read(aside), std::string(5000, 'x') + aside);
    }
}

TEST(SaveFile, RecordsOnEitherSideOfARuinedPageSurvive) {
    const ScratchFolder folder;
    {
        Store store(folder.path());
        for (int number = 1; number <= 300; ++number) {
            store.file(SharedRecord(Record{.node = fmt::format("D_thing{}_", number),
                                           .params = {{"filling", std::string(100, 'f')}}}));
        }
        store.flush();
    }
    constexpr std::size_t kPage = 4096;
    std::string bytes = folder.read("save.db");
    bytes.replace(bytes.find("D_thing150_") / kPage * kPage, kPage, kPage, 'x');
    folder.write("save.db", bytes);

    for (int opening = 0; opening < 2; ++opening) {
        const auto records = Store(folder.path()).records();
        ASSERT_THAT(records.size(), ::testing::AllOf(::testing::Gt(260), ::testing::Lt(300)));
        EXPECT_EQ(records.front()->node, "D_thing1_");
        EXPECT_EQ(records.back()->node, "D_thing300_");
    }
    EXPECT_EQ(folder.read("save.db.damaged-1"), bytes);
    EXPECT_FALSE(folder.has("save.db.damaged-2"));
}

TEST(SaveFile, TheIdOfARecordSetAsideIsNotGivenAgain) {
    const ScratchFolder folder;
    saveRivals(folder);
    {
        const Store store(folder.path());
        ASSERT_EQ(store.records().size(), 1U);
        EXPECT_EQ(store.records().front()->id, 1);
    }
    const std::vector<std::string> aside = query(folder, "SELECT * FROM set_aside");
    ASSERT_EQ(aside.size(), 1U);
    EXPECT_EQ(nextId(folder), 3);
    // A file made anew from a damaged one keeps what was set aside.
    execute(folder, "PRAGMA user_version = 0");
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_EQ(nextId(folder), 3);
    }
    EXPECT_TRUE(folder.has("save.db.damaged-1"));
    EXPECT_EQ(query(folder, "SELECT * FROM set_aside"), aside);
}

TEST(SaveFile, ATableOfAnotherShapeNamedSetAsideIsLeftAlone) {
    const ScratchFolder folder;
    saveRivals(folder);
    execute(folder, "CREATE TABLE set_aside (x); INSERT INTO set_aside VALUES ('mine')");
    saveOneValue(folder, 5);
    EXPECT_EQ(savedValue(folder), Value(5));
    EXPECT_THAT(query(folder, "SELECT * FROM set_aside"), ElementsAre("mine"));
    EXPECT_THAT(query(folder, "SELECT id FROM records"), ElementsAre("1"));
    EXPECT_THAT(query(folder, "SELECT id FROM set_aside_2"), ElementsAre("2"));
    EXPECT_EQ(nextId(folder), 3);
}

/// A save as long play leaves it: the liner's first floor, whose ice machine has dropped `cubes`
/// cubes into its tray, and then the seaside, first visited since, where a thing of its layout was
/// binned and a ball was made. Each cube is `padding` bytes longer than the game's own.
class PlayedSave {
public:
    static constexpr int kLayoutThings = 20;

    explicit PlayedSave(int cubes, std::size_t padding = 0) {
        {
            Store store(folder.path());
            fileLayout(store, 44);
            store.setValue(Store::Area::Host, "31-1/", true);
            store.flush();
        }
        fillTheTray(cubes, padding);
        // The seaside's, as the game files them: its layout, less row 7, which went into a bin.
        const std::string next = query(folder, "SELECT max(id) FROM records").at(0);
        execute(folder, fmt::format(R"(
            WITH RECURSIVE row(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM row WHERE n < {})
            INSERT INTO records SELECT {} + n, 31, 1, 'D_cup', '31-1/' || n, '', {} + n,
                json_object('position', json_array(100 * n, 40), 'tag', n % 4 + 1)
            FROM row WHERE n <> 7;
            INSERT INTO records VALUES ({} + 100, 31, 1, 'D_ball', '', '', {} + 100,
                                        '{{"position":[900,30]}}'))",
                                    kLayoutThings, next, next, next, next));
    }

    /// Every row as the file has it, oldest first, and of the liner only its layout.
    std::vector<std::string> rowsOfThePlaces() const {
        return query(folder, fmt::format("SELECT {} FROM records WHERE node <> 'D_ice_block' "
                                         "ORDER BY sequence",
                                         kColumns));
    }

    /// The ids of the cubes, oldest first.
    std::vector<std::int64_t> cubes() const {
        std::vector<std::int64_t> ids;
        for (const std::string& id :
             query(folder, "SELECT id FROM records WHERE node = 'D_ice_block' ORDER BY id")) {
            ids.push_back(std::stoll(id));
        }
        return ids;
    }

    const ScratchFolder folder;

private:
    static void fileLayout(Store& store, int scene) {
        store.setValue(Store::Area::Host, fmt::format("{}-1/", scene), true);
        for (int row = 1; row <= kLayoutThings; ++row) {
            store.file(SharedRecord(
                Record{.node = "D_cup",
                       .params = {{"position", Point{100.0 * row, 40}}, {"tag", row % 4 + 1}},
                       .location = {scene, 1},
                       .origin = fmt::format("{}-1/{}", scene, row)}));
        }
    }

    /// As the machine writes them: in its tray, which is child 2 of row 3.9, each filed as it is
    /// made, with a picture, a place in the tray and a depth by that place.
    void fillTheTray(int cubes, std::size_t padding) const {
        const std::string next = query(folder, "SELECT max(id), max(sequence) FROM records").at(0);
        const std::string id = next.substr(0, next.find('|'));
        const std::string sequence = next.substr(next.find('|') + 1);
        execute(folder,
                fmt::format(R"(
            WITH RECURSIVE cube(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM cube WHERE n < {})
            INSERT INTO records SELECT {} + n, 44, 1, 'D_ice_block', '', 'row:3.9.2', {} + n,
                json_object('imgName', 'liner/1/dynamic/ice/2.png',
                            'position', json_array(40 + n % 61, 25 + n % 16), 'z', 775 - n % 16)
                {}
            FROM cube)",
                            cubes, id, sequence,
                            padding > 0 ? fmt::format("|| printf('%.*c', {}, ' ')", padding) : ""));
    }
};

/// The row of each record, as `query` answers it.
std::vector<std::string> rowsOf(const std::vector<SharedRecord>& records) {
    std::vector<std::string> rows;
    for (const auto& record : records) {
        rows.push_back(fmt::format("{}|{}|{}|{}|{}|{}|{}|{}", record->id, record->location.sceneId,
                                   record->location.nowIndex, record->node, record->origin,
                                   record->holder, record->order, record->params.dump()));
    }
    return rows;
}

TEST(SaveFile, ATrayOfAHundredThousandCubesOpensWhole) {
    const PlayedSave save(100'000);
    ASSERT_GT(std::filesystem::file_size(save.folder / "save.db"), std::size_t{10} << 20);
    const std::vector<std::string> rows =
        query(save.folder,
              "SELECT id || '|' || scene || '|' || floor || '|' || node || '|' || origin || "
              "'|' || holder || '|' || sequence || '|' || params FROM records ORDER BY "
              "sequence");
    const Store store(save.folder.path());
    EXPECT_EQ(rowsOf(store.records()), rows);
    EXPECT_TRUE(store.value(Store::Area::Host, "31-1/").flag());
    EXPECT_TRUE(store.value(Store::Area::Host, "44-1/").flag());
    EXPECT_FALSE(save.folder.has("save.db.damaged-1"));
}

/// Whether two files hold the same bytes.
bool areAlike(const std::string& one, const std::string& other) {
    std::ifstream first(one, std::ios::binary);
    std::ifstream second(other, std::ios::binary);
    std::vector<char> firstPart(1 << 20);
    std::vector<char> secondPart(1 << 20);
    while (first && second) {
        first.read(firstPart.data(), std::ssize(firstPart));
        second.read(secondPart.data(), std::ssize(secondPart));
        if (first.gcount() != second.gcount() ||
            !std::equal(firstPart.begin(), firstPart.begin() + first.gcount(),
                        secondPart.begin())) {
            return false;
        }
    }
    return !first && !second;
}

// Of a file that is cut, each place keeps what it holds and the tray its newest cubes, and each
// place keeps its mark, so that what was binned stays so.
TEST(SaveFile, ATooLargeOneIsSetAsideOnceAndWhatFitsTheCapIsKept) {
    constexpr SaveFile::Limits kLimits{.largestFile = 8 << 20, .mostRead = 16 << 20};
    struct Case {
        const char* name;
        int cubes;
        std::size_t padding;
    };
    const Case cases[] = {
        {"larger than the file may be", 700, kLimits.largestFile / 600},
        {"costlier to read than it may be", 20'000, 0},
    };
    for (const auto& [name, count, padding] : cases) {
        SCOPED_TRACE(name);
        const PlayedSave save(count, padding);
        std::filesystem::copy_file(save.folder / "save.db", save.folder / "original");
        const std::vector<std::string> places = save.rowsOfThePlaces();
        const std::vector<std::int64_t> cubes = save.cubes();
        for (int opening = 0; opening < 2; ++opening) {
            {
                SaveFile file(save.folder.path(), kLimits);
                std::vector<std::string> marks;
                for (const auto& [key, value] : file.takeContents().values) {
                    if (key.first == "host" && value.flag()) {
                        marks.push_back(key.second);
                    }
                }
                EXPECT_THAT(marks, ElementsAre("31-1/", "44-1/"));
            }
            EXPECT_EQ(save.rowsOfThePlaces(), places);
            const std::vector<std::int64_t> kept = save.cubes();
            ASSERT_THAT(kept.size(),
                        ::testing::AllOf(::testing::Gt(count / 8), ::testing::Lt(count / 2)));
            EXPECT_TRUE(std::equal(kept.begin(), kept.end(), cubes.end() - std::ssize(kept)));
            EXPECT_LE(std::filesystem::file_size(save.folder / "save.db"), kLimits.largestFile);
        }
        EXPECT_TRUE(areAlike(save.folder / "save.db.damaged-1", save.folder / "original"));
        EXPECT_FALSE(save.folder.has("save.db.damaged-2"));
    }
}

TEST(SaveFile, ANewerOneIsRefusedAndLeftUntouched) {
    const ScratchFolder folder;
    saveOneValue(folder, 3);
    execute(folder, "PRAGMA user_version = 2");
    const std::string before = folder.read("save.db");
    EXPECT_THAT([&] { Store store(folder.path()); },
                ThrowsMessage<Error>(HasSubstr("newer version")));
    EXPECT_EQ(folder.read("save.db"), before);
}

TEST(SaveFile, AFolderInUseOrOfNoUseIsRefused) {
    const ScratchFolder folder;
    const Store first(folder.path());
    EXPECT_THAT([&] { Store second(folder.path()); },
                ThrowsMessage<Error>(HasSubstr("already running")));
    folder.write("file", "");
    EXPECT_THAT([&] { Store inFile(folder / "file/saves"); },
                ThrowsMessage<Error>(HasSubstr("cannot use the save folder")));
}

TEST(SaveFile, AFullDiskIsReportedOnceAndTriedAgain) {
    const ScratchFolder folder;
    {
        Store store(folder.path());
        store.setValue(Store::Area::Packs, "KEY", 5);
        ::testing::internal::CaptureStderr();
        {
            const FullDisk full;
            store.flush();
            store.flush();
        }
        const std::string console = ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(console, HasSubstr("cannot be saved"));
        EXPECT_EQ(std::ranges::count(console, '\n'), 1);
        EXPECT_EQ(store.transactions(), 0);
        store.flush();
    }
    EXPECT_EQ(savedValue(folder), Value(5));
}

TEST(SaveFile, ARecordIsSetAsideOnceTheDiskTakesIt) {
    const ScratchFolder folder;
    saveRivals(folder);
    // Open elsewhere, the save keeps its companion files, so that a full disk fails only writing.
    sqlite3* elsewhere = nullptr;
    sqlite3_open((folder / "save.db").c_str(), &elsewhere);
    sqlite3_exec(elsewhere, "SELECT count(*) FROM records", nullptr, nullptr, nullptr);
    std::optional<Store> store;
    ::testing::internal::CaptureStderr();
    {
        const FullDisk full;
        store.emplace(folder.path());
    }
    sqlite3_close(elsewhere);
    const std::string refused = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(refused, HasSubstr("cannot be saved"));
    EXPECT_EQ(std::ranges::count(refused, '\n'), 1);
    ASSERT_EQ(store->records().size(), 1U);
    EXPECT_THAT(query(folder, "SELECT id FROM records"), ElementsAre("1", "2"));

    ::testing::internal::CaptureStderr();
    store->flush();
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("kept aside in it: 2."));
    EXPECT_THAT(query(folder, "SELECT id FROM records"), ElementsAre("1"));
    EXPECT_THAT(query(folder, "SELECT id FROM set_aside"), ElementsAre("2"));
}

TEST(RivalRecords, TheHighestSequenceAsSavedWins) {
    constexpr std::int64_t kHuge = std::int64_t{1} << 50;
    // The sequences of records 1 and 2 of one origin, and the one that comes back.
    const std::tuple<std::int64_t, std::int64_t, std::int64_t> cases[] = {
        {-1, -5, 1}, {kHuge, kHuge / 2, 1}, {3, 3, 2}, {3, 4, 2}};
    for (const auto& [first, second, winner] : cases) {
        const ScratchFolder folder;
        saveOneValue(folder, 0);
        execute(folder,
                fmt::format("INSERT INTO records (id, origin, sequence) VALUES (1, 'o', {}), "
                            "(2, 'o', {})",
                            first, second));
        const auto records = Store(folder.path()).records();
        ASSERT_EQ(records.size(), 1U);
        EXPECT_EQ(records.front()->id, winner) << first << " against " << second;
    }
}

TEST(RivalRecords, WhatALoserHeldGoesToTheWinnerWhereItHoldsNothing) {
    const ScratchFolder folder;
    saveOneValue(folder, 0);
    // Record 3 loses to record 1, which wears a hat (socket 1) and nothing on its body (socket 0).
    execute(folder, R"(INSERT INTO records VALUES
        (1, 5, 1, 'RoleNode', 'cast/mia', '', 2, '{}'),
        (2, 5, 1, 'D_hat', '', 'id:1', 3, '{"socket": 1}'),
        (3, 6, 2, 'RoleNode', 'cast/mia', '', 1, '{}'),
        (4, 6, 2, 'D_hat', '', 'id:3', 4, '{"socket": 1}'),
        (5, 6, 2, 'D_clothes', '', 'id:3', 5, '{"socket": 0}'),
        (6, 6, 2, 'D_clothes', '', 'id:5', 6, '{}'))");
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_EQ(Store(folder.path()).records().size(), 5U);
        EXPECT_THAT(query(folder, "SELECT id, scene, floor, holder FROM records"),
                    ElementsAre("1|5|1|", "2|5|1|id:1", "4|6|2|id:3", "5|5|1|id:1", "6|5|1|id:5"));
    }
}

/// Whether a record can be written through what holds it, without the store.
template <class Held>
concept WritableAsHeld = requires(Held held) {
    held->params.set("tag", 2);
}
|| requires(Held held) {
    held->holder = "";
}
|| requires(Held held) {
    held->location = Location();
}
|| requires(Held held) {
    (*held).order = 1;
};

// What an item, a search or a load holds of a record only reads it: each write goes through the
// store, which marks it for the next save.
static_assert(WritableAsHeld<std::shared_ptr<Record>>);
static_assert(!WritableAsHeld<decltype(Item::_myInfo)>);
static_assert(!WritableAsHeld<decltype(std::declval<Store&>().findByOrigin(""))>);
static_assert(!WritableAsHeld<decltype(std::declval<Store&>().records())::value_type>);

// An answer of `Store::edit` written to after the save that took it is all that a write without
// a mark can be made through: the look that the play tests end with finds it, which a kill would
// lose, and a mark saves it.
TEST(MarkedWrites, OneThroughAnAnswerKeptPastASaveIsFound) {
    for (const bool marked : {false, true}) {
        const ScratchFolder folder;
        const SharedRecord cup(Record{.node = "D_cup"});
        {
            Store store(folder.path());
            store.file(cup);
            Record& answer = store.edit(cup);
            answer.params.set("tag", 2);
            EXPECT_THAT(store.unmarked(), IsEmpty());
            store.flush();
            answer.params.set("tag", 3);
            EXPECT_THAT(store.unmarked(), ElementsAre(cup));
            if (marked) {
                store.edit(cup);
                EXPECT_THAT(store.unmarked(), IsEmpty());
            }
            store.flush();
        }
        EXPECT_EQ(Store(folder.path()).records().at(0)->params["tag"], Value(marked ? 3 : 2));
    }
}

using Saving = YardTest;

TEST_F(Saving, WritesOnceASecondAtMostAndOnlyWhatHasChanged) {
    const Store& store = game.host().store();
    game.wait(2);
    const int before = store.transactions();
    game.wait(5);
    EXPECT_EQ(store.transactions(), before);
    game.press(cup());
    for (int step = 0; step < 180; ++step) {
        game.move({300 + step, 500});
        game.wait(kStepSeconds);
    }
    EXPECT_EQ(store.transactions(), before + 3);
}

TEST_F(Saving, OneBadValueCostsOnlyThatValue) {
    const char* damages[] = {
        "params = 'not json'",
        R"(params = '{"position": "here", "tag": [], "size": -4}')",
        R"(params = '{"position": [1e14, 5]}')",
        "holder = 'row:99'",
        "holder = 'id:' || id",
        "holder = NULL, sequence = 'x'",
    };
    game.tap(item("S_door"));
    for (const char* damage : damages) {
        game.leave();
        execute(saves, fmt::format("UPDATE records SET {} WHERE node = 'D_cup'", damage));
        restart();
        ASSERT_EQ(game.items("D_cup").size(), 1U) << damage;
        game.look(cup());
        EXPECT_TRUE(game.grabPoint(cup())) << damage;
        EXPECT_EQ(item("S_door")._status, 2);
        game.drop(cup(), item("S_table"), {200, 100});
    }
}

TEST_F(Saving, TheTwoAreasAreApartAndFirstRunValuesStay) {
    ST::setNumber("KEY", 0);
    ST::setCommon(true);
    ST::setNumber("KEY", 8);
    ST::setCommon(false);
    restart();
    seedNumber("KEY", 1);
    seedNumber("NEW", 1);
    EXPECT_EQ(ST::getNumber("KEY"), 0);
    EXPECT_EQ(ST::getNumber("NEW"), 1);
    EXPECT_EQ(ST::getNumber("NEVER"), std::nullopt);
}

/// Copies of a record, of the same origin, as a damaged or a hand-edited save may hold.
struct Rival {
    const char* name;
    bool elsewhere;      ///< In the other place, else in the original's.
    const char* holder;  ///< Their holder there.
    /// Added to the original's sequence, one for each copy.
    std::vector<int> later;
    /// The one that comes back: 0 the original, else that copy. On a tie the higher id wins.
    std::size_t winner;
    /// Each copy holds copies of what the original holds, in the same slots.
    bool filled = false;
};

std::string nameOf(const ::testing::TestParamInfo<Rival>& info) {
    return info.param.name;
}

void PrintTo(const Rival& rival, std::ostream* out) {
    *out << rival.name;
}

/// Copies a record as the rival says and starts the game on that save.
template <class Place>
class Doubled : public Place, public ::testing::WithParamInterface<Rival> {
protected:
    /// Expects, at every start, that only the winner comes back, in the first place or in `other`,
    /// and that the losers stay, untouched, aside in the file. What each of them held is then held
    /// by the winner, or, where the winner holds its own, stands on the floor in view; once.
    void expectOneComesBack(std::string origin, std::string_view other, int otherScene) {
        const Rival& rival = this->GetParam();
        Driver& game = this->game;
        const ScratchFolder& saves = this->saves;
        const std::string original = std::to_string(game.host().store().findByOrigin(origin)->id);
        game.leave();
        std::vector<std::string> rivals{original};
        for (const int later : rival.later) {
            execute(saves, fmt::format("INSERT INTO records (scene, floor, node, origin, holder, "
                                       "sequence, params) SELECT scene, floor, node, origin, '{}', "
                                       "sequence + {}, params FROM records WHERE id = {}",
                                       rival.holder, later, original));
            const std::string copy = query(saves, "SELECT max(id) FROM records").at(0);
            if (rival.filled) {
                execute(saves,
                        fmt::format("INSERT INTO records (scene, floor, node, origin, "
                                    "holder, sequence, params) SELECT scene, floor, node, '', "
                                    "'id:{}', sequence, params FROM records WHERE holder = "
                                    "'id:{}'",
                                    copy, original));
            }
            if (rival.elsewhere) {
                execute(saves,
                        fmt::format("UPDATE records SET scene = {1}, floor = 1 WHERE id = {0} "
                                    "OR holder = 'id:{0}'",
                                    copy, otherScene));
            }
            rivals.push_back(copy);
        }
        const std::string& winner = rivals.at(rival.winner);
        const bool winnerElsewhere = rival.elsewhere && rival.winner > 0;
        std::vector<std::string> losers;
        std::map<std::string, std::string> held;
        for (const std::string& id : rivals) {
            const bool elsewhere = rival.elsewhere && id != original;
            for (const std::string& thing :
                 query(saves, fmt::format("SELECT id FROM records WHERE holder = 'id:{}'", id))) {
                held[thing] =
                    id == winner || !rival.filled
                        ? fmt::format("{} on {}", winnerElsewhere ? "there" : "here", winner)
                        : fmt::format("{} on the floor", elsewhere ? "there" : "here");
            }
            if (id != winner) {
                losers.push_back(
                    query(saves, fmt::format("SELECT {} FROM records WHERE id = {}", kColumns, id))
                        .at(0));
            }
        }
        const std::vector<std::string> one{winner};
        const std::vector<std::string> none;
        for (int opening = 0; opening < 2; ++opening) {
            std::map<std::string, std::string> seen;
            this->restart();
            EXPECT_EQ(idsOf(origin), winnerElsewhere ? none : one);
            look(held, "here", seen);
            game.enter(other);
            game.wait(1);
            EXPECT_EQ(idsOf(origin), winnerElsewhere ? one : none);
            look(held, "there", seen);
            game.leave();
            EXPECT_EQ(seen, held);
            EXPECT_EQ(
                query(saves, fmt::format("SELECT id FROM records WHERE origin = '{}'", origin)),
                one);
            EXPECT_EQ(query(saves, fmt::format("SELECT {} FROM set_aside ORDER BY id", kColumns)),
                      losers);
        }
    }

private:
    std::vector<std::string> idsOf(const std::string& origin) const {
        std::vector<std::string> ids;
        for (Node* node : this->game.nodes()) {
            if (auto* movable = node->as<Movable>();
                movable && movable->_myInfo->origin == origin) {
                ids.push_back(std::to_string(movable->_myInfo->id));
            }
        }
        return ids;
    }

    /// Notes where each of these things is in the place: on which holder, or on the floor in view.
    void look(const std::map<std::string, std::string>& things, std::string_view place,
              std::map<std::string, std::string>& seen) {
        for (const auto& [id, expected] : things) {
            Movable* thing = this->byRecord(std::stoll(id));
            if (!thing) {
                continue;
            }
            std::string& where = seen[id];
            where += where.empty() ? "" : ", and ";
            if (const Item* holder = thing->owner()) {
                where += fmt::format("{} on {}", place, holder->_myInfo->id);
            } else {
                this->game.look(*thing);
                where += fmt::format("{} on the floor{}", place,
                                     this->game.grabPoint(*thing) ? "" : ", out of reach");
            }
        }
    }
};

using ADoubledLayoutThing = Doubled<YardTest>;

TEST_P(ADoubledLayoutThing, ComesBackOnceAndTheOtherIsSetAside) {
    expectOneComesBack(cup()._myInfo->origin, "attic", 902);
}

// The cup stands on the table, row 3; row 4 is the cupboard, and the attic has a holder in slot 7.
INSTANTIATE_TEST_SUITE_P(
    Rivals, ADoubledLayoutThing,
    ::testing::Values(Rival{"LaterOnTheFloorBeside", false, "", {1}, 1},
                      Rival{"EarlierInAnotherHolder", false, "row:4", {-1}, 0},
                      Rival{"EarlierInAnotherPlace", true, "slot:7", {-1}, 0},
                      Rival{"AsLateInAnotherPlace", true, "slot:7", {0}, 1},
                      Rival{"TwoOfWhichTheFirstIsTheLatest", false, "row:4", {2, 1}, 1}),
    nameOf);

// A plate with a fish on it, from the seaside.
constexpr const char* kPlate = R"([
{"node": "D_plate2", "params": {"position": [1400, 60], "imgName": "seaside/dynamic/plate.png",
 "tag": 4}, "child": [
  {"node": "D_foodRaw", "params": {"position": [69.3, 33.2], "tag": 88, "typeId": 3, "status": 2}}]}
])";
constexpr TestPlace kBeach{.name = "seaside", .layout = kPlate};
constexpr TestPlace kShed{.name = "shed", .sceneId = 903};

/// The seaside's cast, dressed, and a plate, on a bare floor, and a bare place beside it.
class Beach : public PlayTest {
protected:
    Beach() : PlayTest("seaside", {}, {.packs = {packOf<kBeach>(), packOf<kShed>()}}) {}
};

using ADoubledCastMember = Doubled<Beach>;

TEST_P(ADoubledCastMember, ComesBackOnceAndTheOtherIsSetAside) {
    expectOneComesBack(game.items("RoleNode").at(0)->_myInfo->origin, "shed", kShed.sceneId);
}

INSTANTIATE_TEST_SUITE_P(Rivals, ADoubledCastMember,
                         ::testing::Values(Rival{"LaterBeside", false, "", {1}, 1},
                                           Rival{"EarlierBeside", false, "", {-1}, 0},
                                           Rival{"EarlierInAnotherPlace", true, "", {-1}, 0},
                                           Rival{"AsLateInAnotherPlace", true, "", {0}, 1},
                                           Rival{"TwoAsLateBeside", false, "", {0, 0}, 2},
                                           Rival{"LaterAndDressedBeside", false, "", {1}, 1, true}),
                         nameOf);

using ADoubledLayoutContainer = Doubled<Beach>;

TEST_P(ADoubledLayoutContainer, ComesBackOnceAndTheOtherIsSetAside) {
    expectOneComesBack(item("D_plate2")._myInfo->origin, "shed", kShed.sceneId);
}

INSTANTIATE_TEST_SUITE_P(Rivals, ADoubledLayoutContainer,
                         ::testing::Values(Rival{"LaterBeside", false, "", {1}, 1},
                                           Rival{"EarlierInAnotherPlace", true, "", {-1}, 0},
                                           Rival{"AsLateInAnotherPlace", true, "", {0}, 1},
                                           Rival{"LaterAndFilledBeside", false, "", {1}, 1, true}),
                         nameOf);

}  // namespace
}  // namespace daytrip
