/*
 * Checks how TextFormatter fills printf-style patterns from typed arguments. Arguments that fit
 * are written as printf would write them, and a pattern that cannot be filled comes back as it is,
 * with one log line. The refused patterns stand in a table that a single test walks, while the
 * other tests compare the results directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/TextFormatter.h"
#include "s2d/Log.h"

namespace {

TEST(TextFormatterTest, FillsPlaceholdersOfEveryKind) {
    EXPECT_EQ(TextFormatter::format("%d级", 12), "12级");
    EXPECT_EQ(TextFormatter::format("产量提升%.0f%%", 15.0), "产量提升15%");
    EXPECT_EQ(TextFormatter::format("%s攻占了%s", "曹操", std::string("许昌")), "曹操攻占了许昌");
    EXPECT_EQ(TextFormatter::format("%05d|%-4d|%+d|%x|%X|%o|%u", 42, 7, 3, 255, 255, 8, 9u), "00042|7   |+3|ff|FF|10|9");
    // The arguments for %hd and %zu are plain ints: an argument has to be of the right kind, not
    // of the exact width the length modifier names.
    EXPECT_EQ(TextFormatter::format("%ld %lld %hd %zu", 1L, 2LL, 3, 4), "1 2 3 4");
    EXPECT_EQ(TextFormatter::format("%.2f %e %g", 1.5, 1000.0, 0.25), "1.50 1.000000e+03 0.25");
    EXPECT_EQ(TextFormatter::format("[%5s][%-5s][%.2s]", "ab", "ab", "abcdef"), "[   ab][ab   ][ab]");
    // The largest signed and unsigned 64-bit values: a narrower or wrongly signed step on the way
    // would cut them short or turn them negative.
    EXPECT_EQ(TextFormatter::format("%lld", 9223372036854775807LL), "9223372036854775807");
    EXPECT_EQ(TextFormatter::format("%llu", 18446744073709551615ULL), "18446744073709551615");
}

// The widening goes one way: 3 serves for %.1f, while 1.5 for %d is among the refused cases below.
TEST(TextFormatterTest, RealPlaceholderTakesAnIntegerArgument) {
    EXPECT_EQ(TextFormatter::format("%.1f", 3), "3.0");
}

TEST(TextFormatterTest, TextWithoutPlaceholdersAndExtraArgumentsAreKept) {
    EXPECT_EQ(TextFormatter::format("100%% done"), "100% done");
    EXPECT_EQ(TextFormatter::format("plain", 1, 2), "plain");
    EXPECT_EQ(TextFormatter::format("%d only", 1, 2.5), "1 only");
}

struct RefusedCase {
    const char* pattern;
    const char* why;
};

TEST(TextFormatterTest, MismatchedOrUnsafeTextIsShownRawWithALogLine) {
    const RefusedCase cases[] = {
        {"%d and %d", "missing argument"},
        {"%s", "integer for text"},
        {"%d", "real for integer"},
        {"%n", "write conversion"},
        {"%p", "pointer conversion"},
        {"%*d", "width from the arguments"},
        {"%1$d", "positional argument"},
        {"%100d", "width too large"},
        {"%.100f", "precision too large"},
        {"%", "dangling percent"},
        {"%l", "length without conversion"},
        {"%c", "character conversion"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        s2d::ScopedLogCapture capture;
        const std::string pattern = c.pattern;
        // The row that needs a real argument is found by its reason text, so the two strings must
        // stay equal. Otherwise "%d" would be given 7, which fits, and the row would fail.
        const bool realArgument = std::string(c.why) == "real for integer";
        const std::string out = realArgument ? TextFormatter::format(pattern, 1.5) : TextFormatter::format(pattern, 7);
        EXPECT_EQ(out, pattern);
        EXPECT_EQ(capture.sink().lines().size(), 1u);
    }
}

TEST(TextFormatterTest, AcceptsTellsWhetherTheArgumentsFit) {
    EXPECT_TRUE(TextFormatter::accepts("%s %d", {"a", 1}));
    EXPECT_FALSE(TextFormatter::accepts("%s %d", {1, "a"}));
    EXPECT_FALSE(TextFormatter::accepts("%s %d", {"a"}));
}

}  // namespace
