/*
 * Keeps values by key in the store; numbers and flags go through the table calls, so one switch
 * picks the area for all.
 */
#include "host/store/ST.h"

#include "host/shell/Host.h"
#include "host/store/Store.h"

namespace daytrip::ST {
namespace {

// Asked anew at each call, so keys written before a switch are looked for elsewhere after it.
Store::Area area() {
    return Host::current().globals().commonArea ? Store::Area::Common : Store::Area::Packs;
}

}  // namespace

void setCommon(bool common) {
    Host::current().globals().commonArea = common;
}

std::optional<double> getNumber(std::string_view key) {
    const Value& value = getTable(key);
    // A stored 0 comes back as 0, not as nothing.
    return value.isNumber() ? std::optional(value.number()) : std::nullopt;
}

void setNumber(std::string_view key, double value) {
    setTable(key, value);
}

bool getBool(std::string_view key) {
    return getTable(key).flag();
}

void setBool(std::string_view key, bool value) {
    setTable(key, value);
}

const Value& getTable(std::string_view key) {
    return Host::current().store().value(area(), key);
}

void setTable(std::string_view key, Value table) {
    Host::current().store().setValue(area(), key, std::move(table));
}

}  // namespace daytrip::ST
