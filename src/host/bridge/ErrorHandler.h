#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace daytrip {

/// What the game was doing when an error came. An empty text is one that is not set.
struct ErrorContext {
    /// The running scene's name: none without a scene, empty for a scene without a name.
    std::optional<std::string> sceneName;
    std::string KV_CURRENT_UPDATE_MODULE;  ///< The pack that is being loaded.
    std::string CURRENT_MODULE_NAME;
    std::string CUR_VERSION;
    bool isios = false;
};

/// The global error handler: every error that escapes start-up or a callback ends here.
class ErrorHandler {
public:
    /// Any of these may be left empty.
    struct Links {
        /// Asked afresh for each error.
        std::function<ErrorContext()> context;
        std::function<void(const std::string& text)> reportScriptError;
        std::function<void(const std::string& text, const std::string& trace)> reportCrash;
        /// `logLine` when empty.
        std::function<void(const std::string& line)> console;
    };

    explicit ErrorHandler(Links links);

    /// Prints the error and its trace, and hands them to the device and to the crash reporter.
    /// Call it in the catch block: a later throw loses the trace of anything but an Error.
    void handle(std::exception_ptr error) noexcept;
    /// How many errors it has handled.
    int count() const { return _count; }

private:
    void print(const std::string& line) const;

    Links _links;
    int _count = 0;
};

}  // namespace daytrip
