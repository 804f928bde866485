/*
 * Reads the cast once at construction and afterwards answers lookups from that list, which no
 * method changes. Characters come out either as their data or as rows from which a role can be
 * created. Lookups go through the list in file order, so the first match wins.
 */
#include "host/role/Cast.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/files/Files.h"
#include "host/item/Wearable.h"
#include "host/role/Role.h"

namespace daytrip {

namespace {

constexpr std::string_view kCastFile = "catalogue/cast.json";

Build readBuild(const Value& row) {
    return {.size = row["size"].size(),
            .head = row["head"].number(),
            .headScale = row["headScale"].number(1),
            .neck = row["neck"].number(),
            .torsoScale = row["torsoScale"].point({1, 1}),
            .shoulder = row["shoulder"].point(),
            .arm = row["arm"].number(),
            .hip = row["hip"].point(),
            .seat = row["seat"].number()};
}

Character readCharacter(const Value& row, const Value& builds) {
    // Several characters can name the same build; each gets its own copy of the numbers. An
    // unknown build stops the whole cast from loading, and the error gives the character's name.
    const Value& build = builds[row["build"].text()];
    if (!build.isTable()) {
        throw Error(fmt::format("{}: \"{}\" has no known build", kCastFile, row["name"].text()));
    }
    return {.name = row["name"].text(),
            .category = row["category"].text(),
            .home = row["home"].text(),
            .build = readBuild(build),
            .sex = row["sex"].integerIn(1, 4, 1),
            .voice = row["voice"].integerIn(1, 5, 1),
            .outfit = row["outfit"].integer(),
            .backHair = row["backHair"].flag(),
            .topHair = row["topHair"].flag(),
            .animal = row["animal"].flag()};
}

Value rowOf(const Character& character) {
    Value row{{"node", Role::TAG}, {"params", Value{{"cast", character.name}}}};
    // An outfit of 12 becomes a child row "D_clothes" with tag 12 that is already marked as worn.
    // With 0 there is no "child" entry at all.
    if (character.outfit != 0) {
        const Value params{{"tag", character.outfit}, {"status", Wearable::Worn}};
        Value worn;
        worn.append(Value{{"node", "D_clothes"}, {"params", params}});
        row.set("child", worn);
    }
    return row;
}

}  // namespace

Cast::Cast(Files& files) {
    // A missing file is read as an empty table, so it ends in the same error as a cast without
    // characters.
    const Value cast = Value::parse(files.read(kCastFile).value_or("{}"));
    for (const Value& row : cast["characters"].list()) {
        _characters.push_back(readCharacter(row, cast["builds"]));
    }
    // character() relies on this check, since it falls back on the first entry.
    if (_characters.empty()) {
        throw Error(fmt::format("{} is missing or names nobody", kCastFile));
    }
}

Value::List Cast::startingRoles(std::string_view place) const {
    // A place that is nobody's home gives an empty list, not an error.
    Value::List rows;
    for (const Character& character : _characters) {
        if (character.home == place) {
            rows.push_back(rowOf(character));
        }
    }
    return rows;
}

Value Cast::roleRow(std::string_view category) const {
    const auto found = std::ranges::find(_characters, category, &Character::category);
    // Unlike character(), this has no fallback: an unknown category throws.
    if (found == _characters.end()) {
        throw Error(fmt::format("no role has the category \"{}\"", category));
    }
    return rowOf(*found);
}

const Character& Cast::character(std::string_view name) const {
    const auto found = std::ranges::find(_characters, name, &Character::name);
    return found != _characters.end() ? *found : _characters.front();
}

}  // namespace daytrip
