#include <map>
#include <set>

#include "host/world/Layout.h"
#include "packs/market_liner/game_init.h"
#include "support/PlayTest.h"

namespace daytrip::liner {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

/// What a table holds, counted row by row.
struct Shape {
    std::vector<int> rowsByLevel;
    int staticRows = 0;
    int dynamicRows = 0;
    std::set<std::string> staticClasses;
    std::set<std::string> dynamicTypes;
    int staticInStatic = 0;
    int dynamicInStatic = 0;
    int dynamicInDynamic = 0;
    int staticInDynamic = 0;
    /// The tags of the rows of one type, in table order; 0 for a row without one.
    std::map<std::string, std::vector<int>> tags;

    void count(const Value::List& rows, std::size_t level, const Value* parent) {
        for (const Value& row : rows) {
            if (rowsByLevel.size() <= level) {
                rowsByLevel.push_back(0);
            }
            ++rowsByLevel[level];
            const std::string node = row["node"].text();
            const bool isStatic = node.starts_with("S_");
            (isStatic ? staticRows : dynamicRows)++;
            (isStatic ? staticClasses : dynamicTypes).insert(node);
            if (parent) {
                const bool inStatic = (*parent)["node"].text().starts_with("S_");
                (inStatic ? (isStatic ? staticInStatic : dynamicInStatic)
                          : (isStatic ? staticInDynamic : dynamicInDynamic))++;
            }
            tags[node].push_back(row["params"]["tag"].integer());
            count(row["child"].list(), level + 1, &row);
        }
    }
};

Shape shapeOf(std::string_view table) {
    Shape shape;
    shape.count(Layout::readTable(pack(), table).list(), 0, nullptr);
    return shape;
}

class LinerLayout : public PlayTest {
protected:
    LinerLayout() : PlayTest("liner") {}
};

/// The counts of `Shape`, side by side, so that a table of them can be compared at once.
struct Counts {
    std::vector<int> rowsByLevel;
    int staticRows, staticClasses, dynamicRows, dynamicTypes;
    int staticInStatic, dynamicInStatic, dynamicInDynamic, staticInDynamic;

    bool operator==(const Counts&) const = default;
    friend void PrintTo(const Counts& counts, std::ostream* out) {
        *out << ::testing::PrintToString(counts.rowsByLevel) << " static " << counts.staticRows
             << "/" << counts.staticClasses << " dynamic " << counts.dynamicRows << "/"
             << counts.dynamicTypes << " nested " << counts.staticInStatic << " "
             << counts.dynamicInStatic << " " << counts.dynamicInDynamic << " "
             << counts.staticInDynamic;
    }
};

Counts countsOf(const Shape& shape) {
    return {shape.rowsByLevel,
            shape.staticRows,
            static_cast<int>(shape.staticClasses.size()),
            shape.dynamicRows,
            static_cast<int>(shape.dynamicTypes.size()),
            shape.staticInStatic,
            shape.dynamicInStatic,
            shape.dynamicInDynamic,
            shape.staticInDynamic};
}

// A row lost or put under the wrong holder in an edit shows up here first.
TEST_F(LinerLayout, BothFloorsHoldEveryRowUnderItsHolder) {
    EXPECT_EQ(countsOf(shapeOf("Config1")),
              (Counts{{3, 55, 95, 36, 10, 5}, 74, 46, 130, 34, 71, 68, 62, 0}));
    EXPECT_EQ(countsOf(shapeOf("Config2")),
              (Counts{{1, 1, 41, 68, 15}, 52, 42, 74, 34, 51, 64, 10, 0}));
}

// The helm radar must be the first screen, and the buttons are found by their order.
TEST_F(LinerLayout, ItemsThatAreLookedUpByOrderComeInThatOrder) {
    const Shape quay = shapeOf("Config1");
    EXPECT_THAT(quay.tags.at("S_screen"), ElementsAre(0, 2, 3));
    EXPECT_THAT(quay.tags.at("S_button"), ElementsAre(1, 2));
    EXPECT_THAT(quay.tags.at("S_drink_button"), ElementsAre(1, 2, 3));
    EXPECT_THAT(quay.tags.at("S_ice_cream"), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(quay.tags.at("S_stair"), ElementsAre(0));
    EXPECT_THAT(shapeOf("Config2").tags.at("S_stair"), ElementsAreArray({2}));
    EXPECT_THAT(quay.tags.at("S_security_inspection"), ElementsAre(1, 2));
}

}  // namespace
}  // namespace daytrip::liner
