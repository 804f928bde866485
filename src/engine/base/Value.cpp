/*
 * Turns JSON text into Values and back, and reads Values with a fallback for a wrong type. `parse`
 * checks the nesting, lets the JSON library parse and copies its tree into Values; `dump` goes
 * back through a temporary tree. The number readers all end in `numberIn`, while points and both
 * lookups rest on `list` and `table`, which answer shared empty constants when the type differs.
 */
#include "engine/base/Value.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

namespace daytrip {
namespace {

using Json = nlohmann::json;

// A double holds each whole number up to here exactly, as it does up to 2^53, about 9e15.
constexpr double kLargestNumber = 1e15;
// Lies below the largest 32-bit int, 2147483647, so the cast in `integer` cannot overflow.
constexpr double kLargestInteger = 1e9;
constexpr int kDeepestNesting = 64;

// Lookups return references to these, so they have to outlive the call.
const Value kNull;
const Value::List kNoList;
const Value::Table kNoTable;

/// Counted before the text is parsed: the parser's own hook for it takes a time that grows with the
/// square of the number of objects in a list. A bracket out of place fails the parsing anyway.
bool nestsTooDeeply(std::string_view json) {
    int depth = 0;
    // The 64th open bracket passes and the 65th stops the walk. This also bounds the recursion of
    // `fromJson`.
    return !forEachJsonMark(json, [&depth](char mark) {
        if (mark == '[' || mark == '{') {
            return ++depth <= kDeepestNesting;
        }
        if (mark == ']' || mark == '}') {
            --depth;
        }
        return true;
    });
}

Value fromJson(const Json& json) {
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (json.is_number()) {
        return json.get<double>();
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_array()) {
        Value::List list;
        for (const Json& entry : json) {
            list.push_back(fromJson(entry));
        }
        return list;
    }
    if (json.is_object()) {
        Value::Table table;
        for (const auto& [key, entry] : json.items()) {
            table.emplace(key, fromJson(entry));
        }
        return table;
    }
    return {};
}

Json toJson(const Value& value) {
    if (value.isBool()) {
        return value.flag();
    }
    if (value.isNumber()) {
        // `number` gives 0 for what is not finite or is beyond its limit, so such a value is
        // written as 0 and the cast below stays in range. 3.0 is written as 3, and 2.5 as it is.
        const double number = value.number();
        return number == std::floor(number) ? Json(static_cast<std::int64_t>(number))
                                            : Json(number);
    }
    if (value.isText()) {
        return value.text();
    }
    // Starting with the right kind makes an empty list `[]` and not `null`. At most one of the
    // loops below has anything to visit, as `list` and `table` are empty for other types.
    Json json = value.isList() ? Json::array() : value.isTable() ? Json::object() : Json();
    for (const Value& entry : value.list()) {
        json.push_back(toJson(entry));
    }
    for (const auto& [key, entry] : value.table()) {
        json[key] = toJson(entry);
    }
    return json;
}

}  // namespace

Value::Value() = default;
Value::Value(bool flag) : _data(flag) {}
// Numbers come through `Tagged` because a plain double would choose the number template again,
// without end.
Value::Value(Tagged tagged) : _data(tagged.number) {}
// Without this overload a literal would become a bool, as a pointer converts to that before any
// class type.
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string_view text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(Point point) : _data(List{point.x, point.y}) {}
Value::Value(Size size) : _data(List{size.width, size.height}) {}
Value::Value(List list) : _data(std::move(list)) {}
Value::Value(Table table) : _data(std::move(table)) {}
// When a key is given twice, the first entry stays.
Value::Value(std::initializer_list<std::pair<const std::string, Value>> entries)
    : _data(Table(entries)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::parse(std::string_view json) {
    if (nestsTooDeeply(json)) {
        throw Error("JSON is nested too deeply");
    }
    try {
        return fromJson(Json::parse(json));
    } catch (const Json::exception& error) {
        throw Error(error.what());
    }
}

std::string Value::dump() const {
    // Text that is not valid UTF-8 gets replacement characters; by default the library would
    // throw. The -1 keeps everything on one line.
    return toJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Value::isPoint() const {
    return list().size() == 2 && list()[0].isNumber() && list()[1].isNumber();
}

bool Value::flag(bool otherwise) const {
    return isBool() ? std::get<bool>(_data) : otherwise;
}

double Value::number(double otherwise) const {
    return numberIn(-kLargestNumber, kLargestNumber, otherwise);
}

double Value::numberIn(double low, double high, double otherwise) const {
    const double* number = std::get_if<double>(&_data);
    // Both ends are included. NaN fails the comparisons and so gives `otherwise`.
    return number && *number >= low && *number <= high ? *number : otherwise;
}

int Value::integer(int otherwise) const {
    // Cuts towards zero, 2.9 to 2 and -2.9 to -2, whereas `integerIn` answers `otherwise` for any
    // fraction.
    return static_cast<int>(numberIn(-kLargestInteger, kLargestInteger, otherwise));
}

int Value::integerIn(int low, int high, int otherwise) const {
    const double number = numberIn(low, high, otherwise);
    return number == std::floor(number) ? static_cast<int>(number) : otherwise;
}

std::string Value::text(std::string_view otherwise) const {
    return isText() ? std::get<std::string>(_data) : std::string(otherwise);
}

Point Value::point(Point otherwise) const {
    // Each coordinate falls back by itself if it is beyond the limit of `number`.
    return isPoint() ? Point{list()[0].number(otherwise.x), list()[1].number(otherwise.y)}
                     : otherwise;
}

Size Value::size(Size otherwise) const {
    const Point pair = point({otherwise.width, otherwise.height});
    return {pair.x, pair.y};
}

const Value::List& Value::list() const {
    return isList() ? std::get<List>(_data) : kNoList;
}

const Value::Table& Value::table() const {
    return isTable() ? std::get<Table>(_data) : kNoTable;
}

const Value& Value::operator[](std::string_view key) const {
    const auto found = table().find(key);
    return found == table().end() ? kNull : found->second;
}

const Value& Value::operator[](std::size_t index) const {
    return index < list().size() ? list()[index] : kNull;
}

void Value::set(std::string_view key, Value value) {
    if (!isTable()) {
        // What it held before is dropped, even if `value` is null, which leaves an empty table.
        _data = Table{};
    }
    Table& entries = std::get<Table>(_data);
    const auto found = entries.find(key);
    if (found == entries.end()) {
        if (!value.isNull()) {
            entries.emplace(key, std::move(value));
        }
    } else if (value.isNull()) {
        entries.erase(found);
    } else {
        found->second = std::move(value);
    }
}

void Value::append(Value value) {
    if (!isList()) {
        _data = List{};
    }
    std::get<List>(_data).push_back(std::move(value));
}

bool Value::operator==(const Value& other) const {
    // The types must match as well: true and 1 differ.
    return _data == other._data;
}

}  // namespace daytrip
