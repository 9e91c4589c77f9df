/*
 * Runs the war manager through loading, stepping, choosing targets, settling wars, offline
 * catch-ups and keeping reports, with the clock and the random draws under the test's control. A
 * test first puts cities, targets and cooldowns into the archive, then calls war(), whose manager
 * works on the lists it has loaded, and scripts the draws just before the step that uses them.
 * Results are compared in the manager's memory, in the stored text, in the captured log and in the
 * calls an observer received. Target lists have 12 entries, indexed by force - 1, while cooldown
 * and fighting lists have 11, indexed by force - 2, so force 4 is entry 3 in the first and entry 2
 * in the others.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Common/ForcesWarCooldownProtocol.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GameArchiveManager/MapFixture.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/HaremManager.h"
#include "Map/ForcesWarManager.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Random.h"
#include "s2d/Ref.h"
#include "s2d/WallClock.h"

namespace {

using V = std::vector<int>;
using L = std::vector<long long>;

// In seconds, as reports store it in atkTime. The manual clock below takes milliseconds, hence the
// factor of 1000 there.
constexpr long long kNow = 1798280100;
constexpr auto kForce2 = static_cast<TeamType>(2);
constexpr auto kForce3 = static_cast<TeamType>(3);
constexpr auto kForce4 = static_cast<TeamType>(4);
constexpr auto kForce5 = static_cast<TeamType>(5);

// Draws that make every attack figure sit well inside an integer: x = 0.88042 (12x = 10.565,
// 1200x = 1056.5), z = 0. With two cities held the figures are 10 and 1056 three times.
constexpr double kSpreadDraw = 0.3007;
constexpr double kZeroOffsetDraw = 0.5;
// Four figures take two draws each, so the order of the pairs matters. The results are cut to
// whole numbers: 10.565 gives 10 and 1056.5 gives 1056.
const std::vector<double> kExactFigureDraws = {kSpreadDraw, kZeroOffsetDraw, kSpreadDraw, kZeroOffsetDraw,
                                               kSpreadDraw, kZeroOffsetDraw, kSpreadDraw, kZeroOffsetDraw};

// Every observer call as text, with the entry of the force in the list handed over.
class WarRecorder : public ForcesWarCooldownProtocol {
public:
    // The list starts at force 2, so the entry of a force is at team - 2. It is read during the
    // call, which records the value the observer was shown at that moment.
    void onForcesWarCooldownUpdate(TeamType team, std::vector<long long>& cooldowns) override {
        calls.push_back("restart " + std::to_string(team) + " " + std::to_string(cooldowns[team - 2]));
    }
    void onForcesWarCooldownFinished(TeamType team) override { calls.push_back("tick " + std::to_string(team)); }
    void onForcesWarContinueUpdate(int city, TeamType team, std::vector<long long>& fighting) override {
        calls.push_back("war " + std::to_string(team) + " on " + std::to_string(city) + " " +
                        std::to_string(fighting[team - 2]));
    }
    void onForcesWarEnd(TeamType team, int city, bool won) override {
        calls.push_back("end " + std::to_string(team) + " on " + std::to_string(city) + (won ? " won" : " lost"));
    }
    // Matches calls that start with the prefix. "tick 1" would also match forces 10 to 12, so a
    // prefix has to be long enough to tell forces apart.
    std::vector<std::string> with(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        }
        return found;
    }
    std::vector<std::string> calls;
};

// The small map as a ladder: cities 1-8 in a row above 9-16. A top city lists its left and right
// neighbours, then the city below; a bottom city the city above, then its left and right ones. Defence levels 4 to 8 block exactly the figures of kExactFigureDraws
// (level 4), one more on every building (5), one more on all but one (6 to 8 leave the wall,
// the tower, the moat equal); level 9 holds against anything.
class WarTest : public MapTest {
protected:
    std::string extraGamePlaySql() const override {
        std::string sql = MapTest::extraGamePlaySql();
        for (int city = 1; city <= 16; ++city) {
            // The order of this list decides which candidate a draw picks. City 7 gets 6-8-15 and
            // city 14 gets 6-13-15.
            V next;
            const bool top = city <= 8;
            const int column = top ? city : city - 8;
            if (!top) next.push_back(city - 8);
            if (column > 1) next.push_back(city - 1);
            if (column < 8) next.push_back(city + 1);
            if (top) next.push_back(city + 8);
            std::string list;
            for (const int n : next) list += (list.empty() ? "" : "-") + std::to_string(n);
            sql += "UPDATE City SET neighbours='" + list + "' WHERE id=" + std::to_string(city) + ";";
        }
        const char* tables[] = {"T_Def_LiuXingNu", "T_Def_YuNiChi", "T_Def_GongJianTa", "T_Def_DiCiTai"};
        // Entry for entry the figures that kExactFigureDraws yields, in the order of the tables
        // above.
        const int exact[] = {10, 1056, 1056, 1056};
        for (int building = 0; building < 4; ++building) {
            for (int level = 4; level <= 8; ++level) {
                int strength = exact[building];
                if (level == 5) strength += 1;
                // Level 6 leaves building 1 equal to its figure, level 7 building 2 and level 8
                // building 3. Building 0 is never left equal here, so at level 6 the strengths are
                // 11, 1056, 1057 and 1057.
                if (level >= 6) strength += (building == level - 5) ? 0 : 1;
                sql += std::string("INSERT INTO ") + tables[building] + " VALUES (" + std::to_string(level) +
                       ",'1','1'," + std::to_string(strength) + ");";
            }
            sql += std::string("INSERT INTO ") + tables[building] + " VALUES (9,'1','1',1000000);";
        }
        return sql;
    }

    // The fault hook and the write mode are static and would outlast the test. The notification
    // centre knows watcher_ by its address, so it has to forget it before the fixture object goes.
    void TearDown() override {
        GameDatabase::setArchiveFaultHook(nullptr);
        GameDatabase::setArchiveWritesOneByOne(false);
        s2d::NotificationCenter::getInstance()->removeAllObservers(&watcher_);
        MapTest::TearDown();
    }

    // Creates the manager on first use. Stored targets, cooldowns, fighting times and reports must
    // be in the archive before that, or restart() must follow.
    ForcesWarManager* war() { return ForcesWarManager::getInstance(); }
    void hold(TeamType team, const V& cities) { archive_->setTeamOccupiedCities(team, cities); }
    void draws(std::vector<double> values, double fallback = 0.0) {
        // The old source has to go first. Assigning straight away would build the new scope before
        // destroying the old one, whose end would then undo the new source.
        random_.reset();
        random_ = std::make_unique<s2d::ScopedRandomSource>(
            std::make_shared<s2d::ScriptedRandomSource>(std::move(values), fallback));
    }
    // One level set under this type governs the four blocking values together: with level 5 a
    // report shows 11-1057-1057-1057.
    void fortify(const V& cities, int level) {
        for (const int city : cities) archive_->setDefLevelByType(city, eDefType_Moat, level);
    }
    // recorder_ owns the observer and the manager is handed a plain pointer. A second call deletes
    // the first recorder, so tests that record repeatedly unregister it before they call this
    // again.
    WarRecorder& record() {
        recorder_ = std::make_unique<WarRecorder>();
        war()->addForcesWarCooldownObserver(recorder_.get());
        return *recorder_;
    }
    // Returns the member by reference, so a caller that binds it to an int& sees later
    // notifications counted. A plain int would stay at its first value.
    int& countNewReports() {
        s2d::NotificationCenter::getInstance()->addObserver(&watcher_, [this](s2d::Ref*) { ++newReports_; }, "NC_NEW_DEBRIS");
        return newReports_;
    }
    // Tests compare stored text character by character, so member order, spacing and the quotes
    // around atkTime follow what the manager writes.
    static std::string reportJson(int team, int city, int isRead, const std::string& time = "100") {
        return R"({"atkTime":")" + time + R"(","atkTeamID":)" + std::to_string(team) + R"(,"atkCityID":)" +
               std::to_string(city) + R"(,"isWin":0,"isRead":)" + std::to_string(isRead) +
               R"(,"enemyAtks":"1-2-3-4","myDefences":"5-6-7-8"})";
    }
    // A fresh archive on the same game data, as on a new phone.
    void freshArchive() {
        // The singletons that use the archive go first, then the database, then the file, so that
        // nothing loaded from the old archive lives on and the file isn't removed under an open
        // database.
        HaremManager::destroyInstance();
        GameArchiveManager::destroyInstance();
        GameDatabase::resetInstance();
        std::filesystem::remove(files_.writableDir() / GameDatabase::kArchiveFileName);
        restart();
    }

    // Must stay above scopedClock_: members are initialised in the order of declaration, and the
    // scope takes this pointer.
    std::shared_ptr<s2d::ManualWallClock> clock_ = std::make_shared<s2d::ManualWallClock>(kNow * 1000);
    s2d::ScopedWallClock scopedClock_{clock_};
    std::unique_ptr<s2d::ScopedRandomSource> random_;
    std::unique_ptr<WarRecorder> recorder_;
    // Serves only as the identity under which the notification observer is added and removed.
    struct Watcher : s2d::Ref {} watcher_;
    int newReports_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Loading and saving

TEST_F(WarTest, AFreshArchiveGivesFreshCooldownsNoWarsAndEveryForceChoosing) {
    // A fresh cooldown is 1200 seconds less 60 for each city held: 840 for force 2 with six
    // cities, 1080 for force 4 with two.
    const L cooldowns = war()->getCooldowns();
    ASSERT_EQ(cooldowns.size(), 11u);
    EXPECT_EQ(cooldowns[0], 1200 - 60 * 6);  // force 2 starts with six cities
    EXPECT_EQ(cooldowns[2], 1200 - 60 * 2);
    EXPECT_EQ(war()->getFightingTimes(), L(11, 0));
    EXPECT_EQ(war()->getTargetCities(), V(12, 0));
    for (int team = 2; team <= 12; ++team) EXPECT_TRUE(war()->isChoosingTarget(static_cast<TeamType>(team)));
    EXPECT_TRUE(war()->getDebrisJsonData().empty());
}

TEST_F(WarTest, StoredListsLoadAndOnlyForcesWithoutATargetChoose) {
    archive_->setTeamFightCitys({0, 7, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0});
    archive_->setNextTeamFightCooldownRemainTimes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    archive_->setCurrentTeamFightingCooldownTimes({25, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(war()->getTargetCities(), (V{0, 7, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(war()->getCooldowns(), (L{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(war()->getFightingTimes(), (L{25, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(war()->isChoosingTarget(kForce2));
    EXPECT_TRUE(war()->isChoosingTarget(kForce3));
    EXPECT_FALSE(war()->isChoosingTarget(kForce4));
    EXPECT_TRUE(war()->isCityFighitting(9));
    EXPECT_FALSE(war()->isCityFighitting(8));
    // Zero fills the entries of forces without a target, so a plain search of the list would
    // wrongly find it as a city.
    EXPECT_FALSE(war()->isCityFighitting(0));
}

TEST_F(WarTest, ListsOfTheWrongLengthLoadAsDefaults) {
    // Three, three and two entries stand where 12, 11 and 11 are needed. A list of the wrong
    // length is replaced as a whole, so neither the target 7 nor the cooldown 1 survives.
    archive_->setTeamFightCitys({0, 7, 0});
    archive_->setNextTeamFightCooldownRemainTimes({1, 2, 3});
    archive_->setCurrentTeamFightingCooldownTimes({25, 3});
    EXPECT_EQ(war()->getTargetCities(), V(12, 0));
    EXPECT_EQ(war()->getCooldowns()[0], 1200 - 60 * 6);
    EXPECT_EQ(war()->getCooldowns().size(), 11u);
    EXPECT_EQ(war()->getFightingTimes(), L(11, 0));
    EXPECT_TRUE(war()->isChoosingTarget(kForce3));
}

// Force 3 chooses 2, the first of its candidates; force 2 aims at 7 already.
TEST_F(WarTest, SaveStoresTargetsCooldownsAndFightingTimes) {
    archive_->setTeamFightCitys({0, 7, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0});
    // Force 3's cooldown runs from 1 to 0 in this step. It restarts at 1200 - 60 * 8 = 720 and
    // starts a war of 25 seconds, while the other cooldowns just lose one second.
    archive_->setNextTeamFightCooldownRemainTimes({100, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    draws({0.0});
    war()->update(1);
    war()->save();
    EXPECT_EQ(stored("TeamFightCitys"), "0-7-2-9-0-0-0-0-0-0-0-0");
    EXPECT_EQ(stored("TeamFightCooldownRemainTimes"), "99-720-2-3-4-5-6-7-8-9-10");
    EXPECT_EQ(stored("CurrentTeamFightingCooldownTimes"), "0-25-0-0-0-0-0-0-0-0-0");
}

// ---------------------------------------------------------------------------------------------
// The step of the wars

TEST_F(WarTest, WithATargetAWarStartsAStepAfterTheRestartCountsDownAndSettlesOnThe25th) {
    archive_->setTeamFightCitys({0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0});
    // Only force 4 is about to expire, so the restart and the war that follow are its own.
    archive_->setNextTeamFightCooldownRemainTimes({100, 100, 1, 100, 100, 100, 100, 100, 100, 100, 100});
    WarRecorder& calls = record();
    s2d::ScopedLogCapture log;
    draws({}, 0.9);  // the computer attack loses
    war()->update(1);
    EXPECT_EQ(calls.with("restart"), std::vector<std::string>{"restart 4 " + std::to_string(1200 - 60 * 2)});
    EXPECT_EQ(war()->getFightingTimes()[2], 25);
    // The step that restarts the cooldown sets the war to 25 without counting it down, so the
    // first war call comes one step later, with 24.
    EXPECT_TRUE(calls.with("war").empty());

    for (int step = 1; step <= 24; ++step) war()->update(1);
    std::vector<std::string> wars = calls.with("war");
    ASSERT_EQ(wars.size(), 24u);
    EXPECT_EQ(wars.front(), "war 4 on 6 24");
    EXPECT_EQ(wars.back(), "war 4 on 6 1");
    EXPECT_TRUE(calls.with("end").empty());

    // The 25th step after the restart reports zero first and settles the war in the same step.
    war()->update(1);
    EXPECT_EQ(calls.with("war").back(), "war 4 on 6 0");
    EXPECT_EQ(calls.with("end"), std::vector<std::string>{"end 4 on 6 lost"});
    EXPECT_TRUE(log.sink().contains("势力4 作战cityID:6 作战失败"));
    EXPECT_EQ(war()->getTargetCities()[3], 0);
    EXPECT_EQ(war()->getFightingTimes()[2], 0);
    EXPECT_TRUE(war()->isChoosingTarget(kForce4));
    // The settled war is stored at once.
    EXPECT_EQ(archive_->getTeamFightCitys(), war()->getTargetCities());

    // The next step chooses the next target; the war waits for the next restart.
    draws({0.0});
    war()->update(1);
    EXPECT_EQ(war()->getTargetCities()[3], 6);
    // Choosing a target doesn't start a war. The cooldown restarted at 1080 and hasn't expired, so
    // the count stays at 25.
    EXPECT_EQ(calls.with("war").size(), 25u);
}

TEST_F(WarTest, EveryStepTellsEachRunningForceOnceInForceOrder) {
    // Forces 3 and 12 start at zero, which means idle rather than expired: they neither tick nor
    // restart.
    archive_->setNextTeamFightCooldownRemainTimes({100, 0, 100, 100, 100, 100, 100, 100, 100, 100, 0});
    WarRecorder& calls = record();
    war()->update(1);
    std::vector<std::string> expected;
    for (int team = 2; team <= 11; ++team) {
        if (team != 3) expected.push_back("tick " + std::to_string(team));
    }
    // Comparing the whole record, not just the ticks, also shows that no other call came in
    // between.
    EXPECT_EQ(calls.calls, expected);  // idle forces 3 and 12 are skipped
}

// An expired cooldown would be stored as "--3", read back as 3.
TEST_F(WarTest, ASettledWarIsStoredWithItsCooldownRestarted) {
    archive_->setTeamFightCitys({0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0});
    // In one step of 7200 seconds both the cooldown of 5 and the war of 3 run out. The old war is
    // settled, the cooldown restarts at 1080 and the next war stands at 25, and the archive must
    // hold that finished state.
    archive_->setNextTeamFightCooldownRemainTimes({100, 100, 5, 100, 100, 100, 100, 100, 100, 100, 100});
    archive_->setCurrentTeamFightingCooldownTimes({0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0});
    draws({}, 0.9);
    war()->updateForcesWarCooldownTimes(7200);
    EXPECT_EQ(archive_->getNextTeamFightCooldownRemainTimes()[2], 1200 - 60 * 2);
    EXPECT_EQ(archive_->getCurrentTeamFightingCooldownTimes()[2], 25);
}

TEST_F(WarTest, AForceOfTwentyCitiesRestartsAtZeroAndIdlesForGood) {
    V twenty;
    // With twenty cities the restart value is 1200 - 60 * 20 = 0. As zero counts as idle, the
    // force doesn't tick again.
    for (int city = 101; city <= 120; ++city) twenty.push_back(city);
    hold(kForce5, twenty);
    archive_->setNextTeamFightCooldownRemainTimes({100, 100, 100, 1, 100, 100, 100, 100, 100, 100, 100});
    WarRecorder& calls = record();
    war()->update(1);
    EXPECT_EQ(war()->getCooldowns()[3], 0);
    calls.calls.clear();
    for (int step = 0; step < 5; ++step) war()->update(1);
    EXPECT_TRUE(calls.with("tick 5").empty());
    EXPECT_EQ(war()->getCooldowns()[3], 0);
}

// ---------------------------------------------------------------------------------------------
// Targets

struct DrawCase {
    double r;
    int city;
};

class TargetDrawTest : public WarTest, public ::testing::WithParamInterface<DrawCase> {};

// Force 4 (7, 8) meets 6, 15 and 16 in that order.
TEST_P(TargetDrawTest, TheDrawPicksEachCandidateInListOrder) {
    // The three cases fit a position of r * 3 cut to a whole number: 0.0 gives 0, 0.5 gives 1 and
    // 0.9999 gives 2, the last candidate.
    draws({GetParam().r});
    EXPECT_EQ(war()->getForcesWarTargetID(kForce4), GetParam().city);
    EXPECT_EQ(war()->getTargetCities()[3], GetParam().city);
    // A city counts as under attack as soon as a force aims at it, before any fighting time runs.
    EXPECT_TRUE(war()->isCityFighitting(GetParam().city));
}

INSTANTIATE_TEST_SUITE_P(FirstMiddleLast, TargetDrawTest,
                         ::testing::Values(DrawCase{0.0, 6}, DrawCase{0.5, 15}, DrawCase{0.9999, 16}));

TEST_F(WarTest, CandidatesLeaveOutOwnAndPlayerCitiesAndCitiesUnderAttack) {
    hold(eTeamType_Player, {15});
    // Of the candidates 6, 15 and 16, force 2 already aims at 6 and the player holds 15, which
    // leaves 16 whatever is drawn.
    archive_->setTeamFightCitys({0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    draws({0.0});
    EXPECT_EQ(war()->getForcesWarTargetID(kForce4), 16);
    EXPECT_EQ(war()->getTargetCities()[3], 16);
}

TEST_F(WarTest, CityOneIsACandidateOnlyAfterTutorialStep25) {
    hold(kForce2, {1, 2, 3, 4, 5, 6});
    // City 9 has the neighbours 1 and 10. With 10 held by the player, city 1 is the one possible
    // target.
    hold(kForce3, {9});
    hold(eTeamType_Player, {10});
    archive_->setTutorialCount(25);
    draws({0.0});
    EXPECT_EQ(war()->getForcesWarTargetID(kForce3), 0);
    // The manager stays the same between the two choices, so the tutorial count is read anew at
    // each choice.
    archive_->setTutorialCount(26);
    draws({0.0});
    EXPECT_EQ(war()->getForcesWarTargetID(kForce3), 1);
}

TEST_F(WarTest, AForceWithoutACandidateChoosesAgainAfterItsNextRestart) {
    hold(eTeamType_Player, {6, 15, 16});
    archive_->setNextTeamFightCooldownRemainTimes({100, 100, 2, 100, 100, 100, 100, 100, 100, 100, 100});
    // The cooldown goes from 2 to 1, and the choice finds nothing. The force then stops choosing
    // even though its target is still 0, so the search isn't repeated at every step.
    war()->update(1);
    EXPECT_EQ(war()->getTargetCities()[3], 0);
    EXPECT_FALSE(war()->isChoosingTarget(kForce4));
    // City 16 goes back to force 3, which gives force 4 a candidate again. It isn't noticed until
    // the cooldown expires and sets the force choosing.
    hold(eTeamType_Player, {6, 15});
    hold(kForce3, {9, 10, 11, 12, 13, 14, 16});
    war()->update(1);  // the cooldown restarts
    EXPECT_TRUE(war()->isChoosingTarget(kForce4));
    draws({0.0});
    war()->update(1);
    EXPECT_EQ(war()->getTargetCities()[3], 16);
}

// Force 4 (7, 8) aims at 6 each time, and each attack fails.
TEST_F(WarTest, AForcesOfflineWarsAreAtMostThreeEachATargetChoiceAndItsSettlement) {
    // The draws go in pairs: 0.0 chooses city 6 and 0.9 loses the attack. There are four pairs, so
    // a fourth war would be logged too and break the count.
    draws({0.0, 0.9, 0.0, 0.9, 0.0, 0.9, 0.0, 0.9});
    s2d::ScopedLogCapture log;
    war()->forcesWarInOffline(kForce4, 5);
    EXPECT_EQ(log.sink().count("势力4 作战cityID:6 作战失败"), 3u);
    EXPECT_EQ(log.sink().lines().size(), 3u);
    EXPECT_EQ(war()->getTargetCities()[3], 0);
}

// ---------------------------------------------------------------------------------------------
// Settling: the player's defence

struct DefenceCase {
    int level;
    bool holds;
};

class DefenceTableTest : public WarTest, public ::testing::WithParamInterface<DefenceCase> {};

TEST_P(DefenceTableTest, EveryBlockingValueMustExceedItsFigure) {
    // The player needs a second city, because an only city can't fall. City 14 takes no part
    // otherwise.
    hold(eTeamType_Player, {6, 14});
    fortify({6}, GetParam().level);
    draws(kExactFigureDraws);
    // The result is true when the attacker wins. At level 6 one equal value is enough to lose the
    // city, though the other three exceed their figures.
    EXPECT_EQ(war()->dealWarResult(kForce2, 6), !GetParam().holds);
    ASSERT_EQ(war()->getDebrisJsonData().size(), 1u);
    EXPECT_EQ(war()->getDebrisJsonData(0).enemyAtks, "10-1056-1056-1056");
}

INSTANTIATE_TEST_SUITE_P(EqualFallsOneMoreHolds, DefenceTableTest,
                         ::testing::Values(DefenceCase{4, false}, DefenceCase{5, true}, DefenceCase{6, false},
                                           DefenceCase{7, false}, DefenceCase{8, false}));

TEST_F(WarTest, AHeldDefenceLeavesAnUnreadReportOfTheFigures) {
    hold(eTeamType_Player, {6, 14});
    fortify({6}, 5);
    int& posted = countNewReports();
    s2d::ScopedLogCapture log;
    draws(kExactFigureDraws);
    EXPECT_FALSE(war()->dealWarResult(kForce2, 6));
    EXPECT_EQ(archive_->getTeamTypeForCity(6), eTeamType_Player);
    EXPECT_TRUE(log.sink().contains("势力2 作战cityID:6 作战失败"));
    EXPECT_EQ(posted, 1);
    // The time is stored as a string of seconds and the ids as numbers. Attack figures and
    // defences stand in the same order, so 10 meets 11 and 1056 meets 1057.
    EXPECT_EQ(stored("GrandData_0_type"),
              R"({"atkTime":"1798280100","atkTeamID":2,"atkCityID":6,"isWin":0,"isRead":0,)"
              R"("enemyAtks":"10-1056-1056-1056","myDefences":"11-1057-1057-1057"})");
    EXPECT_EQ(war()->getCurrentNotReadDebrisNumber(), 1);
}

TEST_F(WarTest, ALostCityGoesToTheAttackerAtIndexFiveWithObserversReportAndNotice) {
    hold(eTeamType_Player, {2, 3});
    hold(kForce2, {1, 4, 5, 6});
    // Switched on beforehand so that the test can see it go with the lost city.
    HaremManager::getInstance()->setHaremHaveEnable(static_cast<HaremType>(0), true);
    OccupyRecorder occupied;
    archive_->addOccupyACityObserver(&occupied);
    int& posted = countNewReports();
    s2d::ScopedLogCapture log;
    draws({}, 0.0);  // level 1 blocks nothing

    EXPECT_TRUE(war()->dealWarResult(kForce3, 2));
    EXPECT_EQ(archive_->getTeamTypeForCity(2), kForce3);
    EXPECT_EQ(archive_->getTeamOccupiedCities(eTeamType_Player), V{3});
    // The city must leave the player's list as well as answer with its new holder.
    EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(2), 5);
    ASSERT_EQ(occupied.calls.size(), 1u);
    EXPECT_EQ(occupied.calls[0].state, 1);
    EXPECT_EQ(occupied.calls[0].city, 2);
    EXPECT_FALSE(occupied.calls[0].taken);
    EXPECT_FALSE(HaremManager::getInstance()->getHaremRunningData(static_cast<HaremType>(0)).isHave);
    EXPECT_TRUE(log.sink().contains("势力3 作战cityID:2 作战胜利"));
    ASSERT_EQ(war()->getDebrisJsonData().size(), 1u);
    const DebrisJsonData report = war()->getDebrisJsonData(0);
    EXPECT_EQ(report.atkTeamID, 3);
    EXPECT_EQ(report.atkCityID, 2);
    EXPECT_EQ(report.isWin, 1);
    EXPECT_EQ(report.isRead, 0);
    EXPECT_EQ(report.atkTime, "1798280100");
    EXPECT_EQ(report.myDefences, "0-0-0-0");
    EXPECT_EQ(posted, 1);
    // The observer is a local object registered by address, so it is removed before it goes out of
    // scope.
    archive_->removeOccupyACityObserver(&occupied);
}

TEST_F(WarTest, ThePlayersOnlyCityNeverFallsAndItsReportHasNoFigures) {
    hold(eTeamType_Player, {6});
    fortify({6}, 2);
    // A source held here, unlike one set by draws(), can be asked how many values are left.
    auto source = std::make_shared<s2d::ScriptedRandomSource>();
    s2d::ScopedRandomSource scoped(source);
    source->push(0.5);
    EXPECT_FALSE(war()->dealWarResult(kForce2, 6));
    EXPECT_EQ(source->remaining(), 1u);  // nothing drawn
    EXPECT_EQ(archive_->getTeamTypeForCity(6), eTeamType_Player);
    const DebrisJsonData report = war()->getDebrisJsonData(0);
    EXPECT_EQ(report.isWin, 0);
    // The attack figures stay at zero because none were worked out, while the report still shows
    // the defence values of level 2.
    EXPECT_EQ(report.enemyAtks, "0-0-0-0");
    EXPECT_EQ(report.myDefences, "5-499-1000-1000");
}

// ---------------------------------------------------------------------------------------------
// Settling: two computer forces

struct GainCase {
    // Cities beyond the two the force starts with. -1 stands for a force that has fallen below its
    // start.
    int gained;
    double r;
    bool wins;
};

class ComputerAttackTest : public WarTest, public ::testing::WithParamInterface<GainCase> {};

// Force 4 starts with two cities; it attacks city 6 of force 2.
TEST_P(ComputerAttackTest, OneInFourWhileGainingFewerThanForty) {
    V held;
    if (GetParam().gained >= 0) held = {7, 8};
    if (GetParam().gained < 0) held = {7};
    // Ids from 200 lie outside the map and serve to raise the count: 39 gained means 7, 8 and 200
    // to 238, 41 cities in all.
    for (int extra = 0; extra < GetParam().gained; ++extra) held.push_back(200 + extra);
    hold(kForce4, held);
    draws({GetParam().r});
    s2d::ScopedLogCapture log;
    EXPECT_EQ(war()->dealWarResult(kForce4, 6), GetParam().wins);
    EXPECT_EQ(archive_->getTeamTypeForCity(6), GetParam().wins ? kForce4 : kForce2);
    // Reports are for attacks on the player, so a war between two computer forces leaves none.
    EXPECT_TRUE(war()->getDebrisJsonData().empty());
    EXPECT_EQ(log.sink().lines().size(), 1u);
}

// The draw wins up to and including 0.25. With 40 gained or with fewer cities than at the start,
// even a draw of 0.0 loses.
INSTANTIATE_TEST_SUITE_P(Gains, ComputerAttackTest,
                         ::testing::Values(GainCase{0, 0.25, true}, GainCase{0, 0.2501, false},
                                           GainCase{39, 0.0, true}, GainCase{40, 0.0, false},
                                           GainCase{-1, 0.0, false}));

TEST_F(WarTest, AComputerDefenderWithOneCityNeverLosesIt) {
    hold(kForce4, {7});
    auto source = std::make_shared<s2d::ScriptedRandomSource>(std::vector<double>{0.0});
    s2d::ScopedRandomSource scoped(source);
    EXPECT_FALSE(war()->dealWarResult(kForce3, 7));
    // The last city is decided before any draw, so the value that would have won is still there.
    EXPECT_EQ(source->remaining(), 1u);
    EXPECT_EQ(archive_->getTeamTypeForCity(7), kForce4);
}

struct RefusedCase {
    int attacker;
    int city;
};

class RefusedAttackTest : public WarTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedAttackTest, FailsWithALogLineNoDrawAndNoReport) {
    auto source = std::make_shared<s2d::ScriptedRandomSource>(std::vector<double>{0.0});
    s2d::ScopedRandomSource scoped(source);
    s2d::ScopedLogCapture log;
    EXPECT_FALSE(war()->dealWarResult(static_cast<TeamType>(GetParam().attacker), GetParam().city));
    EXPECT_EQ(source->remaining(), 1u);
    EXPECT_TRUE(war()->getDebrisJsonData().empty());
    // A refused attack returns false just like a lost one, and the log line tells the two apart.
    EXPECT_TRUE(log.sink().containsSubstring("cannot attack city"));
}

// An attacker outside 1-12, a city no force holds, a force attacking its own city.
INSTANTIATE_TEST_SUITE_P(Refused, RefusedAttackTest,
                         ::testing::Values(RefusedCase{13, 6}, RefusedCase{0, 6}, RefusedCase{3, 99},
                                           RefusedCase{2, 6}));

// ---------------------------------------------------------------------------------------------
// Offline attacks

class OfflineTest : public WarTest {
protected:
    // The player holds the top row but city 8; force 4 holds 8, force 3 the bottom row. Every
    // city of the player holds, so the map stays as it is.
    void SetUp() override {
        WarTest::SetUp();
        // Kept apart from SetUp so that tests can lay out the map again after freshArchive().
        arrange();
    }
    void arrange() {
        hold(eTeamType_Player, {1, 2, 3, 4, 5, 6, 7});
        hold(kForce2, {});
        hold(kForce4, {8});
        hold(kForce3, {9, 10, 11, 12, 13, 14, 15, 16});
        // City 1 is left out, since offline attacks never go there. Level 9 holds against any
        // figure, so these tests need no scripted draws.
        fortify({2, 3, 4, 5, 6, 7}, 9);
    }
    // Other log lines may be captured as well, so only those with the text of a settled attack are
    // kept, in the order logged.
    std::vector<std::string> attacks(const s2d::CaptureLogSink& sink) const {
        std::vector<std::string> found;
        for (const std::string& line : sink.lines()) {
            if (line.find("作战") != std::string::npos) found.push_back(line);
        }
        return found;
    }
};

struct AwayCase {
    long long seconds;
    std::vector<std::string> attacks;
};

class AwayTest : public OfflineTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(AwayTest, AttacksGrowWithTheTimeAwayNeverOnCityOneInAscendingAttackerOrder) {
    s2d::ScopedLogCapture log;
    war()->ourForcesWarInOffline(GetParam().seconds);
    EXPECT_EQ(attacks(log.sink()), GetParam().attacks);
    // Each of these attacks is on the player and so leaves one report.
    EXPECT_EQ(war()->getDebrisJsonData().size(), GetParam().attacks.size());
}

const std::vector<std::string> kOneAttack = {"势力4 作战cityID:7 作战失败"};
// The order follows the attacking city, not the number of the force: 8 attacks 7, then 10, 11 and
// 12 attack 2, 3 and 4. City 9 borders 1 on the player's side and is passed over.
const std::vector<std::string> kFourAttacks = {"势力4 作战cityID:7 作战失败", "势力3 作战cityID:2 作战失败",
                                               "势力3 作战cityID:3 作战失败", "势力3 作战cityID:4 作战失败"};

// The number changes at 3600 and at 14400 seconds, tested one second before and exactly on each
// limit. A whole year brings no more than four hours do.
INSTANTIATE_TEST_SUITE_P(Absences, AwayTest,
                         ::testing::Values(AwayCase{2, {}}, AwayCase{3599, {}}, AwayCase{3600, kOneAttack},
                                           AwayCase{14399, kOneAttack}, AwayCase{14400, kFourAttacks},
                                           AwayCase{31536000, kFourAttacks}));

TEST_F(OfflineTest, FewerEligiblePairsMakeFewerAttacks) {
    hold(eTeamType_Player, {1, 2});
    // City 10 borders 2 as well, but a city is attacked once, and city 3 comes first.
    hold(kForce2, {3, 4, 5, 6, 7});
    s2d::ScopedLogCapture log;
    war()->ourForcesWarInOffline(14400);  // k = 2, but the pairs are 3 -> 2 and 9 -> 1
    EXPECT_EQ(attacks(log.sink()), std::vector<std::string>{"势力2 作战cityID:2 作战失败"});
}

TEST_F(OfflineTest, APerSecondStepMakesNoOfflineAttackButTwoSecondsDo) {
    s2d::ScopedLogCapture log;
    war()->updateForcesWarCooldownTimes(1);
    EXPECT_TRUE(attacks(log.sink()).empty());
    EXPECT_TRUE(war()->getDebrisJsonData().empty());
}

TEST_F(OfflineTest, AnAttackerMidWarKeepsItsTargetAndSettlesThatWarToo) {
    // Force 4 aims at 16 with ten seconds left while its city 8 also borders the player's city 7.
    // The offline attack must not overwrite that target.
    archive_->setTeamFightCitys({0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0});
    archive_->setCurrentTeamFightingCooldownTimes({0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0});
    hold(kForce4, {8, 15});
    hold(kForce3, {9, 10, 11, 12, 13, 14, 16});
    WarRecorder& calls = record();
    draws({}, 0.9);
    s2d::ScopedLogCapture log;
    war()->updateForcesWarCooldownTimes(14400);
    // The offline attack is logged ahead of the force's own war.
    EXPECT_EQ(attacks(log.sink()).front(), "势力4 作战cityID:7 作战失败");
    // The long step reports the war once, with nothing left, instead of once for each second.
    EXPECT_EQ(calls.with("war 4"), std::vector<std::string>{"war 4 on 16 0"});
    EXPECT_EQ(calls.with("end 4"), std::vector<std::string>{"end 4 on 16 lost"});
}

TEST_F(OfflineTest, ACatchUpOfAnyLengthMakesOneStepPerForceAndAtMostKAttacks) {
    // The last value doesn't fit 32 bits, so the seconds have to stay long long all the way
    // through.
    for (const long long seconds : {2LL, 3600LL, 14400LL, 1000000LL, 31536000LL, 9000000000LL}) {
        freshArchive();
        arrange();
        WarRecorder& calls = record();
        s2d::ScopedLogCapture log;
        war()->updateForcesWarCooldownTimes(seconds);
        EXPECT_LE(attacks(log.sink()).size(), 4u) << seconds;
        for (int team = 2; team <= 12; ++team) {
            // One tick per force shows that the work doesn't grow with the length of the absence.
            EXPECT_EQ(calls.with("tick " + std::to_string(team)).size(), 1u) << seconds;
        }
        EXPECT_LE(calls.with("end").size(), 11u);
        // The next round's record() deletes this recorder, so the manager must not keep its
        // address.
        war()->removeForcesWarCooldownObserver(recorder_.get());
    }
}

// Everything a catch-up leaves behind, to compare two of them.
struct CatchUpOutcome {
    std::vector<std::string> archive;
    std::vector<std::string> log;
    std::vector<std::string> calls;
    bool operator==(const CatchUpOutcome&) const = default;
};

class CatchUpTest : public OfflineTest {
protected:
    CatchUpOutcome catchUp(long long seconds) {
        freshArchive();
        arrange();
        hold(kForce2, {101, 102});  // a force without a neighbour
        fortify({2, 3}, 1);         // two cities that fall
        // Forces 3 and 4 aim at each other's cities with 7 and 20 seconds left, so both wars are
        // settled within the catch-up.
        archive_->setTeamFightCitys({0, 0, 8, 16, 0, 0, 0, 0, 0, 0, 0, 0});
        archive_->setCurrentTeamFightingCooldownTimes({0, 7, 20, 0, 0, 0, 0, 0, 0, 0, 0});
        hold(kForce4, {8, 15});
        hold(kForce3, {9, 10, 11, 12, 13, 14, 16});
        WarRecorder& calls = record();
        // Seeded after the setup and right before the step, so that two runs meet the same
        // sequence of draws.
        s2d::Random::getInstance()->seed(20261229);
        s2d::ScopedLogCapture log;
        war()->updateForcesWarCooldownTimes(seconds);
        CatchUpOutcome outcome;
        // Read before save() to catch what the step itself stored, and again afterwards to catch
        // anything that was still only in memory.
        for (const char* key : {"TeamFightCitys", "TeamFightCooldownRemainTimes", "CurrentTeamFightingCooldownTimes"}) {
            outcome.archive.push_back(stored(key));
        }
        war()->save();
        for (const char* key : {"TeamFightCitys", "TeamFightCooldownRemainTimes", "CurrentTeamFightingCooldownTimes"}) {
            outcome.archive.push_back(stored(key));
        }
        for (int team = 1; team <= 12; ++team) outcome.archive.push_back(stored("Team_" + std::to_string(team) + "_OccupiedCities"));
        // Covers the 20 report slots, including those never written.
        for (int slot = 0; slot < 20; ++slot) outcome.archive.push_back(stored("GrandData_" + std::to_string(slot) + "_type"));
        outcome.log = log.sink().lines();
        outcome.calls = calls.calls;
        war()->removeForcesWarCooldownObserver(recorder_.get());
        return outcome;
    }
};

TEST_F(CatchUpTest, FourHoursAndAYearLeaveTheSameWorld) {
    const CatchUpOutcome fourHours = catchUp(14400);
    // Past four hours the length must not show in the result: same draws, same order of calls,
    // same stored text.
    const CatchUpOutcome year = catchUp(31536000);
    EXPECT_EQ(fourHours.archive, year.archive);
    EXPECT_EQ(fourHours.log, year.log);

    EXPECT_EQ(fourHours.calls, year.calls);
    // Storing the writes one at a time must leave the same result as the usual way. TearDown
    // resets the mode.
    GameDatabase::setArchiveWritesOneByOne(true);
    const CatchUpOutcome oneByOne = catchUp(14400);
    EXPECT_EQ(oneByOne.archive, fourHours.archive);
    EXPECT_EQ(oneByOne.log, fourHours.log);
    EXPECT_EQ(oneByOne.calls, fourHours.calls);
    // The catch-up did settle something.
    EXPECT_FALSE(fourHours.calls.empty());
    // Entry 18 is report slot 0: two readings of three lists and twelve city lists come before it.
    // It must differ from the text of an empty slot.
    EXPECT_NE(fourHours.archive[18], R"({"atkTime":"2016","atkTeamID":0,"atkCityID":0,"isWin":0,"isRead":0})");
}

TEST_F(OfflineTest, ACatchUpTheArchiveRefusesLeavesTheCitiesAndNoReport) {
    // At level 1 the cities would fall, so an unchanged list shows that the step was undone and
    // not merely that the defence held.
    fortify({2, 3, 4, 5, 6, 7}, 1);
    // Creates the manager while the archive still accepts writes, so that the refusal hits the
    // step alone.
    war();
    GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql == "COMMIT"; });
    s2d::ScopedLogCapture log;
    war()->updateForcesWarCooldownTimes(14400);
    GameDatabase::setArchiveFaultHook(nullptr);
    EXPECT_TRUE(log.sink().containsSubstring("did not store the war's step"));
    EXPECT_EQ(archive_->getTeamOccupiedCities(eTeamType_Player), (V{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(war()->getDebrisJsonData().empty());
    // The unread count has to go back together with the reports and the cities, or memory and
    // archive would disagree.
    EXPECT_EQ(war()->getCurrentNotReadDebrisNumber(), 0);
    EXPECT_EQ(stored("GrandData_0_type"), "<none>");
    // The next report goes to slot 0.
    war()->addNewDebrisData(reportJson(2, 1, 0));
    EXPECT_EQ(stored("GrandData_0_type"), reportJson(2, 1, 0));
}

// ---------------------------------------------------------------------------------------------
// Reports

TEST_F(WarTest, TheTwentyFirstReportDropsTheOldestAndSlotZeroHoldsTheNewOldest) {
    // The first report, for city 1, is pushed out. The front is then i = 1 with force 3 and city
    // 2, and the back is i = 20 with force 2 + 20 % 11 = 11 and city 21.
    for (int i = 0; i < 21; ++i) war()->addNewDebrisData(reportJson(2 + i % 11, i + 1, 0));
    const std::vector<DebrisJsonData> reports = war()->getDebrisJsonData();
    ASSERT_EQ(reports.size(), 20u);
    EXPECT_EQ(reports.front().atkCityID, 2);
    EXPECT_EQ(reports.back().atkCityID, 21);
    EXPECT_EQ(stored("GrandData_0_type"), reportJson(3, 2, 0));
    EXPECT_EQ(stored("GrandData_19_type"), reportJson(2 + 20 % 11, 21, 0));
    EXPECT_EQ(stored("GrandData_20_type"), "<none>");
}

TEST_F(WarTest, MarkingAReportReadRewritesOnlyItsSlotAndLowersTheUnreadCount) {
    war()->addNewDebrisData(reportJson(2, 1, 0));
    war()->addNewDebrisData(reportJson(3, 2, 0));
    // A marker behind the manager's back: rewriting every slot would replace it.
    storeRaw("GrandData_0_type", "left alone");
    war()->setDebrisJsonData(1);
    EXPECT_EQ(stored("GrandData_1_type"), reportJson(3, 2, 1));
    EXPECT_EQ(stored("GrandData_0_type"), "left alone");
    EXPECT_EQ(war()->getCurrentNotReadDebrisNumber(), 1);
    // Position 2 is one past the end and -1 lies before the start. Neither may change the unread
    // count.
    war()->setDebrisJsonData(2);
    war()->setDebrisJsonData(-1);
    EXPECT_EQ(war()->getCurrentNotReadDebrisNumber(), 1);
}

TEST_F(WarTest, ReportsWithMissingOrWrongTypedMembersReadAsDefaults) {
    // A text "7" isn't taken as the number 7, nor the number 12 as a time. Each wrong member falls
    // back on its own, so the rest of the report survives.
    war()->addNewDebrisData(R"({"atkTeamID":4,"atkCityID":"7","isWin":1,"atkTime":12,"myDefences":[1]})");
    const DebrisJsonData report = war()->getDebrisJsonData(0);
    EXPECT_EQ(report.atkTeamID, 4);
    EXPECT_EQ(report.atkCityID, 0);
    EXPECT_EQ(report.isWin, 1);
    EXPECT_EQ(report.atkTime, "");
    EXPECT_EQ(report.enemyAtks, "0-0-0-0");
    EXPECT_EQ(report.myDefences, "0-0-0-0");
}

TEST_F(WarTest, AddingDropsNonObjectsAndAttackersOutsideTheForces) {
    s2d::ScopedLogCapture log;
    // The last text has no atkTeamID, which reads as 0 and is therefore dropped like the two ids
    // outside 1 to 12. Each of the six leaves one log line.
    for (const char* text : {"not json", "[1,2]", "", R"({"atkTeamID":0})", R"({"atkTeamID":13})", R"({"isWin":1})"}) {
        war()->addNewDebrisData(text);
    }
    EXPECT_TRUE(war()->getDebrisJsonData().empty());
    EXPECT_EQ(log.sink().lines().size(), 6u);
    EXPECT_EQ(stored("GrandData_0_type"), "<none>");
}

TEST_F(WarTest, DeeplyNestedOrHugeReportTextIsDroppedWithoutHarm) {
    s2d::ScopedLogCapture log;
    war()->addNewDebrisData(std::string(2000, '[') + std::string(2000, ']'));
    war()->addNewDebrisData(R"({"atkTeamID":2,"atkTime":")" + std::string(5000, '1') + R"("})");
    EXPECT_TRUE(war()->getDebrisJsonData().empty());
    // There are two limits: the text of 5000 digits loses the whole report, while a time of 200
    // digits loses only that member.
    war()->addNewDebrisData(R"({"atkTeamID":2,"atkTime":")" + std::string(200, '1') + R"("})");
    ASSERT_EQ(war()->getDebrisJsonData().size(), 1u);
    EXPECT_EQ(war()->getDebrisJsonData(0).atkTime, "");
}

TEST_F(WarTest, TheWriterEscapesSoATextReadsBackUnchanged) {
    DebrisJsonData report = DebrisJsonData::none();
    report.atkTeamID = 2;
    report.atkTime = "1\"2\\3\n4";
    const std::string json = report.toJson();
    // In the raw string the backslashes stand as written. The newline comes out as a six-character
    // escape, which brings the compared start to exactly 28 characters.
    EXPECT_EQ(json.substr(0, 28), R"({"atkTime":"1\"2\\3\u000a4",)");
    const std::optional<DebrisJsonData> back = DebrisJsonData::fromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->atkTime, report.atkTime);
}

TEST_F(WarTest, WithoutReportsAPositionGivesTheRecordOfNoReport) {
    const DebrisJsonData none = war()->getDebrisJsonData(0);
    EXPECT_EQ(none.atkTime, "");
    EXPECT_EQ(none.atkTeamID, 0);
    EXPECT_EQ(none.isRead, 0);
    EXPECT_EQ(none.enemyAtks, "0-0-0-0");
    EXPECT_EQ(none.myDefences, "0-0-0-0");
    war()->addNewDebrisData(reportJson(2, 1, 0));
    // With one report stored, position 1 is just past the end and gives the empty record instead
    // of failing.
    EXPECT_EQ(war()->getDebrisJsonData(1).atkTeamID, 0);
    EXPECT_EQ(war()->getDebrisJsonData(0).atkTeamID, 2);
}

TEST_F(WarTest, LoadingSkipsEmptySlotsAndThenRewritesTheSlotsInOrder) {
    storeRaw("GrandData_0_type", reportJson(2, 1, 0));
    storeRaw("GrandData_2_type", reportJson(3, 2, 0));
    // A broken slot is skipped like an empty one, so slots 0, 2 and 5 become reports 0, 1 and 2.
    storeRaw("GrandData_3_type", "{broken");
    storeRaw("GrandData_5_type", reportJson(4, 3, 1));
    restart();
    const std::vector<DebrisJsonData> reports = war()->getDebrisJsonData();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[1].atkCityID, 2);
    EXPECT_EQ(stored("GrandData_1_type"), reportJson(3, 2, 0));
    EXPECT_EQ(stored("GrandData_2_type"), reportJson(4, 3, 1));
    // Slot 5 has moved to slot 2 and must be overwritten with the empty record, or the next load
    // would read the same report twice.
    EXPECT_EQ(stored("GrandData_5_type"), R"({"atkTime":"2016","atkTeamID":0,"atkCityID":0,"isWin":0,"isRead":0})");
    // Marking the second report read now changes its own slot only.
    war()->setDebrisJsonData(1);
    EXPECT_EQ(stored("GrandData_1_type"), reportJson(3, 2, 1));
    EXPECT_EQ(stored("GrandData_2_type"), reportJson(4, 3, 1));
}

TEST_F(WarTest, LoadingSlotsInOrderWritesNothing) {
    storeRaw("GrandData_0_type", reportJson(2, 1, 0));
    storeRaw("GrandData_1_type", reportJson(3, 2, 0));
    restart();
    EXPECT_EQ(war()->getDebrisJsonData().size(), 2u);
    // Slots without gaps need no rewriting: slot 2 is still absent rather than filled with the
    // empty record.
    EXPECT_EQ(stored("GrandData_2_type"), "<none>");
}

}  // namespace
