/*
 * Checks the services the rest of the engine stands on: logging, assertions, file lookup,
 * inflating, random numbers, the wall clock and the main-thread queue. Several of them are
 * process-wide, so the tests change them through scoped objects that put the old state back, or
 * save and restore it by hand. The assertion tests also read the log capture, because a failed
 * assertion writes its report there.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "s2d/Assert.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"
#include "s2d/MainThreadQueue.h"
#include "s2d/Random.h"
#include "s2d/WallClock.h"

namespace {

using namespace s2d;

TEST(LogTest, CaptureSinkReceivesFormattedLinesWithoutNewline) {
    ScopedLogCapture capture;
    log("Loading... %f", 0.125);
    // The newline at the end of a message is dropped, since one entry in the sink stands for one
    // line; %f prints six decimals, so 0.125 becomes 0.125000.
    log("res=%d\n", 5);
    EXPECT_EQ(capture.sink().lines(), (std::vector<std::string>{"Loading... 0.125000", "res=5"}));
}

TEST(LogTest, EachLevelShowsItsLinesAndThoseAboveAndOffShowsNone) {
    struct Case {
        LogLevel lowest;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {LogLevel::Info, {"info 1", "warning 2", "error 3"}},
        {LogLevel::Warning, {"warning 2", "error 3"}},
        {LogLevel::Error, {"error 3"}},
        {LogLevel::Off, {}},
    };
    const LogLevel before = logLevel();
    for (const Case& c : cases) {
        // The capture has to exist before the level is changed, as it is what puts the old level
        // back when the round ends. The check after the loop relies on that.
        ScopedLogCapture capture;
        setLogLevel(c.lowest);
        log("info %d", 1);
        logWarning("warning %d", 2);
        logError("error %d", 3);
        EXPECT_EQ(capture.sink().lines(), c.shown) << static_cast<int>(c.lowest);
    }
    EXPECT_EQ(logLevel(), before);  // each capture put the level back
}

// A type of its own lets the test tell the handler's exception from any other runtime_error.
struct AssertionStopped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

TEST(AssertTest, StoppingAssertionReportsPlaceAndConditionToTheHandler) {
    ScopedLogCapture capture;
    // The handler leaves the failed assertion by throwing, which lets a stopping assertion be
    // tested without ending the process. The exception carries the condition text.
    ScopedAssertionMode mode(true, [](const AssertionReport& r) { throw AssertionStopped(r.condition); });
    const int id = 7;
    EXPECT_THROW(S2D_ASSERT(id < 3), AssertionStopped);
    ASSERT_NE(lastAssertionReport(), nullptr);
    EXPECT_EQ(lastAssertionReport()->condition, "id < 3");
    // Searches for the bare file name, because the path in front of it depends on how the build
    // names its sources.
    EXPECT_NE(lastAssertionReport()->file.find("BaseServicesTest.cpp"), std::string::npos);
    EXPECT_TRUE(capture.sink().containsSubstring("Assertion `id < 3' failed."));
}

TEST(AssertTest, NonStoppingAssertionLogsAndLetsTheCallerFallBack) {
    ScopedLogCapture capture;
    ScopedAssertionMode mode(false);
    // The macro yields the value of its condition, so a caller can branch on it. The passing
    // assertion below adds nothing to the log, which is why one line is expected in the end.
    const bool held = S2D_ASSERT(1 + 1 == 3);
    EXPECT_FALSE(held);
    EXPECT_TRUE(S2D_ASSERT(2 > 1));
    EXPECT_EQ(capture.sink().lines().size(), 1u);
}

TEST(AssertTest, SoftAssertionLogsMessageThenPlace) {
    ScopedLogCapture capture;
    EXPECT_FALSE(S2D_SOFT_ASSERT(false, "frame missing"));
    // Stops the test on a wrong count, as the next lines index entries 0 and 1.
    ASSERT_EQ(capture.sink().lines().size(), 2u);
    EXPECT_EQ(capture.sink().lines()[0], "Assert failed: frame missing");
    EXPECT_NE(capture.sink().lines()[1].find("BaseServicesTest.cpp"), std::string::npos);
}

// Gives each test a temporary folder with the subfolders a and b, and puts the shared search paths
// back afterwards.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The run's seed and this fixture's address go into the name, which makes a clash with
        // another run's folder unlikely.
        dir_ = std::filesystem::temp_directory_path() /
               ("quindar-fileutils-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(dir_ / "a");
        std::filesystem::create_directories(dir_ / "b");
        saved_ = FileUtils::getInstance()->getSearchPaths();
    }
    void TearDown() override {
        // Without this the shared instance would go on searching a folder that the next line
        // deletes.
        FileUtils::getInstance()->setSearchPaths(saved_);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::vector<std::string> saved_;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderAndMissingFilesReadEmpty) {
    auto* fu = FileUtils::getInstance();
    // The copy in b is written first, so a result of "from a" shows that the order of the search
    // paths decides and not the age of the files.
    ASSERT_TRUE(fu->writeStringToFile("from b", (dir_ / "b" / "x.txt").string()));
    ASSERT_TRUE(fu->writeStringToFile("from a", (dir_ / "a" / "x.txt").string()));
    fu->setSearchPaths({(dir_ / "a").string(), (dir_ / "b").string()});
    EXPECT_EQ(fu->getStringFromFile("x.txt"), "from a");
    EXPECT_EQ(fu->fullPathForFilename("x.txt"), (dir_ / "a" / "x.txt").string());
    EXPECT_TRUE(fu->isFileExist("x.txt"));
    EXPECT_FALSE(fu->isFileExist("nope.txt"));
    EXPECT_TRUE(fu->getDataFromFile("nope.txt").empty());
    // An empty name gives an empty path, not the first search folder.
    EXPECT_EQ(fu->fullPathForFilename(""), "");
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndIsCreated) {
    auto* fu = FileUtils::getInstance();
    const std::string before = fu->getWritablePath();
    // Neither w nor deep exists yet and the path is given without a slash: both levels must be
    // created and the slash added.
    fu->setWritablePath((dir_ / "w" / "deep").string());
    const std::string path = fu->getWritablePath();
    EXPECT_EQ(path.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // Restored by hand, since TearDown puts back the search paths but not the writable path.
    fu->setWritablePath(before);
}

TEST(InflateTest, InflatesCompleteStreamsAndRefusesTruncatedOrOversized) {
    const std::string text(5000, 'q');
    // compressBound gives the worst-case size for the buffer. compress then overwrites size with
    // the real length, so packed has to be cut to it before it is used as input.
    uLongf size = compressBound(text.size());
    std::vector<unsigned char> packed(size);
    ASSERT_EQ(compress(packed.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size()), Z_OK);
    packed.resize(size);

    auto out = inflateData(packed.data(), packed.size(), 1 << 20);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(std::string(out->begin(), out->end()), text);
    // The text is 5000 bytes and the limit 4999: one byte too many gives no result at all, not a
    // shortened text.
    EXPECT_FALSE(inflateData(packed.data(), packed.size(), 4999).has_value());
    // Half a stream may still unpack to some bytes, but its end is missing, so it counts as a
    // failure.
    EXPECT_FALSE(inflateData(packed.data(), packed.size() / 2, 1 << 20).has_value());
    const unsigned char garbage[] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(inflateData(garbage, sizeof garbage, 1 << 20).has_value());
}

TEST(RandomTest, ScriptedSourceDrivesEveryDrawForm) {
    // The listed values are handed out in order, one for each draw below. In the range 1 to 4 a
    // draw of 0.5 gives 1 + floor(0.5 * 4) = 3, and 0.999999 gives 1 + 3 = 4.
    ScopedRandomSource scripted(std::make_shared<ScriptedRandomSource>(
        std::vector<double>{0.0, 0.5, 0.999999, 0.25, 0.5}, 0.0));
    auto* r = Random::getInstance();
    EXPECT_EQ(r->unit(), 0.0);
    EXPECT_EQ(r->intInRange(1, 4), 3);
    EXPECT_EQ(r->intInRange(1, 4), 4);
    // The draw of 0.25 is scaled to 31 bits: 0.25 * 2147483648 = 536870912.
    EXPECT_EQ(r->lrand48(), 536870912L);
    EXPECT_EQ(r->rand(), static_cast<int>(0.5 * (static_cast<double>(RAND_MAX) + 1.0)));
    // A range of one value gives that value whatever is drawn.
    EXPECT_EQ(r->intInRange(5, 5), 5);
}

TEST(RandomTest, SameSeedGivesSameSequenceWithinRange) {
    SeededRandomSource a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const double x = a.nextUnit();
        EXPECT_EQ(x, b.nextUnit());
        EXPECT_GE(x, 0.0);
        // The upper end must stay excluded: a draw of 1.0 in the range 1 to 4 would give 1 + 4 =
        // 5, one past the end.
        EXPECT_LT(x, 1.0);
    }
}

TEST(WallClockTest, ManualClockIsSettableWithFixedZone) {
    // The zone is a fixed eight hours ahead of UTC, so the result does not depend on the machine's
    // own zone.
    auto clock = std::make_shared<ManualWallClock>(0, 8 * 3600);
    ScopedWallClock scoped(clock);
    // In local time this is 23:59:59 on the 30th, the last second of the day, so advancing by one
    // second below must turn the date to the 31st.
    clock->setSeconds(1419955199);  // 2014-12-30 15:59:59 UTC
    const std::tm local = wallClock().localNow();
    EXPECT_EQ(local.tm_year + 1900, 2014);
    EXPECT_EQ(local.tm_mday, 30);
    EXPECT_EQ(local.tm_hour, 23);
    // Turning local time back into seconds has to use the same fixed offset, or the round trip
    // would be off by the difference between the zones.
    EXPECT_EQ(wallClock().fromLocalTime(local), 1419955199);
    clock->advanceSeconds(1);
    EXPECT_EQ(wallClock().localNow().tm_mday, 31);
}

TEST(MainThreadQueueTest, DrainRunsQueuedTasksInOrderAndDefersTasksPostedWhileDraining) {
    auto* q = MainThreadQueue::getInstance();
    // The queue is shared, so tasks left by earlier code are run first; otherwise the counts below
    // would include them.
    q->drain();
    std::vector<int> order;
    // Task 1 posts task 3 while the drain is running. It has to wait for the next drain, which is
    // why the first returns 2; if it ran at once, a task that posts itself again would keep the
    // drain from ending.
    q->post([&] { order.push_back(1); q->post([&] { order.push_back(3); }); });
    q->post([&] { order.push_back(2); });
    EXPECT_EQ(q->drain(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(q->drain(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
