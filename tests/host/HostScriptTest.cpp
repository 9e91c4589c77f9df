/*
 * Checks the host's two parsers directly, without starting the host: parseHostScript turns script
 * text into commands, and parseHostOptions turns arguments into options. Both report through an
 * error string that is empty on success, so the tests assert on it before they look at the parsed
 * values. The tables of bad input compare complete messages, so rewording a message in a parser
 * means changing its row here too.
 */
#include <gtest/gtest.h>

#include "HostOptions.h"
#include "HostScript.h"

namespace {

using Kind = HostCommand::Kind;

TEST(HostScriptTest, ParsesEveryCommandWithItsNumbers) {
    const HostScript script = parseHostScript(
        "# a comment\n"
        "wait 2.5\n"
        "\n"
        "tap 100 200\n"
        "drag 10 20 30 40 0.5\n"
        "back\nbackground\nforeground\ndump\nsave\n"
        "popup 17 3\n");
    ASSERT_EQ(script.error, "");
    // Of the eleven lines, the comment and the empty one give no command, which leaves nine.
    ASSERT_EQ(script.commands.size(), 9u);
    EXPECT_EQ(script.commands[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(script.commands[0].seconds, 2.5);
    EXPECT_EQ(script.commands[0].line, 2);
    EXPECT_EQ(script.commands[1].kind, Kind::Tap);
    EXPECT_FLOAT_EQ(script.commands[1].x1, 100);
    EXPECT_FLOAT_EQ(script.commands[1].y1, 200);
    const HostCommand& drag = script.commands[2];
    EXPECT_EQ(drag.kind, Kind::Drag);
    EXPECT_FLOAT_EQ(drag.x1, 10);
    // The numbers are read as x1, y1, x2, y2 and then seconds, so the fourth, 40, is y2.
    EXPECT_FLOAT_EQ(drag.y2, 40);
    EXPECT_DOUBLE_EQ(drag.seconds, 0.5);
    const Kind rest[] = {Kind::Back, Kind::Background, Kind::Foreground, Kind::Dump, Kind::Save};
    // These five take no numbers and fill places 3 to 7, after wait, tap and drag.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(script.commands[3 + i].kind, rest[i]);
    EXPECT_EQ(script.commands[8].kind, Kind::Popup);
    // The parser takes 17 although HostRunnerTest has the running host refuse that popup: which
    // popups can be opened is decided after parsing.
    EXPECT_EQ(script.commands[8].popup, 17);
    EXPECT_EQ(script.commands[8].general, 3);
}

TEST(HostScriptTest, TypeKeepsTheRestOfTheLineAndNetWaitTakesItsLimit) {
    const HostScript script = parseHostScript("type  a b&c=d \r\nenter\nnetwait 30\n");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].kind, Kind::Type);
    // Just one space separates the command from its text. The second space and the one at the end
    // are kept, while the carriage return of a Windows line ending is dropped.
    EXPECT_EQ(script.commands[0].text, " a b&c=d ");
    EXPECT_EQ(script.commands[1].kind, Kind::Enter);
    EXPECT_EQ(script.commands[2].kind, Kind::NetWait);
    EXPECT_DOUBLE_EQ(script.commands[2].seconds, 30);
    EXPECT_EQ(parseHostScript("type\n").error, "line 1: 'type' takes a text of 1 to 4096 bytes");
    // 4097 bytes is one more than the longest text allowed.
    EXPECT_EQ(parseHostScript("type " + std::string(4097, 'x') + "\n").error,
              "line 1: 'type' takes a text of 1 to 4096 bytes");
    EXPECT_EQ(parseHostScript("netwait\n").error, "line 1: 'netwait' takes 1 number(s)");
    EXPECT_EQ(parseHostScript("enter now\n").error, "line 1: 'enter' takes 0 number(s)");
}

TEST(HostScriptTest, RejectsLinesItDoesNotUnderstandNamingTheLine) {
    // A wrong count of numbers, or a word that is not wholly a number, such as "2x" or "nan",
    // gives the "takes N number(s)" message. Only numbers that were read get a range check: -1 is
    // refused as negative, 3.6e9 as above 1000000000, and -4e6 because its distance from the
    // origin is over 1000000. For popup, 1e9 is whole yet gets the same message as 7.5.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\njump 3\n", "line 2: unknown command 'jump'"},
        {"tap 1\n", "line 1: 'tap' takes 2 number(s)"},
        {"tap 1 2 3\n", "line 1: 'tap' takes 2 number(s)"},
        {"wait soon\n", "line 1: 'wait' takes 1 number(s)"},
        {"wait 2x\n", "line 1: 'wait' takes 1 number(s)"},
        {"back now\n", "line 1: 'back' takes 0 number(s)"},
        {"wait -1\n", "line 1: a time cannot be negative"},
        {"wait nan\n", "line 1: 'wait' takes 1 number(s)"},
        {"wait 1e13\n", "line 1: a time is at most 1000000000 seconds"},
        {"drag 1 2 3 4 3.6e9\n", "line 1: a time is at most 1000000000 seconds"},
        {"tap 1e30 5\n", "line 1: a coordinate is at most 1000000 from the origin"},
        {"drag 1 2 3 -4e6 1\n", "line 1: a coordinate is at most 1000000 from the origin"},
        {"popup 7\n", "line 1: 'popup' takes 2 number(s)"},
        {"popup 7.5 -1\n", "line 1: 'popup' takes a popup number and a general, whole numbers"},
        {"popup 1e9 -1\n", "line 1: 'popup' takes a popup number and a general, whole numbers"},
    };
    for (const auto& c : cases) {
        // Adds the script text to a failure's message, since all rows share the same assertion.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseHostScript(c.text).error, c.error);
    }
}

TEST(HostOptionsTest, ReadsEveryOption) {
    // The second argument is the package folder used when --package-dir is not given; here the
    // option has to win over "/default".
    const auto result = parseHostOptions({"--data-dir", "/tmp/d", "--seconds", "120", "--fast", "--script", "s.txt",
                                          "--dump", "--log-level", "off", "--package-dir", "/p", "--wall-clock", "1798286400"},
                                         "/default");
    ASSERT_EQ(result.error, "");
    const HostOptions& o = result.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.packageDir, "/p");
    EXPECT_EQ(o.seconds, 120.0);
    EXPECT_TRUE(o.fast);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_TRUE(o.dumpAtEnd);
    EXPECT_EQ(o.logLevel, s2d::LogLevel::Off);
    EXPECT_EQ(o.wallClockStart, 1798286400u);
    EXPECT_EQ(parseHostOptions({"--log-level", "info"}, "/d").options.logLevel, s2d::LogLevel::Info);
    EXPECT_EQ(parseHostOptions({"--log-level", "warning"}, "/d").options.logLevel, s2d::LogLevel::Warning);
}

TEST(HostOptionsTest, KeepsArchivePresetsInOrderAndTheSeed) {
    // The seed is the largest accepted, 2^32 - 1. --archive-set may be repeated, and each use adds
    // a pair instead of replacing the one before.
    const auto result = parseHostOptions(
        {"--archive-set", "kTutorialCount=26", "--seed", "4294967295", "--archive-set", "GrandData_0_type={\"a\":\"x=y\"}"},
        "/d");
    ASSERT_EQ(result.error, "");
    const auto& sets = result.options.archiveSets;
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0], std::make_pair(std::string("kTutorialCount"), std::string("26")));
    // Only the first "=" separates: values may hold more.
    EXPECT_EQ(sets[1], std::make_pair(std::string("GrandData_0_type"), std::string("{\"a\":\"x=y\"}")));
    EXPECT_EQ(result.options.seed, 4294967295u);
}

TEST(HostOptionsTest, DefaultsAndErrors) {
    const auto plain = parseHostOptions({}, "/default");
    EXPECT_EQ(plain.options.packageDir, "/default");
    // An absent value differs from a given 0: it lets the host tell that no length was asked for,
    // the case in which HostRunnerTest expects thirty seconds.
    EXPECT_FALSE(plain.options.seconds.has_value());
    EXPECT_EQ(plain.options.logLevel, s2d::LogLevel::Warning);
    EXPECT_FALSE(plain.options.wallClockStart.has_value());
    // An option at the end of the list and an option with an empty value give the same "needs a
    // value" message. Text that is no valid duration, such as "ten" or "-3", is kept apart from a
    // number over the limit, where 1000000001 is the first whole number refused. For --wall-clock
    // and --seed, 4294967296 is one past the largest 32-bit value. "=5" fails because its key is
    // empty.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "-3"}, "--seconds needs a number of seconds, not '-3'"},
        {{"--seconds", "ten"}, "--seconds needs a number of seconds, not 'ten'"},
        {{"--seconds", "1e13"}, "--seconds is at most 1000000000, not '1e13'"},
        {{"--seconds", "1000000001"}, "--seconds is at most 1000000000, not '1000000001'"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--log-level", "loud"}, "--log-level is 'warning', 'info' or 'off', not 'loud'"},
        {{"--wall-clock", "-5"}, "--wall-clock needs an epoch second from 0 to 4294967295, not '-5'"},
        {{"--wall-clock", "4294967296"}, "--wall-clock needs an epoch second from 0 to 4294967295, not '4294967296'"},
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--archive-set", "kCurrentCoins"}, "--archive-set needs KEY=VALUE, not 'kCurrentCoins'"},
        {{"--archive-set", "=5"}, "--archive-set needs KEY=VALUE, not '=5'"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--seed", "7x"}, "--seed needs a whole number from 0 to 4294967295, not '7x'"},
    };
    // Each row is parsed alone, so one bad option cannot hide the error of another.
    for (const auto& c : cases) EXPECT_EQ(parseHostOptions(c.args, "/d").error, c.error);
}

}  // namespace
