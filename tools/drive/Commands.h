#pragma once

#include <string>

#include "engine/base/Value.h"

namespace daytrip {

class Driver;

/// Carries out one line of the driver's language (docs/driver.md). The answer has "ok", and with
/// it either the command's results or "error".
Value runCommand(Driver& driver, const std::string& line);

}  // namespace daytrip
