#pragma once

#include <string>

#include "host/shell/Pack.h"

namespace daytrip {

/// One layout table of a pack, and the static item types that its rows may name.
class Layout {
public:
    /// Takes the table that the pack has handed over, else its file.
    Layout(const Pack& pack, std::string_view name);

    /// A JSON file of the pack's folder; throws, naming the file, when it is missing or broken.
    static Value readTable(const Pack& pack, std::string_view name);

    /// Throws, naming the file and the row, for a row that is malformed or of an unknown type.
    void check() const;
    const Value::List& rows() const { return _rows.list(); }
    /// The row at a path such as "7.2", or null.
    const Value& row(std::string_view path) const;

    /// The pack's class of that name, else plain furniture, else one of the host's; or null.
    const ItemType* staticType(std::string_view node) const;
    /// Null when the type has no entry.
    const Value& furnitureKind(std::string_view node, int tag) const;

private:
    void checkRows(const Value::List& rows, const std::string& parentPath, bool inDynamic) const;
    std::string faultOf(const Value& row, bool inDynamic) const;

    const Pack& _pack;
    std::string _file;
    Value _rows;
    Value _furniture;
};

/// The path of the child at `index` (from 0) of the row at `parentPath`, which is "" for the table.
std::string childPath(const std::string& parentPath, std::size_t index);

}  // namespace daytrip
