/*
 * Reads one layout table, a tree of rows, and answers which row a path means and which type a name
 * means. The constructor settles where the rows come from but not whether they are sound: `check`
 * walks the tree and throws at the first bad row. Paths made by `childPath` are the ones that
 * `row` takes apart again. The pack is kept by reference, so it must outlive the layout.
 */
#include "host/world/Layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/base/Error.h"
#include "engine/files/Files.h"
#include "host/base/Furniture.h"
#include "host/base/S_baseFeather.h"
#include "host/base/S_normal.h"
#include "host/item/Catalogue.h"
#include "host/shell/Host.h"
#include "host/store/ST.h"

namespace daytrip {
namespace {

/// What a touch does to a row of furniture without a class of its own is all in its entry.
constexpr ItemType kFurniture{"", itemType<Furniture>("").make, false};
constexpr ItemType kHostTypes[] = {itemType<S_baseFeather>(), itemType<S_normal>()};

// Returned by reference, so it has to outlast the call.
const Value kNoRow;

std::string pathOf(const Pack& pack, std::string_view name) {
    return fmt::format("subModules/{}/{}.json", pack.module, name);
}

// The result points into the array behind `types`, which must live as long as the pointer is used.
const ItemType* findType(ItemTypes types, std::string_view node) {
    const auto found = std::ranges::find(types, node, &ItemType::node);
    return found == types.end() ? nullptr : &*found;
}

}  // namespace

// Index 6 under "" gives "7", and index 1 under that gives "7.2".
std::string childPath(const std::string& parentPath, std::size_t index) {
    return fmt::format("{}{}{}", parentPath, parentPath.empty() ? "" : ".", index + 1);
}

Layout::Layout(const Pack& pack, std::string_view name)
    : _pack(pack), _file(pathOf(pack, name)), _rows(ST::getTable(layoutKey(pack.place))) {
    if (!_rows.isList()) {
        _rows = readTable(pack, name);
    }
    // Tested first because `readTable` throws for a missing file, and a pack may do without this
    // one.
    if (Host::current().files().exists(pathOf(pack, "Furniture"))) {
        _furniture = readTable(pack, "Furniture");
    }
}

Value Layout::readTable(const Pack& pack, std::string_view name) {
    const std::string path = pathOf(pack, name);
    const std::optional<std::string> text = Host::current().files().read(path);
    if (!text) {
        throw Error(path + " is missing");
    }
    try {
        return Value::parse(*text);
    } catch (const Error& error) {
        throw Error(fmt::format("{}: {}", path, error.what()));
    }
}

void Layout::check() const {
    if (!_rows.isList()) {
        throw Error(_file + " is not a list of rows");
    }
    checkRows(rows(), "", false);
}

void Layout::checkRows(const Value::List& rows, const std::string& parentPath,
                       bool inDynamic) const {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string path = childPath(parentPath, i);
        if (const std::string fault = faultOf(rows[i], inDynamic); !fault.empty()) {
            throw Error(fmt::format("{}, row {}: {}", _file, path, fault));
        }
        checkRows(rows[i]["child"].list(), path, rows[i]["node"].text().starts_with("D_"));
    }
}

std::string Layout::faultOf(const Value& row, bool inDynamic) const {
    // With the required keys known to be there, the size alone betrays a stray one: `node`,
    // `params` and `tag` make 3 where 2 are due.
    const std::size_t keys = row.has("child") ? 3 : 2;
    if (!row["node"].isText() || !row["params"].isTable() || row.table().size() != keys ||
        (row.has("child") && !row["child"].isList())) {
        return "a row has a text \"node\", a table \"params\", perhaps a list \"child\", and no "
               "more";
    }
    if (row["params"].has("position") && !row["params"]["position"].isPoint()) {
        return "\"position\" is not a point";
    }
    const std::string node = row["node"].text();
    if (node.starts_with("D_") ? !Host::current().catalogue().has(node) : !staticType(node)) {
        return "unknown type " + node;
    }
    // Only the direct parent is looked at, yet this holds at every depth, as each row below a
    // loose one must be loose too.
    return inDynamic && !node.starts_with("D_") ? node + " cannot be inside a loose item" : "";
}

const Value& Layout::row(std::string_view path) const {
    const Value* rows = &_rows;
    while (true) {
        std::size_t number = 0;
        const auto [end, failure] = std::from_chars(path.data(), path.data() + path.size(), number);
        // Also ends a path that is empty, has a trailing dot or holds a number too big for
        // `size_t`.
        if (failure != std::errc() || number == 0) {
            return kNoRow;
        }
        const Value& row = (*rows)[number - 1];
        path.remove_prefix(end - path.data());
        if (path.empty()) {
            return row;
        }
        path.remove_prefix(1);
        rows = &row["child"];
    }
}

const ItemType* Layout::staticType(std::string_view node) const {
    if (const ItemType* own = findType(_pack.itemTypes(), node)) {
        return own;
    }
    // One tagged entry is enough: "chair#3" makes "chair" known. A key without '#' is compared
    // whole, since `substr` takes `npos` as the rest.
    const bool plain = std::ranges::any_of(_furniture.table(), [node](const auto& entry) {
        return std::string_view(entry.first).substr(0, entry.first.find('#')) == node;
    });
    return plain ? &kFurniture : findType(kHostTypes, node);
}

const Value& Layout::furnitureKind(std::string_view node, int tag) const {
    // For "chair" and 3, "chair#3" wins over the general "chair".
    const Value& forTag = _furniture[fmt::format("{}#{}", node, tag)];
    return forTag.isNull() ? _furniture[node] : forTag;
}

}  // namespace daytrip
