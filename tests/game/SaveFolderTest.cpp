// Whatever lies in the save folder: in place of the drawing board's picture, or of the save.

#include <gmock/gmock.h>
#include <png.h>
#include <sqlite3.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include "ScratchFolder.h"
#include "engine/render/Bitmap.h"
#include "game/Process.h"
#include "host/Kit.h"

namespace daytrip {
namespace {

/// More than the park ever needs, and far less than a picture or a save read whole takes.
constexpr std::size_t kCeiling = std::size_t{512} << 20;
/// What a refused picture or save may add to entering the park and opening the board.
constexpr std::size_t kMoreMemory = std::size_t{32} << 20;
// Slack on top of twice the usual time, so that a short usual run does not make the limit too
// tight: a usual 0.8 seconds allows 2.1.
constexpr double kMoreSeconds = 0.5;
// Relative to the save folder. The tests join it to the folder's path both to place the file and
// to find its name in the log.
constexpr std::string_view kPicture = "photos/drawBoard/1.png";

/// A black PNG, written row by row so that this test never holds it whole. Answers whether it
/// was written.
bool writeBlackPng(const std::string& path, int width, int height) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    // One row of zeros, which is black in 8-bit grey, serves for every line of the picture. At a
    // width of 16000 that is 16,000 bytes, where the whole picture would take 256,000,000.
    const std::vector<png_byte> row(static_cast<std::size_t>(width));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A plain local that changes after setjmp has no certain value once libpng jumps back, so this
    // one is volatile. It turns true only after the last write.
    volatile bool written = false;
    // Where libpng goes when it fails.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_compression_level(png, 1);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // Rows of zeros gain nothing from a filter, so no time goes into choosing one.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        written = true;
    }
    // Reached after success and failure alike. It also takes the null pointers left when one of
    // the structs could not be made.
    png_destroy_write_struct(&png, &info);
    // The file is closed first, whatever `written` says. The result of the close counts too, as
    // buffered bytes may fail to reach the disk only then.
    return std::fclose(file) == 0 && written;
}

// What one run of enterThePark saw. The defaults of `errors` and `easelShowsAPicture` are failing
// answers, so that a step which was skipped, or an easel whose picture was not found, cannot pass
// for a good one.
struct Entry {
    bool entered = false;
    int errors = -1;
    bool easelShowsAPicture = true;
    std::vector<Color> sheet;  ///< A few points of the board's sheet, as the screen shows them.
    std::size_t peakMemory = 0;
    double seconds = 0;
    std::vector<std::string> log;
};

// A file that cannot be opened gives no lines, just as an empty one does.
std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The first node of the type, under the parent if one is given. The result refers into `tree`, so
// a tree made on the spot must be used up within the same statement. Throws if nothing matches,
// which ends the test.
const Value& nodeOf(const Value& tree, std::string_view type, const Value& parent = {}) {
    for (const Value& node : tree["nodes"].list()) {
        if (node["type"].text() == type && (parent.isNull() || node["parent"] == parent)) {
            return node;
        }
    }
    throw Error(fmt::format("there is no {}", type));
}

/// Enters the park under the ceiling, looks at the easel, and opens the drawing board; then does it
/// again.
Entry enterThePark(const ScratchFolder& saves) {
    // A folder apart from the saves, so that the log never lies among the files under test.
    // Declared before the process, it also outlives it.
    const ScratchFolder logs;
    DriveProcess game(saves.path(), 1, kCeiling, logs / "log");
    Entry entry;
    entry.entered = game.ask("enter park")["ok"].flag();
    // Read at once so that a run that ends early still carries its log. A full run replaces it at
    // the end.
    entry.log = linesOf(logs / "log");
    if (!entry.entered) {
        return entry;
    }
    game.ask("wait 1");
    const Value tree = game.ask("tree");
    const Value& easel = nodeOf(tree, "S_drawBorad");
    for (const Value& node : tree["nodes"].list()) {
        if (node["parent"] == easel["id"] && node["image"].text().ends_with("colorBoard.png")) {
            entry.easelShowsAPicture = node["visible"].flag();
        }
    }
    game.ask(fmt::format("tap {}", easel["id"].integer()));
    game.ask("wait 0.5");
    entry.errors = game.ask("stats")["errors"].integer();
    // Memory and time are read before the ceiling is lifted and the screen is drawn, so that the
    // cost of the screenshot does not count against the limits.
    entry.peakMemory = game.peakMemory();
    entry.seconds = game.processorSeconds();

    const Value board = game.ask("tree");
    // The inner search finds the board, the outer one the canvas directly under it, so that a
    // canvas elsewhere in the tree is not taken.
    const Value& sheet = nodeOf(board, "Canvas", nodeOf(board, "Draw")["id"]);
    game.liftCeiling();
    EXPECT_TRUE(game.ask("shot " + saves / "shot.png")["ok"].flag());
    const std::optional<Bitmap> screen = Bitmap::fromPng(saves.read("shot.png"));
    const Value::List& box = sheet["box"].list();
    for (const double across : {0.1, 0.5, 0.9}) {
        for (const double up : {0.1, 0.5, 0.9}) {
            // Nine points at 10, 50 and 90 percent of the box, which keeps clear of its edges. A
            // box at 100, 50 of size 800 x 600 gives x = 180 and y = 110 for the first.
            const int x = static_cast<int>(box[0].number() + across * box[2].number());
            const int y = static_cast<int>(box[1].number() + up * box[3].number());
            // The box counts upwards from the bottom and the bitmap downwards from the top: on a
            // screen 720 high, y = 110 is row 609. A screenshot that cannot be read counts as
            // black, which fails the check for white.
            entry.sheet.push_back(screen ? screen->at(x, screen->height() - 1 - y).color()
                                         : kBlack);
        }
    }
    // A second visit, which reads the picture again.
    game.ask("leave");
    game.ask("enter park");
    game.ask("wait 1");
    game.ask(fmt::format("tap {}", nodeOf(game.ask("tree"), "S_drawBorad")["id"].integer()));
    game.ask("wait 0.5");
    // Covers both visits. The tests expect exactly one line for a refused file, so a second visit
    // must not report it again.
    entry.log = linesOf(logs / "log");
    return entry;
}

TEST(PhotoFolder, WhateverLiesThereTheParkOpensAsEverWithAWhiteBoard) {
    // An empty folder gives the measure for all cases. It is checked with ASSERT, as comparing
    // with a bad run would prove nothing.
    const ScratchFolder clean;
    const Entry usual = enterThePark(clean);
    ASSERT_TRUE(usual.entered);
    ASSERT_EQ(usual.errors, 0);
    ASSERT_FALSE(usual.easelShowsAPicture);
    ASSERT_THAT(usual.sheet, ::testing::Each(kWhite));
    ASSERT_THAT(usual.log, ::testing::IsEmpty());

    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"a sparse file of 4 GiB",
         [](const std::string& path) {
             // Creates the empty file, as resize_file needs one that exists. The size set next
             // takes hardly any disk space and reads as zeros.
             std::ofstream{path};
             std::filesystem::resize_file(path, std::uintmax_t{4} << 30);
         }},
        {"a PNG of 16000 x 16000",
         [](const std::string& path) { ASSERT_TRUE(writeBlackPng(path, 16000, 16000)); }},
        {"a PNG of 8000 x 4000",
         [](const std::string& path) { ASSERT_TRUE(writeBlackPng(path, 8000, 4000)); }},
        {"a damaged PNG",
         [](const std::string& path) {
             // Half the bytes start like a PNG and then break off, so the damage shows only once
             // reading has begun.
             std::string png = Bitmap(64, 64).toPng();
             png.resize(png.size() / 2);
             std::ofstream(path, std::ios::binary) << png;
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const ScratchFolder saves;
        std::filesystem::create_directories(std::filesystem::path(saves / kPicture).parent_path());
        make(saves / kPicture);
        const Entry entry = enterThePark(saves);
        // Goes on to the next case instead of ending the test, so that one failure does not hide
        // the others.
        if (!entry.entered) {
            ADD_FAILURE() << "the park did not open";
            continue;
        }
        EXPECT_EQ(entry.errors, 0);
        EXPECT_FALSE(entry.easelShowsAPicture);
        EXPECT_EQ(entry.sheet, usual.sheet);
        // At four bytes a pixel, 8000 x 4000 would take 128,000,000 bytes: within the ceiling, but
        // far beyond the 32 MiB allowed here. So this check catches what the ceiling lets through.
        EXPECT_LE(entry.peakMemory, usual.peakMemory + kMoreMemory);
        EXPECT_LE(entry.seconds, usual.seconds * 2 + kMoreSeconds);
        EXPECT_THAT(entry.log, ::testing::ElementsAre(::testing::HasSubstr(saves / kPicture)));
    }
}

// Opens and closes a connection of its own, so that the test holds no lock when the file is next
// copied or given to a process.
void execute(const std::string& database, const std::string& sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(database.c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(connection);
}

/// How many records there are of the origin.
int recordsOf(const std::string& database, const std::string& origin) {
    sqlite3* connection = nullptr;
    sqlite3_open(database.c_str(), &connection);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(connection, "SELECT count(*) FROM records WHERE origin = ?", -1, &count,
                       nullptr);
    sqlite3_bind_text(count, 1, origin.c_str(), -1, SQLITE_TRANSIENT);
    // A count always yields a row, even for no records, so -1 means that the query failed and
    // cannot be taken for the 0 that the test expects.
    const int records = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    sqlite3_close(connection);
    return records;
}

/// The origin of a loose thing of a layout that has a record, or an empty text.
std::string originOfALooseThing(const std::string& database) {
    sqlite3* connection = nullptr;
    sqlite3_open(database.c_str(), &connection);
    sqlite3_stmt* thing = nullptr;
    // Without a holder the thing lies in nothing else, and the order by id picks the same one each
    // time for the same save.
    sqlite3_prepare_v2(
        connection,
        "SELECT origin FROM records WHERE substr(node, 1, 2) = 'D_' AND origin <> '' "
        "AND holder = '' ORDER BY id LIMIT 1",
        -1, &thing, nullptr);
    std::string origin;
    if (sqlite3_step(thing) == SQLITE_ROW) {
        // Copied before the statement is finalized, as the text belongs to SQLite and goes with
        // it.
        origin = reinterpret_cast<const char*>(sqlite3_column_text(thing, 0));
    }
    sqlite3_finalize(thing);
    sqlite3_close(connection);
    return origin;
}

/// The ids of the records, and the values of the settings by key.
std::pair<std::set<std::int64_t>, std::map<std::string, std::string>> contentsOf(
    const std::string& database) {
    std::pair<std::set<std::int64_t>, std::map<std::string, std::string>> contents;
    sqlite3* connection = nullptr;
    sqlite3_open(database.c_str(), &connection);
    sqlite3_stmt* records = nullptr;
    sqlite3_prepare_v2(connection, "SELECT id FROM records", -1, &records, nullptr);
    while (sqlite3_step(records) == SQLITE_ROW) {
        contents.first.insert(sqlite3_column_int64(records, 0));
    }
    sqlite3_finalize(records);
    sqlite3_stmt* values = nullptr;
    sqlite3_prepare_v2(connection, "SELECT key, value FROM settings", -1, &values, nullptr);
    while (sqlite3_step(values) == SQLITE_ROW) {
        contents.second[reinterpret_cast<const char*>(sqlite3_column_text(values, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(values, 1));
    }
    sqlite3_finalize(values);
    sqlite3_close(connection);
    return contents;
}

TEST(SaveFolder, ASaveBeyondItsCapsIsSetAsideAndWhatCanBeReadOfItIsKept) {
    // A save that the game has made, with values of the test's on either side of the long one.
    const ScratchFolder made;
    {
        // The end of the block kills the process and waits for it, so the save is no longer in use
        // when the test edits it.
        DriveProcess game(made.path(), 1);
        ASSERT_TRUE(game.ask("enter park")["ok"].flag());
        game.ask("leave");
    }
    execute(made / "save.db", R"(INSERT INTO settings VALUES ('packs', 'A', '"before"'),
                                                         ('packs', 'Z', '"after"'))");
    // A thing of the park's layout that went into a bin, which leaves no record.
    const std::string binned = originOfALooseThing(made / "save.db");
    // With an empty origin, the DELETE below would remove the records that have none.
    ASSERT_FALSE(binned.empty());
    execute(made / "save.db", fmt::format("DELETE FROM records WHERE origin = '{}'", binned));
    // Taken after the edits, so it holds A and Z but not the binned thing.
    const auto [records, values] = contentsOf(made / "save.db");
    ASSERT_THAT(records, ::testing::Not(::testing::IsEmpty()));
    // Each run gets its own copy, since the game writes to its save.
    const auto copyOfTheSave = [&made](const ScratchFolder& saves) {
        saves.write("save.db", made.read("save.db"));
    };
    const ScratchFolder sound;
    copyOfTheSave(sound);
    const Entry usual = enterThePark(sound);
    ASSERT_TRUE(usual.entered);
    ASSERT_EQ(usual.errors, 0);
    ASSERT_THAT(usual.log, ::testing::IsEmpty());
    // Shows that a sound save does not bring the binned thing back either. Without this, the same
    // check on a spoilt save would say nothing about the repair.
    ASSERT_EQ(recordsOf(sound / "save.db", binned), 0);

    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"a value of 6 MiB",
         [](const std::string& path) {
             // SQL's printf repeats the letter 6 << 20 times, so the value has 6,291,456 letters
             // and two quotes while the statement stays short.
             execute(path, R"(INSERT INTO settings VALUES ('packs', 'M',
                                                           printf('"%.*c"', 6 << 20, 'x')))");
         }},
        {"a sparse file of 4 GiB",
         [](const std::string& path) {
             // The save's own bytes stay at the front, followed by a tail of zeros.
             std::filesystem::resize_file(path, std::uintmax_t{4} << 30);
         }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        const ScratchFolder saves;
        copyOfTheSave(saves);
        spoil(saves / "save.db");
        // Noted before the game runs, to tell later that the file was set aside at its full size.
        const std::uintmax_t spoilt = std::filesystem::file_size(saves / "save.db");
        const Entry entry = enterThePark(saves);
        if (!entry.entered) {
            ADD_FAILURE() << "the park did not open";
            continue;
        }
        EXPECT_EQ(entry.errors, 0);
        EXPECT_LE(entry.peakMemory, usual.peakMemory + kMoreMemory);
        EXPECT_LE(entry.seconds, usual.seconds * 2 + kMoreSeconds);
        EXPECT_THAT(entry.log, ::testing::ElementsAre(::testing::HasSubstr(
                                   "It is kept as " + saves / "save.db.damaged-1")));
        std::error_code missing;
        // With an error code, a missing file gives the largest value instead of throwing, so it
        // fails as a plain mismatch and the checks below still run.
        EXPECT_EQ(std::filesystem::file_size(saves / "save.db.damaged-1", missing), spoilt);

        const auto [recordsNow, valuesNow] = contentsOf(saves / "save.db");
        // A superset, as the visits may add records of their own, but none of the old ones may be
        // lost.
        EXPECT_THAT(recordsNow, ::testing::IsSupersetOf(records));
        EXPECT_EQ(recordsOf(saves / "save.db", binned), 0);
        EXPECT_EQ(valuesNow.at("A"), R"("before")");
        EXPECT_EQ(valuesNow.at("Z"), R"("after")");
        EXPECT_FALSE(valuesNow.contains("M"));
    }
}

}  // namespace
}  // namespace daytrip
