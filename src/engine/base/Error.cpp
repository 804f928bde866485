/*
 * Takes the call stack when an Error is built and keeps it raw; frames are turned into names only
 * when the text is asked for.
 */
#include "engine/base/Error.h"

#define BOOST_STACKTRACE_LINK
#include <boost/stacktrace.hpp>
#include <cstdio>

namespace daytrip {
namespace {
constexpr std::size_t kDeepestTrace = 32;
}

struct Error::Stack {
    boost::stacktrace::stacktrace calls;
};

// The 1 leaves out this constructor's own frame, so the trace begins at its caller.
Error::Error(const std::string& message)
    : std::runtime_error(message),
      _stack(new Stack{boost::stacktrace::stacktrace(1, kDeepestTrace)}) {}

std::string Error::trace() const {
    return boost::stacktrace::to_string(_stack->calls);
}

std::string currentTrace() {
    return boost::stacktrace::to_string(boost::stacktrace::stacktrace(1, kDeepestTrace));
}

void logLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace daytrip
