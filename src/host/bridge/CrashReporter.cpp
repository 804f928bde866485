/*
 * Appends time-stamped reports to one text file and keeps it within `kSizeLimit`. Each report
 * starts with `kHeading`, which is also how `newestReports` finds where a whole one begins. When a
 * report would not fit, the file is rewritten with its newest part and the new report.
 */
#include "host/bridge/CrashReporter.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/files/Files.h"

namespace daytrip {
namespace {

constexpr std::string_view kHeading = "\n=== ";
// A quarter for one report and a half for the kept tail make at most 192 KiB after a cut, below
// the limit of 256.
constexpr std::size_t kLongestReport = CrashReporter::kSizeLimit / 4;
/// A full file is cut well back, so that the next reports only need to be appended.
constexpr std::size_t kKeptWhenFull = CrashReporter::kSizeLimit / 2;

/// The whole reports among the last bytes of a file.
std::string newestReports(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // The file is longer than this: it is cut only when its size and a report of at most 64 KiB
    // pass 256 KiB, so it has over 192.
    file.seekg(-static_cast<std::streamoff>(kKeptWhenFull), std::ios::end);
    const std::string tail(std::istreambuf_iterator<char>(file), {});
    // Drops the report that the cut went through. Without any heading `find` gives `npos`, and the
    // result is empty.
    return tail.substr(std::min(tail.find(kHeading), tail.size()));
}

}  // namespace

CrashReporter::CrashReporter(const std::string& saveFolder)
    : _path((std::filesystem::path(saveFolder) / "crash-reports.txt").string()) {}

bool CrashReporter::report(const std::string& text, const std::string& trace) const {
    const std::string report = fmt::format("{}{:%Y-%m-%d %H:%M:%S} UTC\n{}\n{}", kHeading,
                                           fmt::gmtime(std::time(nullptr)), text, trace)
                                   .substr(0, kLongestReport);
    std::error_code absent;
    const auto size = std::filesystem::file_size(_path, absent);
    // Any failure to read the size counts as no file, and a new one is begun.
    if (absent) {
        return Files::writeAtomically(_path, report);
    }
    if (size + report.size() > kSizeLimit) {
        return Files::writeAtomically(_path, newestReports(_path) + report);
    }
    std::ofstream file(_path, std::ios::binary | std::ios::app);
    // Flushed before the stream is tested, so that a failed write shows in the result.
    return static_cast<bool>(file << report << std::flush);
}

}  // namespace daytrip
