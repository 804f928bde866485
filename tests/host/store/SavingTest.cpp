#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "host/shell/Pack.h"
#include "host/store/ST.h"
#include "host/store/Store.h"
#include "support/YardTest.h"

namespace daytrip {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

void execute(const ScratchFolder& folder, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open((folder / "save.db").c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
}

void saveOneValue(const ScratchFolder& folder, int value) {
    Store store(folder.path());
    store.setValue(Store::Area::Packs, "KEY", value);
    store.flush();
}

Value savedValue(const ScratchFolder& folder) {
    return Store(folder.path()).value(Store::Area::Packs, "KEY");
}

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
            store.file(
                std::make_shared<Record>(Record{.node = fmt::format("D_thing{}_", number),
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

TEST(SaveFile, ATooLargeOneIsSetAsideOnceAndWhatFitsTheCapIsKept) {
    const ScratchFolder folder;
    constexpr int kRecords = 300;
    const std::string filling(SaveFile::kLargestFile / (kRecords - 100), 'f');
    {
        Store store(folder.path());
        for (int number = 1; number <= kRecords; ++number) {
            store.file(std::make_shared<Record>(
                Record{.node = fmt::format("D_thing{}_", number), .params = {{"f", filling}}}));
        }
        store.flush();
    }
    const std::string bytes = folder.read("save.db");
    ASSERT_GT(bytes.size(), SaveFile::kLargestFile);

    for (int opening = 0; opening < 2; ++opening) {
        const auto records = Store(folder.path()).records();
        ASSERT_THAT(records.size(),
                    ::testing::AllOf(::testing::Gt(kRecords / 4), ::testing::Lt(kRecords / 2)));
        EXPECT_EQ(records.front()->node, "D_thing1_");
        EXPECT_LE(std::filesystem::file_size(folder / "save.db"), SaveFile::kLargestFile);
    }
    EXPECT_EQ(folder.read("save.db.damaged-1"), bytes);
    EXPECT_FALSE(folder.has("save.db.damaged-2"));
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
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{1000, roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        ::testing::internal::CaptureStderr();
        setrlimit(RLIMIT_FSIZE, &full);
        store.flush();
        store.flush();
        setrlimit(RLIMIT_FSIZE, &roomy);
        const std::string console = ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(console, HasSubstr("cannot be saved"));
        EXPECT_EQ(std::ranges::count(console, '\n'), 1);
        EXPECT_EQ(store.transactions(), 0);
        store.flush();
    }
    EXPECT_EQ(savedValue(folder), Value(5));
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

}  // namespace
}  // namespace daytrip
