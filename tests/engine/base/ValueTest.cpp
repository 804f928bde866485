/*
 * Checks how Value reads, converts and writes JSON. Reading a wrong type gives the caller's
 * fallback, while text that is broken or nested too deeply throws Error.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/base/Error.h"

namespace daytrip {

TEST(Value, FallsBackForTheWrongTypeOrRange) {
    const Value saved = Value::parse(R"({"a": "x", "b": 1e300, "c": 2.5, "d": [1, "y"], "e": 2})");
    // A text, a number beyond an integer's range, a fraction, a list whose second entry is no
    // number, and an absent key: neither getter throws for them.
    for (const char* key : {"a", "b", "c", "d", "none"}) {
        EXPECT_EQ(saved[key].integerIn(1, 3, 9), 9) << key;
        EXPECT_EQ(saved[key].point({7, 7}), Point(7, 7)) << key;
    }
    EXPECT_EQ(saved["b"].integer(4), 4);
    EXPECT_EQ(saved["e"].integerIn(1, 3, 9), 2);
    // Indexing a number gives null, and null can be indexed again.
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
    // The limit is 64 levels, counted over lists and objects together, so one more of either kind
    // is refused.
    const std::string deepest = std::string(64, '[') + std::string(64, ']');
    EXPECT_TRUE(Value::parse(deepest).isList());
    EXPECT_THROW(Value::parse("[" + deepest + "]"), Error);
    EXPECT_THROW(Value::parse(R"({"a": )" + deepest + "}"), Error);
    // Brackets in a text are no nesting, whatever backslashes come before its quotes.
    const std::string texts =
        R"(["\")" + std::string(100, '[') + R"(", "\\", ")" + std::string(100, '{') + R"("])";
    EXPECT_EQ(Value::parse(texts).list().size(), 3U);
}

TEST(Value, ReadsAWideTextInATimeThatGrowsWithItsLength) {
    std::string json = "[{}";
    // Starts at 1 because the text already holds one table.
    for (int table = 1; table < 200'000; ++table) {
        json += ",{}";
    }
    json += "]";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Value::parse(json).list().size(), 200'000U);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace daytrip
