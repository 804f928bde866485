#pragma once

#include <exception>
#include <string>

namespace daytrip {

/// The call stack of the code that threw, whatever it threw. An Error carries its own; for anything
/// else it is known while that is the latest thing thrown on this thread, and is empty after that.
std::string traceOf(const std::exception_ptr& thrown);

}  // namespace daytrip
