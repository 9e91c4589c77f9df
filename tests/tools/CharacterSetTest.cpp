/*
 * Checks that a character set gathers the non-ASCII characters of string literals and data text,
 * and remembers for each the file and line where it first turned up. Each test fills a set, then
 * looks characters up in the map from code point to origin. The list form is written, read back
 * and compared, and a predicate standing in for a glyph page picks out what that page lacks.
 */
#include <gtest/gtest.h>

#include "CharacterSet.h"

namespace {

std::string originOf(const CharacterSet& set, char32_t c) {
    auto it = set.characters().find(c);
    return it == set.characters().end() ? std::string("(absent)") : it->second;
}

TEST(CharacterSetTest, SourceLiteralsAreCollectedWithTheirLinesAndCommentsAreNot) {
    const std::string source =
        "// 注释 is a comment\n"
        "auto* l = Label::createWithBMFont(kFont, \"出战\");\n"
        "/* 块\n 注 */ const char c = '\"'; std::string s = \"\\\"升阶\";\n"
        "int n = 1'000; auto raw = R\"x(召见)x\";\n"
        "std::string f = TextFormatter::format(\"%d级\", 3);\n";
    CharacterSet set;
    set.addSourceLiterals(source, "Classes/Screen.cpp");
    struct Case {
        char32_t character;
        std::string origin;
    } cases[] = {
        {U'出', "Classes/Screen.cpp:2"}, {U'战', "Classes/Screen.cpp:2"}, {U'升', "Classes/Screen.cpp:4"},
        {U'召', "Classes/Screen.cpp:5"}, {U'级', "Classes/Screen.cpp:6"},
    };
    for (const auto& c : cases) EXPECT_EQ(originOf(set, c.character), c.origin) << static_cast<unsigned>(c.character);
    for (char32_t comment : {U'注', U'释', U'块'}) EXPECT_EQ(set.characters().count(comment), 0u);
    // Only what a literal holds beyond ASCII: ASCII comes whole from addPrintableAscii.
    EXPECT_EQ(set.characters().size(), 7u);
}

TEST(CharacterSetTest, TheFirstOriginOfACharacterIsKept) {
    CharacterSet set;
    set.addDataText("INSERT INTO T VALUES ('铜钱');\n\n('元宝', '铜');\n", "data/tables/t.sql");
    EXPECT_EQ(originOf(set, U'铜'), "data/tables/t.sql:1");
    EXPECT_EQ(originOf(set, U'元'), "data/tables/t.sql:3");
}

TEST(CharacterSetTest, ListRoundTripsInCodePointOrder) {
    CharacterSet set;
    set.addPrintableAscii();
    set.addText("宝元\xEF\xBB\xBF", "a.cpp:1");
    const std::string list = set.toList();
    CharacterSet read;
    ASSERT_TRUE(CharacterSet::fromList(list, read));
    EXPECT_EQ(read.characters(), set.characters());
    EXPECT_EQ(read.toList(), list);
    // The byte order mark is no character to draw; 元 (U+5143) comes before 宝 (U+5B9D).
    EXPECT_EQ(set.characters().count(0xFEFF), 0u);
    EXPECT_LT(list.find("U+5143 元 a.cpp:1"), list.find("U+5B9D 宝 a.cpp:1"));
    EXPECT_NE(list.find("U+0020 SPACE "), std::string::npos);
    CharacterSet broken;
    EXPECT_FALSE(CharacterSet::fromList("not a line\n", broken));
}

TEST(CharacterSetTest, ACharacterThePageLacksIsNamedWithWhereItComesFrom) {
    CharacterSet set;
    set.addSourceLiterals("label->setString(\"龘出战\");\n", "Classes/Battle/X.cpp");
    // The predicate answers whether the page has a character, so 龘 alone is refused.
    const auto missing = set.missingFrom([](char32_t c) { return c != U'龘'; });
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0], "'龘' (U+9F98) from Classes/Battle/X.cpp:1");
    EXPECT_TRUE(set.missingFrom([](char32_t) { return true; }).empty());
}

}  // namespace
