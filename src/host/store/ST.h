#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Value.h"

/// Values that outlast a run. There are two areas: the packs' own, and one shared by all packs.
namespace daytrip::ST {

/// Selects the shared area (true) or the packs' own again (false).
void setCommon(bool common);

/// Nothing when no number is stored under the key.
std::optional<double> getNumber(std::string_view key);
void setNumber(std::string_view key, double value);
bool getBool(std::string_view key);
void setBool(std::string_view key, bool value);
const Value& getTable(std::string_view key);
void setTable(std::string_view key, Value table);

}  // namespace daytrip::ST
