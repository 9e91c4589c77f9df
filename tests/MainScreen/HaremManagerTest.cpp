/*
 * Checks how the harem manager turns taps, seconds and time away into intimacy, stars, morale and
 * observer messages, and what it writes to the database. Each test goes through load, which stores
 * keys, builds the singletons anew from them and attaches the recorder. The tests then drive the
 * manager directly or through the harness clock and compare morale as a difference, so its
 * starting amount does not matter. The numbers rest on the packaged bounds, speeds and losses of
 * lady 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Data/DatabaseFixture.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsPeople.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/HaremManager.h"
#include "testkit/Harness.h"

namespace {

namespace fs = std::filesystem;

constexpr HaremType kLady = static_cast<HaremType>(0);  // packaged: city 2, 10 a tap
constexpr HaremType kOtherLady = static_cast<HaremType>(1);

// Records what the manager tells, in order.
class Recorder : public HaremDataProtocol {
public:
    // Each message becomes one text, so a single vector comparison checks kind, lady, state and
    // order together.
    void onHaremDataUpdate() override { calls.push_back("update"); }
    void onHaremHave(HaremType lady, bool owned) override {
        calls.push_back("have " + std::to_string(lady) + (owned ? " on" : " off"));
    }
    void onHaremClimaxEnable(HaremType lady, bool on) override {
        calls.push_back("climax " + std::to_string(lady) + (on ? " on" : " off"));
    }
    std::vector<std::string> calls;
};

// The manager on the packaged game data. Packaged lady 0: bounds 100/300/600/1000/1500, morale
// 2/4/8/16/32 a second, losses 0.5/1/1.5/2/2.5 a second.
class HaremManagerTest : public ::testing::Test {
protected:
    // The data files must lie in the package folder before files_ starts. The singletons go first
    // so that none carries state from an earlier test into the new database.
    void SetUp() override {
        for (const char* name : {GameDatabase::kGamePlayFileName, GameDatabase::kArchiveFileName}) {
            fs::copy_file(fs::path(QUINDAR_GAMEDATA_DIR) / name, files_.packageDir() / name);
        }
        forget();
        files_.start();
    }
    void TearDown() override { forget(); }

    // These singletons outlive a test, so they are dropped before and after each one, and again in
    // every load.
    static void forget() {
        HaremManager::destroyInstance();
        AssetsPeople::destroyInstance();
        GamePlayData::resetInstance();
        GameArchiveManager::destroyInstance();
    }

    // Stores the keys, then loads the manager as a start does.
    HaremManager* load(const std::vector<std::pair<std::string, std::string>>& stored = {{"Team_1_OccupiedCities", "1-2"}}) {
        // Order matters: old instances go, the keys are written, and only then does getInstance
        // build a manager that reads them. The recorder is attached last, so it hears nothing of
        // the loading itself. Its list is not emptied here, which a test calling load more than
        // once must do.
        forget();
        for (const auto& [key, value] : stored) GameDatabase::getInstance()->setGameAValueForKey(key, value);
        GamePlayData::getInstance()->loadDataFromGamePlay();
        HaremManager* harem = HaremManager::getInstance();
        harem->addHaremDataObserver(&recorder_);
        return harem;
    }
    static BigInteger morale() { return AssetsPeople::getInstance()->getCurrentPeopleNumber(); }
    static std::string stored(const char* key) {
        return GameDatabase::getInstance()->getValueForKeyFromGameA(key, "<none>");
    }

    DatabaseFixture files_;
    s2d::testkit::Harness harness_{s2d::Size(512, 768)};
    // Destroyed before the other members, but TearDown has by then removed the manager that was
    // given its address.
    Recorder recorder_;
};

// Ten taps of 10 reach the first bound, 100, and stay at star 1; the eleventh gives 110, star 2
// and a speed of 4. Another 200 taps would make 2110 but stop at 1500. The 211 recorded calls are
// one for each tap, including those that could no longer raise anything.
TEST_F(HaremManagerTest, TapsRaiseIntimacyUpToTheFullBarAndSetTheStar) {
    HaremManager* harem = load();
    ASSERT_TRUE(harem->checkIsHaveHarem(kLady));
    for (int i = 0; i < 10; ++i) harem->onHaremIntimacyTouch(kLady);
    // A bound itself belongs to the lower star.
    EXPECT_DOUBLE_EQ(harem->getHaremRunningData(kLady).intimacy, 100);
    EXPECT_EQ(harem->getHaremRunningData(kLady).starNum, 1);
    harem->onHaremIntimacyTouch(kLady);
    EXPECT_DOUBLE_EQ(harem->getHaremRunningData(kLady).intimacy, 110);
    EXPECT_EQ(harem->getHaremRunningData(kLady).starNum, 2);
    EXPECT_EQ(harem->getHaremRunningData(kLady).reproductionSpeed, BigInteger(4));
    for (int i = 0; i < 200; ++i) harem->onHaremIntimacyTouch(kLady);
    EXPECT_DOUBLE_EQ(harem->getHaremRunningData(kLady).intimacy, 1500);
    EXPECT_EQ(harem->getHaremRunningData(kLady).starNum, 5);
    EXPECT_EQ(recorder_.calls.size(), 211u);
}

// 120 lies between the bounds 100 and 300, so star 2 applies: one second takes 1 and pays 4. The
// harness clock drives the tick here, which also shows that the manager schedules itself.
TEST_F(HaremManagerTest, TheClockTicksEverySecondDecayingAndPayingMorale) {
    HaremManager* harem = load({{"Team_1_OccupiedCities", "1-2"}, {"KIntimacy0", "120"}});
    const BigInteger before = morale();
    harness_.advance(1.0);
    EXPECT_DOUBLE_EQ(harem->getHaremRunningData(kLady).intimacy, 119);
    EXPECT_EQ(morale() - before, BigInteger(4));
    EXPECT_EQ(recorder_.calls, std::vector<std::string>{"update"});
    // A lady not owned neither decays nor pays; the update still comes every second.
    EXPECT_FALSE(harem->checkIsHaveHarem(kOtherLady));
    EXPECT_EQ(harem->getHaremTotalReproductionSpeed(), BigInteger(4));
}

// Counts what the morale tells.
class MoraleCounter : public AssetsPeopleProtocol {
public:
    void onAssetsPeopleNumberUpdated(BigInteger people) override { told.push_back(std::move(people)); }
    std::vector<BigInteger> told;
};

TEST_F(HaremManagerTest, SeveralLadiesPayTheirSumInOneMoraleUpdateASecond) {
    std::string cities = "1";
    // Occupies cities 1 to 46 so that several ladies are owned, whichever cities they belong to;
    // the assertion on owned guards that condition.
    for (int city = 2; city <= 46; ++city) cities += "-" + std::to_string(city);
    HaremManager* harem = load({{"Team_1_OccupiedCities", cities}, {"KIntimacy0", "120"}, {"KIntimacy1", "700"}});
    int owned = 0;
    for (int n = 0; n < kHaremCount; ++n) owned += harem->checkIsHaveHarem(static_cast<HaremType>(n)) ? 1 : 0;
    ASSERT_GE(owned, 2);
    MoraleCounter counter;
    AssetsPeople::getInstance()->addPeopleNumberObserver(&counter);
    const BigInteger before = morale();
    harness_.advance(1.0);
    // The counter is a local object and must be taken off the list before it goes out of scope.
    AssetsPeople::getInstance()->removePeopleNumberObserver(&counter);
    // One message for the whole second, however many ladies pay; a message for each lady would
    // make this count larger.
    ASSERT_EQ(counter.told.size(), 1u);
    EXPECT_EQ(counter.told.front(), morale());
    EXPECT_EQ(morale() - before, harem->getHaremTotalReproductionSpeed());
    EXPECT_GT(harem->getHaremTotalReproductionSpeed(), harem->getHaremRunningData(kLady).reproductionSpeed);
}

// With one climax second left, the tick first ends the climax and says so, then treats the second
// as an ordinary one at star 5: 1500 - 2.5 = 1497.5, and 32 morale instead of 64. The zero is in
// the database at once, without a save.
TEST_F(HaremManagerTest, AClimaxEndingInATickDecaysAndPaysUndoubledInThatSecond) {
    HaremManager* harem = load({{"Team_1_OccupiedCities", "1-2"}, {"KIntimacy0", "1500"}, {"KFullIntimacy0", "1"}});
    ASSERT_TRUE(harem->getHaremClimaxEnable(kLady));
    const BigInteger before = morale();
    harem->updatePerSecond(1.0f);
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"climax 0 off", "update"}));
    EXPECT_DOUBLE_EQ(harem->getHaremRunningData(kLady).intimacy, 1497.5);
    EXPECT_EQ(morale() - before, BigInteger(32));
    EXPECT_EQ(stored("KFullIntimacy0"), "0");
}

// Starting writes the full 14400 seconds immediately. During the climax a second pays 2 * 32 = 64
// and takes no intimacy, and the total speed reports the doubled value too.
TEST_F(HaremManagerTest, AClimaxDoublesOutputStopsDecayAndStartingItAgainDoesNothing) {
    HaremManager* harem = load({{"Team_1_OccupiedCities", "1-2"}, {"KIntimacy0", "1500"}});
    harem->setHaremClimaxEnable(kLady, true);
    EXPECT_EQ(stored("KFullIntimacy0"), "14400");
    const BigInteger before = morale();
    harem->updatePerSecond(1.0f);
    EXPECT_DOUBLE_EQ(harem->getHaremRunningData(kLady).intimacy, 1500);
    EXPECT_EQ(morale() - before, BigInteger(64));
    EXPECT_EQ(harem->getHaremTotalReproductionSpeed(), BigInteger(64));
    // Drops the messages of the first start and the tick, so the empty list below speaks only for
    // the second start.
    recorder_.calls.clear();
    harem->setHaremClimaxEnable(kLady, true);
    EXPECT_TRUE(recorder_.calls.empty());
    EXPECT_EQ(stored("KFullIntimacy0"), "14400");  // the tick's second was not saved by a second start
}

TEST_F(HaremManagerTest, CatchUpSettlesTheTimeAwayInStretches) {
    // First row: star 2 lasts until intimacy is below the bound of 100, since 100 itself would
    // already be star 1 but the stretch is counted in 21 whole seconds, from 120 to 99. That pays
    // 21 * 4 = 84. The other 579 seconds pay 2 each, 1158, also after intimacy has reached 0, and
    // the sum is 1242.
    const struct {
        const char* intimacy;
        const char* climax;
        long long seconds;
        // Second row: 100 climax seconds pay 64 each, 6400. Then star 5 lasts 201 seconds (6432),
        // star 4 199 (3184), star 3 200 (1600) and star 2 200 (800). The remaining 13500 seconds
        // at star 1 pay 27000, which makes 45416.
        long long morale;
        double intimacyAfter;
        int starAfter;
    } cases[] = {
        {"120", "0", 600, 1242, 0, 1},
        {"1500", "100", 14400, 45416, 0, 1},
        {"1500", "100", 50, 3200, 1500, 5},  // all of it in the climax
        {"120", "0", 1, 4, 119, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s at " + c.intimacy);
        HaremManager* harem =
            load({{"Team_1_OccupiedCities", "1-2"}, {"KIntimacy0", c.intimacy}, {"KFullIntimacy0", c.climax}});
        const BigInteger before = morale();
        harem->onUpdateBackgroundTimes(c.seconds);
        EXPECT_EQ(morale() - before, BigInteger(c.morale));
        EXPECT_DOUBLE_EQ(harem->getHaremRunningData(kLady).intimacy, c.intimacyAfter);
        EXPECT_EQ(harem->getHaremRunningData(kLady).starNum, c.starAfter);
        EXPECT_EQ(recorder_.calls.back(), "update");
        // However many stretches are settled, observers get a single update, and it comes last.
        EXPECT_EQ(std::count(recorder_.calls.begin(), recorder_.calls.end(), "update"), 1);
        // load keeps the recorder's list, so without this the next case would count the update of
        // this one too.
        recorder_.calls.clear();
    }
}

// The seconds away are remembered even when nobody is there to earn from them.
TEST_F(HaremManagerTest, CatchUpWithoutALadyOnlySendsTheUpdate) {
    HaremManager* harem = load({{"Team_1_OccupiedCities", "1"}});
    const BigInteger before = morale();
    harem->onUpdateBackgroundTimes(600);
    EXPECT_EQ(morale(), before);
    EXPECT_EQ(recorder_.calls, std::vector<std::string>{"update"});
    EXPECT_EQ(harem->getLastBackgroundSeconds(), 600);
}

// Intimacy 0 means star 1, so the 500 stored seconds do not count. The test saves before it looks
// for the 0 in the database.
TEST_F(HaremManagerTest, AStoredClimaxBelowFiveStarsIsDroppedAtLoad) {
    HaremManager* harem = load({{"Team_1_OccupiedCities", "1-2"}, {"KIntimacy0", "0"}, {"KFullIntimacy0", "500"}});
    EXPECT_EQ(harem->getHaremRunningData(kLady).starNum, 1);
    EXPECT_FALSE(harem->getHaremClimaxEnable(kLady));
    harem->save();
    EXPECT_EQ(stored("KFullIntimacy0"), "0");
}

// The climax ends before the loss is told, so an observer that drops its view on the second
// message has already heard the first. Winning her back restores neither intimacy nor climax, and
// a tick at 0 does not push intimacy below it.
TEST_F(HaremManagerTest, ALostLadyEndsHerClimaxAndStartsFromNothingWhenWonBack) {
    HaremManager* harem = load({{"Team_1_OccupiedCities", "1-2"}, {"KIntimacy0", "1500"}, {"KFullIntimacy0", "900"}});
    harem->setHaremHaveEnable(kLady, false);
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"climax 0 off", "have 0 off"}));
    EXPECT_FALSE(harem->getHaremClimaxEnable(kLady));
    EXPECT_DOUBLE_EQ(harem->getHaremRunningData(kLady).intimacy, 0);
    EXPECT_EQ(stored("KFullIntimacy0"), "0");
    harem->setHaremHaveEnable(kLady, true);
    harem->updatePerSecond(1.0f);
    EXPECT_DOUBLE_EQ(harem->getHaremRunningData(kLady).intimacy, 0);
    EXPECT_FALSE(harem->getHaremClimaxEnable(kLady));
}

// The stored value has no fraction: 450.5 is written as 450.
TEST_F(HaremManagerTest, SaveWritesTheWholeIntimacyAndTheClimaxSeconds) {
    HaremManager* harem = load({{"Team_1_OccupiedCities", "1-2"}, {"KIntimacy0", "452"}});
    harem->updatePerSecond(1.0f);  // star 3 loses 1.5
    ASSERT_DOUBLE_EQ(harem->getHaremRunningData(kLady).intimacy, 450.5);
    harem->save();
    EXPECT_EQ(stored("KIntimacy0"), "450");
    EXPECT_EQ(stored("KFullIntimacy0"), "0");
}

TEST_F(HaremManagerTest, ObserversAreDistinctAndOneRemovedDuringABroadcastIsNotCalled) {
    HaremManager* harem = load();
    // load has already attached the recorder; a second entry would make the tap below record two
    // updates.
    harem->addHaremDataObserver(&recorder_);
    harem->onHaremIntimacyTouch(kLady);
    EXPECT_EQ(recorder_.calls.size(), 1u);

    // A view destroyed by a message (its lady lost) is not called afterwards.
    struct Remover : HaremDataProtocol {
        Recorder* other = nullptr;
        // Runs in the middle of the broadcast and takes off an observer whose turn is still to
        // come, since second is added after remover.
        void onHaremDataUpdate() override { HaremManager::getInstance()->removeHaremDataObserver(other); }
        void onHaremHave(HaremType, bool) override {}
    } remover;
    Recorder second;
    remover.other = &second;
    harem->removeHaremDataObserver(&recorder_);
    harem->addHaremDataObserver(&remover);
    harem->addHaremDataObserver(&second);
    harem->messageObserversHaremDataUpdate();
    EXPECT_TRUE(second.calls.empty());
    // remover is a local object as well, so it has to leave the list here; second was already
    // taken off during the broadcast.
    harem->removeHaremDataObserver(&remover);
    harem->removeHaremDataObserver(&recorder_);  // not present: nothing
}

}  // namespace
