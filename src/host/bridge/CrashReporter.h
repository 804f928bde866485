#pragma once

#include <cstddef>
#include <string>

namespace daytrip {

/// Keeps error reports in "crash-reports.txt" in the save folder; they never leave the device.
class CrashReporter {
public:
    static constexpr std::size_t kSizeLimit = std::size_t{256} * 1024;

    explicit CrashReporter(const std::string& saveFolder);

    /// Appends a report, dropping the oldest to stay within the limit. False when it cannot.
    bool report(const std::string& text, const std::string& trace) const;
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace daytrip
