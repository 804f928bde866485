#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include "engine/base/Error.h"

namespace daytrip {

TEST(Value, FallsBackForTheWrongTypeOrRange) {
    const Value saved = Value::parse(R"({"a": "x", "b": 1e300, "c": 2.5, "d": [1, "y"], "e": 2})");
    for (const char* key : {"a", "b", "c", "d", "none"}) {
        EXPECT_EQ(saved[key].integerIn(1, 3, 9), 9) << key;
        EXPECT_EQ(saved[key].point({7, 7}), Point(7, 7)) << key;
    }
    EXPECT_EQ(saved["b"].integer(4), 4);
    EXPECT_EQ(saved["e"].integerIn(1, 3, 9), 2);
    EXPECT_TRUE(saved["e"][5]["deeper"].isNull());
}

TEST(Value, SurvivesBeingWrittenAndRead) {
    const Value value{
        {"at", Point{0.1, -3}}, {"on", true}, {"list", Value::List{1, "two", Value()}}};
    EXPECT_EQ(value.dump(), R"({"at":[0.1,-3],"list":[1,"two",null],"on":true})");
    EXPECT_EQ(Value::parse(value.dump()), value);
}

TEST(Value, RefusesBrokenAndBottomlessJson) {
    EXPECT_THROW(Value::parse("{\"a\": "), Error);
    EXPECT_THROW(Value::parse(std::string(100'000, '[') + std::string(100'000, ']')), Error);
}

}  // namespace daytrip
