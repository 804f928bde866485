#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"

namespace daytrip {

/// Calls `mark` with each bracket, brace and comma of a JSON text that stands outside its strings,
/// in order, until it answers false; answers whether it went to the end. It reads the text only,
/// so that a text can be weighed before it is parsed.
template <class Mark>
bool forEachJsonMark(std::string_view json, Mark&& mark) {
    bool inText = false;
    bool escaped = false;
    for (const char letter : json) {
        if (inText) {
            inText = escaped || letter != '"';
            escaped = !escaped && letter == '\\';
        } else if (letter == '"') {
            inText = true;
        } else if ((letter == '[' || letter == '{' || letter == ']' || letter == '}' ||
                    letter == ',') &&
                   !mark(letter)) {
            return false;
        }
    }
    return true;
}

/// A JSON value: what data files, a row's `params` and saved values are made of.
///
/// Reading never fails. A missing key or index gives null, and every reader takes the value to use
/// when what is there has another type, so data from outside can be used without checks of its own.
class Value {
public:
    using List = std::vector<Value>;
    using Table = std::map<std::string, Value, std::less<>>;

    Value();
    Value(bool flag);
    template <Number T>
    Value(T number) : Value(Tagged{static_cast<double>(number)}) {}
    template <class T>
    requires std::is_enum_v<T> Value(T number) : Value(static_cast<int>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Point point);  ///< [x, y]
    Value(Size size);    ///< [width, height]
    Value(List list);
    Value(Table table);
    /// A table: `Value{{"tag", 3}, {"position", Point{10, 20}}}`.
    Value(std::initializer_list<std::pair<const std::string, Value>> entries);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// Throws an Error that names the place when the text is not JSON.
    static Value parse(std::string_view json);
    std::string dump() const;

    bool isNull() const { return _data.index() == 0; }
    bool isBool() const { return std::holds_alternative<bool>(_data); }
    bool isNumber() const { return std::holds_alternative<double>(_data); }
    bool isText() const { return std::holds_alternative<std::string>(_data); }
    bool isList() const { return std::holds_alternative<List>(_data); }
    bool isTable() const { return std::holds_alternative<Table>(_data); }
    bool isPoint() const;

    bool flag(bool otherwise = false) const;
    /// Numbers that are not finite, or beyond a thousand million million, count as missing.
    double number(double otherwise = 0) const;
    /// The number when it lies in `low`..`high`.
    double numberIn(double low, double high, double otherwise) const;
    int integer(int otherwise = 0) const;
    /// The whole number when it lies in `low`..`high`.
    int integerIn(int low, int high, int otherwise) const;
    std::string text(std::string_view otherwise = {}) const;
    Point point(Point otherwise = {}) const;
    Size size(Size otherwise = {}) const;
    const List& list() const;    ///< Empty unless this is a list.
    const Table& table() const;  ///< Empty unless this is a table.

    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }

    /// Makes this a table if it is none; a null value takes the key out.
    void set(std::string_view key, Value value);
    /// Makes this a list if it is none.
    void append(Value value);

    bool operator==(const Value& other) const;

private:
    struct Tagged {
        double number;
    };
    explicit Value(Tagged tagged);

    std::variant<std::monostate, bool, double, std::string, List, Table> _data;
};

}  // namespace daytrip
