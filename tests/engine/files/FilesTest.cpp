/*
 * Checks Files against real files in a ScratchFolder that each test makes for itself. Lookups go
 * through search paths and a small ZIP archive held in kZip, and reads by full path are held to
 * regular files of a limited size. Tests of what is reported capture stderr before the first read,
 * since a path is reported once for each Files object. The last test covers writing, where a
 * failure must leave the folder as it was.
 */
#include "engine/files/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "ScratchFolder.h"
#include "engine/base/Error.h"

namespace daytrip {
namespace {
using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// "a/b.txt" holding "hello", as another ZIP program stores it.
constexpr std::string_view kZip =
    "PK\3\4\24\0\0\0\0\0\0\0\41\0\206\246\20\66\5\0\0\0\5\0\0\0\7\0\0\0a/b.txthelloPK\1\2\24"
    "\3\24\0\0\0\0\0\0\0\41\0\206\246\20\66\5\0\0\0\5\0\0\0\7\0\0\0\0\0\0\0\0\0\0\0\200\1\0"
    "\0\0\0a/b.txtPK\5\6\0\0\0\0\1\0\1\0\65\0\0\0\52\0\0\0\0\0"sv;

TEST(Files, LooksThroughSearchPathsAndArchivesInOrder) {
    const ScratchFolder root;
    root.write("src/both.txt", "first");
    root.write("res/both.txt", "second");
    root.write("res/a/c.txt", "");
    root.write("res/box.bin", kZip);
    Files files(root.path());
    // The folder "nowhere/" does not exist, and adding it must not disturb the search.
    for (const char* folder : {"nowhere/", "src/", "res/"}) {
        files.addSearchPath(folder);
    }
    files.loadArchive("res/box.bin");

    // Both folders hold this name; src/ was added first, so its copy wins.
    EXPECT_EQ(files.read("both.txt"), "first");
    // A full path goes straight to its file, past the search order.
    EXPECT_EQ(files.read(root / "res/both.txt"), "second");
    EXPECT_EQ(files.read("a/b.txt"), "hello");
    EXPECT_EQ(files.read("a/c.txt"), "");
    // One name comes from the archive and the other from res/, merged and sorted by name.
    EXPECT_THAT(files.list("a"), ElementsAre("b.txt", "c.txt"));
    EXPECT_TRUE(files.exists("a/b.txt"));
    EXPECT_FALSE(files.exists("a/d.txt"));
    // Asking exists() about an absent file does not record it as missing.
    EXPECT_TRUE(files.missing().empty());
    EXPECT_EQ(files.read("a"), std::nullopt);
    // The file is there, but a relative path that climbs with ".." is refused.
    EXPECT_EQ(files.read("res/../src/both.txt"), std::nullopt);
}

TEST(Files, RefusesMissingAndDamagedArchives) {
    const ScratchFolder root;
    std::string altered(kZip);
    // The content becomes "jello", which no longer matches the checksum stored in the archive.
    altered[altered.find("hello")] = 'j';
    root.write("altered.bin", altered);
    // The entry takes 42 bytes (30 of header, 7 of name, 5 of content), so 60 bytes end inside the
    // directory that follows it.
    root.write("cut.bin", kZip.substr(0, 60));
    root.write("empty.bin", "");
    Files files(root.path());

    EXPECT_THAT([&] { files.loadArchive("none.bin"); },
                ThrowsMessage<Error>(HasSubstr("none.bin is missing")));
    for (const std::string name : {"altered.bin", "cut.bin", "empty.bin"}) {
        EXPECT_THAT([&] { files.loadArchive(name); },
                    ThrowsMessage<Error>(HasSubstr(name + " is damaged")));
    }
    // A load that fails adds none of the archive's names, even where its directory could be read.
    EXPECT_FALSE(files.exists("a/b.txt"));
}

TEST(Files, ReportsAMissingFileOnceAndShowsItOnlyWhileNoticesAreOn) {
    const ScratchFolder root;
    Files files(root.path());
    std::vector<std::string> shown;
    files.setMissingNotice([&](const std::string& path) { shown.push_back(path); });

    testing::internal::CaptureStderr();
    files.read("one.png");
    files.read("one.png");
    // Turning notices off silences the callback alone: two.png still reaches stderr and missing().
    files.setPopupNotify(false);
    files.read("two.png");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Missing file: one.png\nMissing file: two.png\n");
    EXPECT_THAT(files.missing(), ElementsAre("one.png", "two.png"));
    EXPECT_THAT(shown, ElementsAre("one.png"));
}

TEST(Files, ReadsOfTheUsersFilesTakeOnlyRegularFilesUpToTheCap) {
    const ScratchFolder root;
    root.write("fits", "");
    // Resizing fills the file with zero bytes, without the test having to write them.
    std::filesystem::resize_file(root / "fits", Files::kLargestOutsideFile);
    root.write("too-large", "");
    std::filesystem::resize_file(root / "too-large", Files::kLargestOutsideFile + 1);
    std::filesystem::create_directory(root / "folder");
    // Nothing writes to the pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0600), 0);
    Files files(root.path());

    testing::internal::CaptureStderr();
    EXPECT_EQ(files.read(root / "fits"), std::string(Files::kLargestOutsideFile, '\0'));
    // The repeated name at the end is refused again but adds no second line to stderr.
    for (const char* refused : {"too-large", "folder", "pipe", "too-large"}) {
        EXPECT_EQ(files.read(root / refused), std::nullopt) << refused;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              fmt::format("File left unread, larger than {} bytes: {}\n"
                          "File left unread, not a regular file: {}\n"
                          "File left unread, not a regular file: {}\n",
                          Files::kLargestOutsideFile, root / "too-large", root / "folder",
                          root / "pipe"));
    // The paths come sorted, not in the order they were read.
    EXPECT_THAT(files.missing(), ElementsAre(root / "folder", root / "pipe", root / "too-large"));
}

TEST(Files, SaysWhyAFileOfTheUsersThatIsThereIsLeftUnread) {
    // The kernel's files state a size that they do not hold, as a file cut short would.
    const std::string stated = "/sys/kernel/profiling";
    // Not every system has this file, so the test is skipped where it is absent.
    if (!std::filesystem::is_regular_file(stated)) {
        GTEST_SKIP() << "no " << stated;
    }
    const ScratchFolder root;
    root.write("file", "");
    Files files(root.path());
    testing::internal::CaptureStderr();
    EXPECT_EQ(files.read(stated), std::nullopt);
    // A path below a regular file cannot exist, so it counts as missing and not as left unread.
    EXPECT_EQ(files.read(root / "file/below"), std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              fmt::format("File left unread, cut short while it was read: {}\n"
                          "Missing file: {}\n",
                          stated, root / "file/below"));
}

TEST(Files, WritesWholeFilesAndLeavesNothingBehindWhenItCannot) {
    const ScratchFolder root;
    EXPECT_TRUE(Files::writeAtomically(root / "new/file", "a longer text"));
    // Shorter than the text before it, so a leftover tail of the old content would show in the
    // final read.
    EXPECT_TRUE(Files::writeAtomically(root / "new/file", "short"));
    EXPECT_FALSE(Files::writeAtomically(root / "new/file/below", "x"));
    // A folder stands at this path and must not be replaced by a file.
    EXPECT_FALSE(Files::writeAtomically(root / "new", "x"));
    EXPECT_EQ(root.read("new/file"), "short");
    // Whatever the failed write to "new" left beside it would be listed here.
    EXPECT_THAT(Files(root.path()).list(root.path()), ElementsAre("new"));
}

}  // namespace
}  // namespace daytrip
