/*
 * Checks that JsonText::parse copes with very deep nesting and still tells well-formed texts from
 * broken ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/JsonText.h"

namespace {

// Deep enough to overflow the stack of a recursive parse, even in a release build.
constexpr size_t kDeep = 200000;

TEST(JsonTextTest, DeeplyNestedTextsAreParsedWithoutRecursion) {
    rapidjson::Document open;
    // No bracket is closed, so the error shows only at the end of the text, with 130000 levels
    // open.
    EXPECT_FALSE(JsonText::parse(open, std::string(130000, '[')));

    rapidjson::Document nested;
    ASSERT_TRUE(JsonText::parse(nested, std::string(kDeep, '[') + std::string(kDeep, ']')));
    EXPECT_TRUE(nested.IsArray());

    rapidjson::Document objects;
    std::string text;
    // 200000 / 4 gives 50000 objects, each the value of "a" in the one around it, with 1
    // innermost.
    for (size_t i = 0; i < kDeep / 4; ++i) text += "{\"a\":";
    text += "1" + std::string(kDeep / 4, '}');
    EXPECT_TRUE(JsonText::parse(objects, text));
}

TEST(JsonTextTest, WellFormedTextsParseAndBrokenOnesFail) {
    rapidjson::Document document;
    EXPECT_TRUE(JsonText::parse(document, R"({"server_time":5,"list":[1,2]})"));
    EXPECT_EQ(document["server_time"].GetInt(), 5);
    // Nothing at all, an object left open, a trailing comma, a missing colon and a cut-off
    // literal.
    for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "nul"}) {
        EXPECT_FALSE(JsonText::parse(document, text)) << text;
    }
}

}  // namespace
