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

// A row lost or put under the wrong holder in an edit shows up here first.
TEST_F(LinerLayout, BothFloorsHoldEveryRowUnderItsHolder) {
    const Shape quay = shapeOf("Config1");
    EXPECT_THAT(quay.rowsByLevel, ElementsAre(3, 55, 95, 36, 10, 5));
    EXPECT_EQ(quay.staticRows, 74);
    EXPECT_EQ(quay.staticClasses.size(), 46);
    EXPECT_EQ(quay.dynamicRows, 130);
    EXPECT_EQ(quay.dynamicTypes.size(), 34);
    EXPECT_EQ(quay.staticInStatic, 71);
    EXPECT_EQ(quay.dynamicInStatic, 68);
    EXPECT_EQ(quay.dynamicInDynamic, 62);
    EXPECT_EQ(quay.staticInDynamic, 0);

    const Shape interior = shapeOf("Config2");
    EXPECT_THAT(interior.rowsByLevel, ElementsAre(1, 1, 41, 68, 15));
    EXPECT_EQ(interior.staticRows, 52);
    EXPECT_EQ(interior.staticClasses.size(), 42);
    EXPECT_EQ(interior.dynamicRows, 74);
    EXPECT_EQ(interior.dynamicTypes.size(), 34);
    EXPECT_EQ(interior.staticInStatic, 51);
    EXPECT_EQ(interior.dynamicInStatic, 64);
    EXPECT_EQ(interior.dynamicInDynamic, 10);
    EXPECT_EQ(interior.staticInDynamic, 0);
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
