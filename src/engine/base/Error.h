#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace daytrip {

/// An error that remembers the calls which led to it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    /// The call stack of the code that raised the error, one call a line.
    std::string trace() const;

private:
    struct Stack;
    std::shared_ptr<const Stack> _stack;
};

/// The call stack of the caller.
std::string currentTrace();

/// Writes one line to the console (standard error), in every kind of build.
void logLine(std::string_view line);

}  // namespace daytrip
