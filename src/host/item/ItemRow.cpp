/*
 * Parses one row of the item table, with its shelves, into plain fields, fills in defaults, and
 * works out picture paths from them. The constructor leaves a row with a type that starts with
 * "D_" and at least one tag, which pictureOf and the items built from the row rely on.
 */
#include "host/item/ItemRow.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Error.h"

namespace daytrip {

namespace {

constexpr double kAnySize = 1000;

Tap tapNamed(const std::string& name) {
    constexpr std::pair<std::string_view, Tap> kTaps[] = {{"", Tap::Wobbles},
                                                          {"flips", Tap::Flips},
                                                          {"lamp", Tap::Lamp},
                                                          {"opens", Tap::Opens},
                                                          {"spills", Tap::Spills}};
    for (const auto& [known, tap] : kTaps) {
        if (known == name) {
            return tap;
        }
    }
    throw Error("no tap is called \"" + name + "\"");
}

void fillIn(std::string& text, std::string_view gap, int number) {
    if (const auto at = text.find(gap); at != std::string::npos) {
        text.replace(at, gap.size(), std::to_string(number));
    }
}

}  // namespace

// The x setting is a pair: (0.1, 0.9) gives a line from a tenth to nine tenths of the width.
Shelf::Shelf(const Value& data)
    : left(data["x"].point().x),
      right(data["x"].point().y),
      y(data["y"].number()),
      most(data["most"].integer(1)),
      widest(data["widest"].number(kAnySize)),
      tallest(data["tallest"].number(kAnySize)) {
    // Left unset when not given, so that it can be told apart from a z of 0; the tag below
    // likewise.
    if (data.has("z")) {
        z = data["z"].number();
    }
    if (data.has("tag")) {
        tag = data["tag"].integer();
    }
    for (const Value& category : data["only"].list()) {
        only.push_back(category.text());
    }
}

ItemRow::ItemRow(const Value& data)
    : type(data["type"].text()),
      className(data["class"].text()),
      name(data["name"].text()),
      picture(data["picture"].text()),
      front(data["front"].text()),
      anchor(data["anchor"].point({0.5, 0})),
      size(data["size"].size()),
      tap(tapNamed(data["tap"].text())),
      status(data["status"].integer(1)),
      liftedStatus(data["liftedStatus"].integer()),
      typeId(data["typeId"].integer()),
      fixed(data["fixed"].flag()),
      pours(data["pours"].flag()),
      perches(data["perches"].flag()),
      blot(data["blot"].flag()) {
    if (!type.starts_with("D_")) {
        throw Error("a loose item's type starts with \"D_\"");
    }
    // The check above ensures that there is a first letter to replace: "D_foodRaw" becomes
    // "d_foodRaw".
    typeName = type;
    typeName[0] = 'd';
    category = data["category"].text(typeName);
    for (const Value& tag : data["tags"].list()) {
        tags.push_back(tag.integer());
    }
    // pictureOf divides by the number of tags and CatalogueItem reads the first, so the list must
    // not stay empty.
    if (tags.empty()) {
        tags.push_back(1);
    }
    for (const Value& shelf : data["holds"].list()) {
        holds.emplace_back(shelf);
    }
}

bool ItemRow::hasTag(int tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

std::string ItemRow::pictureOf(int tag, int shownStatus) const {
    std::string path = picture;
    // An unlisted tag picks by remainder: with tags 1, 2 and 5, tag 7 gives index 7 % 3 = 1 and so
    // tag 2. llabs keeps the index from going negative for a negative tag.
    fillIn(path, "{tag}",
           hasTag(tag) ? tag : tags[static_cast<std::size_t>(std::llabs(tag)) % tags.size()]);
    fillIn(path, "{status}", shownStatus);
    return path;
}

}  // namespace daytrip
