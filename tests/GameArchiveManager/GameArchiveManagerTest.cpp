#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include "phone/SdkJournal.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/ArchiveFixture.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsPeople.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/AssetsToken.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "Services/BackEndDataHelper.h"
#include "s2d/Assert.h"
#include "s2d/Log.h"
#include "s2d/WallClock.h"

namespace {

using ArchiveDefaultsTest = ArchiveTest;

// One row of the defaults table. The answer is kept as a callable, so the getter runs against the
// archive handed in by the loop and not while the table is being built.
struct DefaultCase {
    const char* what;
    std::function<std::string(GameArchiveManager&)> answer;
    std::string expected;
};

// The overloads bring the getters' different return types down to text, so one table can hold them
// together. The bool overload matters: without it a bool would promote to int and print 0 or 1,
// while the rows for bool getters expect "true" or "false".
std::string text(int v) { return std::to_string(v); }
std::string text(long long v) { return std::to_string(v); }
std::string text(bool v) { return v ? "true" : "false"; }
// std::to_string prints a float with six decimals, so 0 becomes "0.000000". The float rows build
// their expected cell with this same function and need no hand-written zeros.
std::string text(float v) { return std::to_string(v); }
std::string text(const BigInteger& v) { return bigIntegerToString(v); }
std::string text(const std::string& v) { return v; }

// Pastes the call after "a." in a lambda without captures. Commas inside the call's own
// parentheses do not split the macro argument, which is why a getter with two arguments, such as
// getDefLevelByType(5, eDefType_Wall), can be passed too.
#define ANSWER(expr) [](GameArchiveManager& a) { return text(a.expr); }

// Nothing is stored by this case, so the answers come from the defaults. A getter added to the
// archive needs its own row here, with the expected text in the form its text() overload prints.
TEST_F(ArchiveDefaultsTest, FreshArchiveAnswersEveryKeysDefault) {
    const DefaultCase cases[] = {
        {"coins", ANSWER(getCurrentCoins()), "100"},
        {"diamonds", ANSWER(getCurrentDiamond()), "50"},
        {"prestige", ANSWER(getCurrentPrestige()), "7"},
        {"available tokens", ANSWER(getCurrentAvailableToken()), "10"},
        {"token totals", ANSWER(getTokenTotals()), "10"},
        {"morale", ANSWER(getCurrentPeople()), "0"},
        {"awaken pills", ANSWER(getCurrentAwakenDan()), "0"},
        {"offline coins", ANSWER(getOnHookCoinTotal()), "0"},
        {"court mark", ANSWER(getLastCourtExperienceData()), "0"},
        {"military command", ANSWER(getCurrentBuyBinQuanValue()), "5"},
        {"court level", ANSWER(getCurrentCourtLevel()), "1"},
        {"court step", ANSWER(getCurrentCourtStep()), "1"},
        {"background time", ANSWER(getLastAppEnterBackgroundTime()), "0"},
        {"time difference", ANSWER(getNetworkAndLocalDifftime()), "0"},
        {"cheating", ANSWER(getIsCheating()), "false"},
        {"infantry level", ANSWER(getSoldierLevel(eSoldierType_Infantry)), "1"},
        {"cavalry class", ANSWER(getSoldierTrainLevel(eSoldierType_Cavalry)), "1"},
        {"minister 0", ANSWER(getMinisterLevel(0)), "1"},
        {"minister 1", ANSWER(getMinisterLevel(1)), "0"},
        {"minister 27", ANSWER(getMinisterLevel(27)), "0"},
        {"runner 5", ANSWER(getRunnersLevel(5)), "0"},
        {"general 0 level", ANSWER(getGeneralLevel(static_cast<GENERAL_TYPES>(0))), "1"},
        {"general 2 level", ANSWER(getGeneralLevel(static_cast<GENERAL_TYPES>(2))), "1"},
        {"general 3 level", ANSWER(getGeneralLevel(static_cast<GENERAL_TYPES>(3))), "0"},
        {"general 2 bought", ANSWER(isGeneralBuy(static_cast<GENERAL_TYPES>(2))), "1"},
        {"general 20 bought", ANSWER(isGeneralBuy(eGeneralType_Ruler)), "0"},
        {"general skill", ANSWER(getHasUnlockedGeneralSkill(static_cast<GENERAL_TYPES>(4))), "false"},
        {"technology 3", ANSWER(getStateTechnologyLevel(eStateTechnology_SoldierHp)), "0"},
        {"achievement level", ANSWER(getCurrentAchievementLevel(eAchievement_Kowtows)), "1"},
        {"achievement progress", ANSWER(getCurrentAchievementData(eAchievement_Kowtows)), "0"},
        {"achievement claimed", ANSWER(getIsGotAchievementReward(eAchievement_Kowtows)), "false"},
        {"reward waiting", ANSWER(getIsHaveAchieveOrActiveToGet(1)), "false"},
        {"daily progress", ANSWER(getCurrentActiveEventData(eActiveEvent_Last)), "0"},
        {"daily claimed", ANSWER(getIsGotActiveEventReward(eActiveEvent_Kowtow)), "0"},
        {"activity points", ANSWER(getCurrentHasActiveValue()), "0"},
        {"activity box", ANSWER(isGotActiveEventBox(2)), "0"},
        {"active days", ANSWER(getActiveDays()), "20150120"},
        {"music", ANSWER(getEnableMusic()), "true"},
        {"effects", ANSWER(getEnableEffect()), "true"},
        {"gift bag", ANSWER(hasBoughtPackage(eGiftBag_Last)), "0"},
        {"first purchase", ANSWER(isFirstPurchase()), "true"},
        {"ruler skill cooldown", ANSWER(getSodrunSkillCDTimes(ZhongQinZhuWo)), "1800"},
        {"coin bonus", ANSWER(getAddQuindarCoinsPercent()), text(0.0f)},
        {"crit chance", ANSWER(getQuindarCritPercent()), text(0.0f)},
        {"manual tier", ANSWER(getAddQuindarLevel()), "0"},
        {"drums level", ANSWER(getDrumsLevel()), "0"},
        {"intensify level", ANSWER(getIntensifyDrumsLevel()), "0"},
        {"drum maximum", ANSWER(getMaxDrumsValue()), text(100.0f)},
        {"drum life", ANSWER(getDrumsLifeValue()), text(100.0f)},
        {"drum repair", ANSWER(getDrumsLifeCooldownRemainTimes()), "300"},
        {"intimacy", ANSWER(getHaremIntimacy(static_cast<HaremType>(11))), "0"},
        {"full intimacy", ANSWER(getHaremFullIntimacyTime(static_cast<HaremType>(0))), "0"},
        {"lady reward", ANSWER(getIsHaveHaremGirlGoOutReward(1)), "false"},
        {"diamond pack", ANSWER(isBuyDiamond(eStoreDiamond_First)), "0"},
        {"ruler style", ANSWER(isBuyKingStyle()), "0"},
        {"offer countdown", ANSWER(getPreferentialCDTimes()), "0"},
        {"offer bought", ANSWER(isBuyPreferential()), "0"},
        {"surprise gift", ANSWER(getSurpriseGiftLevel()), "0"},
        {"pay money", ANSWER(getTotalPayMoney()), text(0.0f)},
        {"coin exchange", ANSWER(getCurrentExchangeCoins()), "0"},
        {"pill exchange", ANSWER(getCurrentExchangeAwakenDan()), "0"},
        {"tutorial", ANSWER(getTutorialCount()), "0"},
        {"lost battles", ANSWER(getPassStageUseTime()), "1"},
        {"lifetime coins", ANSWER(getAllGetCoins()), "0"},
        {"play seconds", ANSWER(getGameTimes()), "0"},
        {"token day", ANSWER(getGameDays()), "20150120"},
        {"skill experience", ANSWER(getGeneralArtifactValue(static_cast<GENERAL_TYPES>(7))), "0"},
        {"skill level", ANSWER(getCurrentGeneralArtifactLevel(static_cast<GENERAL_TYPES>(7))), "1"},
        {"awakening", ANSWER(getGeneralAwakeningLevel(static_cast<GENERAL_TYPES>(7))), "0"},
        {"fragments", ANSWER(getGeneralHasDebrisNumber(static_cast<GENERAL_TYPES>(7))), "0"},
        {"weapon", ANSWER(isGeneralWeaponHave(static_cast<GENERAL_TYPES>(7), 2)), "0"},
        {"lane", ANSWER(getHistorySquadData(eSquadType_2)), "-1"},
        {"first clear", ANSWER(isEliteEveryCheckPointFirstIn(9, eBattleType_Normal)), "0"},
        {"state", ANSWER(getCurrentUnlockedStateID()), "1"},
        {"frontier city", ANSWER(getCurrentUnlockedCityID(1)), "1"},
        {"level index", ANSWER(getCurrentUnlockedLevelIndex(40)), "0"},
        {"elite index", ANSWER(getCurrentUnlockedEliteLevelIndex(40)), "0"},
        {"stage number", ANSWER(getCurrentStageID()), "1"},
        {"defence level", ANSWER(getDefLevelByType(5, eDefType_Wall)), "1"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run lists each wrong default, and the
    // label tells the rows apart.
    for (const DefaultCase& c : cases) EXPECT_EQ(c.answer(*archive_), c.expected) << c.what;
}

TEST_F(ArchiveDefaultsTest, MissingStartingFiguresDefaultToEmptyTextWhichReadsAsZero) {
    // The replacement table has an InitialCoins column but no row, so there is no starting figure
    // to find. The fresh answers of 100 coins and 10 tokens then become 0. The restart is needed
    // for the archive to work from the new package.
    files_.packageGamePlay("CREATE TABLE T_Assets (id INTEGER PRIMARY KEY, InitialCoins TEXT);");
    restart();
    EXPECT_EQ(archive_->getCurrentCoins(), 0);
    EXPECT_EQ(archive_->getTokenTotals(), 0);
}

using ArchiveEncodingTest = ArchiveTest;

// Pins the text forms: floats with six decimals, bools as 1 or 0, lists joined by hyphens, big
// integers as plain digits. Saved archives depend on these forms, so changing one changes how
// existing data is read.
TEST_F(ArchiveEncodingTest, EachSetterStoresItsValueInItsKeysTextForm) {
    archive_->setQuindarCritPercent(0.25f);
    archive_->setTotalPayMoney(12.5f);
    archive_->setAllGetCoins(stringToBigInteger("5000000000"));
    archive_->setGameTimes(5000000000LL);
    archive_->setIsCheating(true);
    archive_->setEnableMusic(false);
    archive_->setHaremIntimacy(static_cast<HaremType>(11), 450);
    archive_->setHaremFullIntimacyTime(static_cast<HaremType>(3), 7200);
    archive_->setMinistersCooldownRemainTimes(0, YuZhiWeiLai, {12, 0, 5});
    archive_->setMinistersSkillRemainTimes(0, WuHuangWanSui, {});
    archive_->setGotDebrisCityID(static_cast<GENERAL_TYPES>(15), {0, 12, 30});
    // Thirty digits do not fit in 64 bits, so this value survives only if it stays a BigInteger
    // all the way to its text.
    archive_->setCurrentAchievementData(eAchievement_CoinsGot, stringToBigInteger("123456789012345678901234567890"));

    EXPECT_EQ(stored("quindarCritPercent"), "0.250000");
    EXPECT_EQ(stored("payMoney"), "12.500000");
    EXPECT_EQ(stored("AllGetCoins"), "5000000000");
    EXPECT_EQ(stored("GameTimes"), "5000000000");
    EXPECT_EQ(stored("kIsCheating"), "1");
    EXPECT_EQ(stored("KEnableMusic"), "0");
    EXPECT_EQ(stored("KIntimacy11"), "450");
    EXPECT_EQ(stored("KFullIntimacy3"), "7200");
    EXPECT_EQ(stored("MinisterID_0_SKILL_1_RemainTimes"), "12-0-5");
    EXPECT_EQ(stored("MinisterID_0_Skill_0_ContinueRemainTimes"), "");
    EXPECT_EQ(stored("GotDebrisCityID_15_type"), "0-12-30");
    EXPECT_EQ(stored("kAchieveComplete_3_type"), "123456789012345678901234567890");

    // Writing false after true shows that the key is overwritten with "0" and neither keeps its
    // old value nor disappears.
    archive_->setIsCheating(false);
    EXPECT_EQ(stored("kIsCheating"), "0");
}

TEST_F(ArchiveEncodingTest, ValuesComeBackWholeAfterARestart) {
    archive_->setAllGetCoins(stringToBigInteger("5000000000"));
    // 4294967296 is 2 to the power of 32, so a pass through a 32-bit integer would bring it back
    // as 0. In the same way 5000000000 would come back as 705032704.
    archive_->setTokenTotals(stringToBigInteger("4294967296"));
    archive_->setGameTimes(5000000000LL);
    archive_->setQuindarCritValue(2.5f);
    archive_->setEnableEffect(false);
    archive_->setActiveDays("20261226101500");
    // Without the restart the getters could answer from memory. After it they have to parse the
    // stored text.
    restart();
    EXPECT_EQ(bigIntegerToString(archive_->getAllGetCoins()), "5000000000");
    EXPECT_EQ(bigIntegerToString(archive_->getTokenTotals()), "4294967296");
    EXPECT_EQ(archive_->getGameTimes(), 5000000000LL);
    EXPECT_FLOAT_EQ(archive_->getQuindarCritValue(), 2.5f);
    EXPECT_FALSE(archive_->getEnableEffect());
    EXPECT_EQ(archive_->getActiveDays(), "20261226101500");
}

// Unreadable text does not fall back to the default: "abc" gives 0 although a fresh archive
// answers 5, and "text" turns the music off although it starts on. Leading spaces are skipped, and
// reading stops at the first character that is not a digit, so "12abc" gives 12.
TEST_F(ArchiveEncodingTest, NumbersAreReadByTheirLeadingDigits) {
    storeRaw("CurrentCourtLevel", "12abc");
    storeRaw("kBuyBinQuanValue", "abc");
    storeRaw("GameTimes", "  77 seconds");
    storeRaw("KEnableMusic", "text");
    storeRaw("kCurrentUnlocked_3_LevelIndex", "99999999999");
    restart();
    EXPECT_EQ(archive_->getCurrentCourtLevel(), 12);
    EXPECT_EQ(archive_->getCurrentBuyBinQuanValue(), 0);
    EXPECT_EQ(archive_->getGameTimes(), 77);
    EXPECT_FALSE(archive_->getEnableMusic());
    // Past the int range, and then past the six levels of a city: the nearest valid index.
    EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(3), 6);
}

TEST_F(ArchiveEncodingTest, DrumLifeDefaultsToTheStoredMaximum) {
    // Only the maximum is stored, not the drum life itself. The life therefore starts at 200 here,
    // where a fresh archive gives 100 for both figures.
    storeRaw("maxDrumsValue", "200.000000");
    restart();
    EXPECT_FLOAT_EQ(archive_->getDrumsLifeValue(), 200.0f);
}

using ArchiveCacheTest = ArchiveTest;

// Each cached getter answers from memory once read, so a change behind its back stays unseen
// until the next run; uncached getters see it at once.
TEST_F(ArchiveCacheTest, CachedGettersReadTheirKeyOncePerRun) {
    // A key with its getter, the default expected before the raw write, and the text written
    // behind the getter's back. The two values must differ, or the row could not tell a cached
    // answer from a fresh one.
    struct Case {
        const char* key;
        std::function<std::string(GameArchiveManager&)> answer;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"CurrentCourtLevel", ANSWER(getCurrentCourtLevel()), "1", "9"},
        {"kTutorialCount", ANSWER(getTutorialCount()), "0", "9"},
        {"kMinister_4_Level", ANSWER(getMinisterLevel(4)), "0", "9"},
        {"isGeneral_5_Buy", ANSWER(isGeneralBuy(static_cast<GENERAL_TYPES>(5))), "0", "9"},
        {"kActiveComplete_3_type", ANSWER(getCurrentActiveEventData(static_cast<ActiveEventType>(3))), "0", "9"},
        {"hasBought_203_Package", ANSWER(hasBoughtPackage(static_cast<GiftBagType>(203))), "0", "9"},
        {"General_3_EquipHave_1", ANSWER(isGeneralWeaponHave(static_cast<GENERAL_TYPES>(3), 1)), "0", "9"},
        {"sodrunSkill_4_Type", ANSWER(getSodrunSkillCDTimes(static_cast<SODRUNSKILL_TYPES>(4))), "1800", "9"},
        {"kSoldierLevelArcher", ANSWER(getSoldierLevel(eSoldierType_Archer)), "1", "9"},
        {"kCurrentUnlocked_2_CityID", ANSWER(getCurrentUnlockedCityID(2)), "1", "9"},
    };
    for (const Case& c : cases) {
        // This first call fills the cache, so it has to come before the raw write. Otherwise the
        // getter would read "9" straight away and the row would fail.
        EXPECT_EQ(c.answer(*archive_), c.before) << c.key;
        storeRaw(c.key, c.after);
        EXPECT_EQ(c.answer(*archive_), c.before) << c.key << " read again";
    }
    // A second loop checks the rows after a single restart, because by then the keys hold their
    // new text. For the court level the full sequence is 1, raw write of 9, still 1, restart, 9.
    restart();
    for (const Case& c : cases) EXPECT_EQ(c.answer(*archive_), c.after) << c.key << " after a restart";
}

// The counterpart of the cached case: the same steps without a restart, yet the second read
// already gives the new text, 100 then 5 for coins and 0 then 3 for general 6.
TEST_F(ArchiveCacheTest, UncachedGettersReadTheirKeyEveryCall) {
    EXPECT_EQ(archive_->getCurrentCoins(), 100);
    storeRaw("kCurrentCoins", "5");
    EXPECT_EQ(archive_->getCurrentCoins(), 5);
    EXPECT_EQ(archive_->getGeneralLevel(static_cast<GENERAL_TYPES>(6)), 0);
    storeRaw("kGeneral_6_Level", "3");
    EXPECT_EQ(archive_->getGeneralLevel(static_cast<GENERAL_TYPES>(6)), 3);
}

TEST_F(ArchiveCacheTest, SetterRefreshesTheCacheAndWritesAtOnce) {
    EXPECT_EQ(archive_->getCurrentCourtStep(), 1);
    archive_->setCurrentCourtStep(4);
    // The text is checked without a call to save(), so the setter itself must have written it. The
    // raw "2" that follows goes unseen because the setter also put 4 in the cache.
    EXPECT_EQ(stored("CurrentCourtStep"), "4");
    storeRaw("CurrentCourtStep", "2");
    EXPECT_EQ(archive_->getCurrentCourtStep(), 4);
}

// Only a true answer is remembered. While the flag reads 0, each call goes back to the key, so the
// later "1" is seen at once. Once true has been returned, writing "0" no longer changes the answer
// within this run.
TEST_F(ArchiveCacheTest, FirstStartFlagIsReadAgainUntilItHoldsTrue) {
    storeRaw("firstInGame", "0");
    restart();
    EXPECT_FALSE(archive_->getFirstInGame());
    EXPECT_FALSE(archive_->getFirstInGame());
    storeRaw("firstInGame", "1");
    EXPECT_TRUE(archive_->getFirstInGame());
    storeRaw("firstInGame", "0");
    EXPECT_TRUE(archive_->getFirstInGame());
}

TEST_F(ArchiveCacheTest, LoadStoresTheCalendarTimeOnlyWhileTheFirstStartFlagHolds) {
    // 2026-12-26 10:15:00 UTC, local zone UTC.
    s2d::ScopedWallClock clock(std::make_shared<s2d::ManualWallClock>(1798280100000LL));
    // The manual clock has to be installed before the restart, because loading is the moment when
    // the calendar time is taken and stored.
    restart();
    EXPECT_EQ(stored("GameCalendarTimes"), "20261226101500");

    // With the flag at 0 the load leaves the stored time alone. The clock still stands at 2026, so
    // an overwrite would show up as 20261226101500 in place of the 2015 text.
    storeRaw("firstInGame", "0");
    storeRaw("GameCalendarTimes", "20150110011111");
    restart();
    EXPECT_EQ(archive_->getGameCalendarTimes(), "20150110011111");
}

using ArchiveTutorialTest = ArchiveTest;

TEST_F(ArchiveTutorialTest, EveryStepIsReportedWithItsLabelThenUploadedThenStored) {
    // A tutorial step and the label that must be reported for it.
    struct Case {
        int step;
        const char* label;
    };
    // Step 26 appears twice to show that a repeated step is reported again. Steps 0 and 27 get the
    // catch-all label, which means "other", while the label for 26 means "tutorial finished".
    const Case cases[] = {
        {3, "即将派遣小Sodrun关张第一次攻打徐州"},
        {1, "即将攻打徐州"},
        {26, "教程结束"},
        {26, "教程结束"},
        {0, "其他"},
        {27, "其他"},
    };
    // The helper is created before the journal is first cleared, so entries its creation might
    // leave cannot be counted among the two calls expected per step.
    BackEndDataHelper::getInstance();
    auto* journal = phone::SdkJournal::getInstance();
    for (const Case& c : cases) {
        // Clearing for each step makes index 0 the event and index 1 the upload of this step.
        // Without it, the entries of earlier steps would pile up in front.
        journal->clear();
        archive_->setTutorialCount(c.step);
        const auto calls = journal->entries();
        // This has to stop the test on failure, since the lines below index both entries and a
        // shorter list would be read past its end.
        ASSERT_EQ(calls.size(), 2u) << c.step;
        EXPECT_EQ(calls[0].call, "event");
        EXPECT_EQ(calls[0].args, (std::vector<std::string>{"新手引导", c.label})) << c.step;
        EXPECT_EQ(calls[1].call, "uploadNow");
        EXPECT_EQ(stored("kTutorialCount"), std::to_string(c.step));
        EXPECT_EQ(archive_->getTutorialCount(), c.step);
    }
}

// During step 1 generals 15, 17 and the ruler answer 60 whatever is stored: 17 was given level 4
// and still answers 60. General 16, also stored at 4, is not among them and keeps its level.
TEST_F(ArchiveTutorialTest, ShowcaseGeneralsFightAtLevelSixtyOnlyDuringStepOne) {
    archive_->setGeneralLevel(static_cast<GENERAL_TYPES>(17), 4);
    archive_->setGeneralLevel(static_cast<GENERAL_TYPES>(16), 4);
    // Steps 0 and 2 lie on either side of the special step, so a condition such as "up to 1" or
    // "from 1 on" would fail here.
    for (const int step : {0, 2}) {
        archive_->setTutorialCount(step);
        EXPECT_EQ(archive_->getGeneralLevel(static_cast<GENERAL_TYPES>(17)), 4) << step;
    }
    archive_->setTutorialCount(1);
    EXPECT_EQ(archive_->getGeneralLevel(static_cast<GENERAL_TYPES>(15)), 60);
    EXPECT_EQ(archive_->getGeneralLevel(static_cast<GENERAL_TYPES>(17)), 60);
    EXPECT_EQ(archive_->getGeneralLevel(eGeneralType_Ruler), 60);
    EXPECT_EQ(archive_->getGeneralLevel(static_cast<GENERAL_TYPES>(16)), 4);
}

TEST_F(ArchiveTutorialTest, StoryDialoguesAlwaysShow) {
    // The call meant to switch a dialogue off leaves the answer unchanged: the same stage and
    // timing still return true straight after it.
    archive_->setStorylineShowEnableFalse(9, eStorylineTiming_AfterWin);
    EXPECT_TRUE(archive_->getStorylineShowEnable(9, eStorylineTiming_AfterWin));
    EXPECT_TRUE(archive_->getStorylineShowEnable(1, eStorylineTiming_BeforeBattle));
}

using ArchiveStageMarkTest = ArchiveTest;

// City 3 of state 1 with one level passed: stage 3 x 6 + 1 - 5 = 14.
TEST_F(ArchiveStageMarkTest, MarkSettersStoreTheCurrentStageNumber) {
    storeRaw("kCurrentUnlocked_1_CityID", "3");
    storeRaw("kCurrentUnlocked_3_LevelIndex", "1");
    restart();
    // Stops the test if the seeded keys do not give 14, because the later checks expect that
    // number as the mark.
    ASSERT_EQ(archive_->getCurrentStageID(), 14);

    // The mark setters do not store the number passed in: the 1 for runner 3 and the 99 for
    // minister 25 both end up as 14, the stage reached at that moment. Weapons differ in part:
    // slot 0 given 1 stores 14, but slot 1 given 7 stores 7 as it is.
    archive_->setRunnersLevel(3, 1);
    archive_->setBoughtPackage(static_cast<GiftBagType>(204), 1);
    archive_->setPayMinisterLevelID(25, 99);
    archive_->setGeneralWeaponHave(static_cast<GENERAL_TYPES>(16), 0, 1);
    archive_->setGeneralWeaponHave(static_cast<GENERAL_TYPES>(16), 1, 7);
    EXPECT_EQ(stored("kRunners_3_Level"), "14");
    EXPECT_EQ(archive_->getRunnersLevel(3), 14);
    EXPECT_EQ(stored("hasBought_204_Package"), "14");
    EXPECT_EQ(archive_->hasBoughtPackage(static_cast<GiftBagType>(204)), 14);
    EXPECT_EQ(stored("PayMinister_25_LevelID"), "14");
    EXPECT_EQ(archive_->isGeneralWeaponHave(static_cast<GENERAL_TYPES>(16), 0), 14);
    EXPECT_EQ(stored("General_16_EquipHave_1"), "7");

    // A weapon value of 0 is stored as 0 and not replaced by the stage number, so an earlier mark
    // of 14 can be taken back.
    archive_->setGeneralWeaponHave(static_cast<GENERAL_TYPES>(16), 0, 0);
    EXPECT_EQ(stored("General_16_EquipHave_0"), "0");
}

// A second worked number for the same formula: city 2 with two levels passed gives 2 x 6 + 2 - 5 =
// 9.
TEST_F(ArchiveStageMarkTest, StageNumberCountsSixLevelsPerCity) {
    storeRaw("kCurrentUnlocked_1_CityID", "2");
    storeRaw("kCurrentUnlocked_2_LevelIndex", "2");
    restart();
    EXPECT_EQ(archive_->getCurrentStageID(), 9);
}

using ArchiveRecordTest = ArchiveTest;

// Each new record pushes the one before it into the history key. The first record has nothing to
// push, so after 8 the history key stays unwritten, and after 11 it holds 8.
TEST_F(ArchiveRecordTest, ExchangeKeepsThePreviousRecordAsHistoryOnceThereIsOne) {
    archive_->setCurrentExchangeCoins(8);
    EXPECT_EQ(stored("CurrentExchangeCoins"), "8");
    EXPECT_EQ(stored("HistoryExchangeCoins"), "<none>");
    archive_->setCurrentExchangeCoins(11);
    EXPECT_EQ(stored("HistoryExchangeCoins"), "8");
    EXPECT_EQ(stored("CurrentExchangeCoins"), "11");

    archive_->setCurrentExchangeAwakenDan(3);
    archive_->setCurrentExchangeAwakenDan(4);
    EXPECT_EQ(stored("HistoryExchangeAwakenDan"), "3");
    EXPECT_EQ(stored("CurrentExchangeAwakenDan"), "4");
}

TEST_F(ArchiveRecordTest, PerPackAndPerItemRecordsUseTheirOwnSlot) {
    archive_->setIsBuyDiamond(static_cast<StoreDiamondType>(103), 1);
    archive_->setCurrentBuyDiamond(static_cast<StoreDiamondType>(106), 20);
    archive_->setCurrentBuyPurchaseItem(static_cast<PurchaseItem>(11), 21);
    EXPECT_EQ(stored("isBuyDiamond_103"), "1");
    EXPECT_EQ(archive_->isBuyDiamond(static_cast<StoreDiamondType>(103)), 1);
    // Packs 102 and 104 are the neighbours of the one marked, so an index off by one would show up
    // here.
    EXPECT_EQ(archive_->isBuyDiamond(static_cast<StoreDiamondType>(102)), 0);
    EXPECT_EQ(archive_->isBuyDiamond(static_cast<StoreDiamondType>(104)), 0);
    EXPECT_EQ(stored("CurrentBuyDiamond_106_type"), "20");
    EXPECT_EQ(stored("BuyPurchaseItem_11_type"), "21");
}

// The claim key holds both the kind and its level, here kind 3 at level 2. Raising the level to 3
// makes the getter look under another key, where nothing is stored, so the next reward is open
// without clearing the old flag.
TEST_F(ArchiveRecordTest, AchievementClaimFlagBelongsToTheKindsCurrentLevel) {
    archive_->setCurrentAchievementLevel(eAchievement_CoinsGot, 2);
    archive_->setIsGotAchievementReward(eAchievement_CoinsGot, true);
    EXPECT_EQ(stored("kGotAchievement_3_type_2_level"), "1");
    EXPECT_TRUE(archive_->getIsGotAchievementReward(eAchievement_CoinsGot));
    archive_->setCurrentAchievementLevel(eAchievement_CoinsGot, 3);
    EXPECT_FALSE(archive_->getIsGotAchievementReward(eAchievement_CoinsGot));
}

TEST_F(ArchiveRecordTest, BuyingAGeneralCountsOneNewGeneralForTheDayThenStores) {
    ActiveEventManager* daily = ActiveEventManager::getInstance();
    // The daily manager is a shared instance that may already hold a count, so the test compares
    // with the figure before the purchase. The count grows by 1 although the stored value is 14.
    const BigInteger before = daily->getCurrentGotNewGeneralNum();
    archive_->setGeneralBuy(static_cast<GENERAL_TYPES>(9), 14);
    EXPECT_EQ(daily->getCurrentGotNewGeneralNum(), before + 1);
    EXPECT_EQ(stored("isGeneral_9_Buy"), "14");
    EXPECT_EQ(archive_->isGeneralBuy(static_cast<GENERAL_TYPES>(9)), 14);
}

TEST_F(ArchiveRecordTest, SharesAreCountedPerCalendarDay) {
    // The test keeps its own pointer to the clock so that it can move the time while the scoped
    // object has it installed.
    auto clock = std::make_shared<s2d::ManualWallClock>(1798280100000LL);  // 2026-12-26 10:15 UTC
    s2d::ScopedWallClock scoped(clock);
    EXPECT_EQ(archive_->getTodayShareCount(), 0);
    archive_->addTodayShareCount();
    archive_->addTodayShareCount();
    EXPECT_EQ(archive_->getTodayShareCount(), 2);
    // A full day later the count reads 0 before anything is written, and the next share gives 1,
    // not 3.
    clock->advanceSeconds(24 * 3600);
    EXPECT_EQ(archive_->getTodayShareCount(), 0);
    archive_->addTodayShareCount();
    EXPECT_EQ(archive_->getTodayShareCount(), 1);
}

// Tiers 1 to 3 multiply by 10, 250 and 4000. Tier 0 and the values outside the range, 4 and -1,
// give 1, which leaves a product unchanged.
TEST_F(ArchiveRecordTest, KowtowManualMultiplierByTier) {
    const int expected[] = {1, 10, 250, 4000, 1, 1};
    const int tiers[] = {0, 1, 2, 3, 4, -1};
    // The bound of 6 is the length of both arrays, which are matched by position. A new tier needs
    // an entry in each and a higher bound.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(GameArchiveManager::getAddQuindarMultiple(tiers[i]), expected[i]) << tiers[i];
}

using ArchiveRangeTest = ArchiveTest;

TEST_F(ArchiveRangeTest, IdsOutsideTheirRangeAreRefusedWithALogLine) {
    // The capture must exist before the first refused call, or its log line would be lost to the
    // checks at the end.
    s2d::ScopedLogCapture log;
    EXPECT_EQ(archive_->hasBoughtPackage(static_cast<GiftBagType>(200)), 0);
    archive_->setBoughtPackage(static_cast<GiftBagType>(207), 1);
    archive_->setCurrentBuyPurchaseItem(static_cast<PurchaseItem>(12), 5);
    archive_->setIsBuyDiamond(static_cast<StoreDiamondType>(100), 1);
    archive_->setGeneralLevel(static_cast<GENERAL_TYPES>(-1), 5);
    archive_->setHistorySquadData(static_cast<SquadType>(3), static_cast<GENERAL_TYPES>(4));
    archive_->setCurrentActiveEventData(static_cast<ActiveEventType>(0), BigInteger(5));
    EXPECT_EQ(archive_->getGeneralLevel(static_cast<GENERAL_TYPES>(-1)), 0);
    EXPECT_EQ(archive_->getHaremIntimacy(static_cast<HaremType>(12)), 0);
    EXPECT_FALSE(archive_->getIsHaveHaremGirlGoOutReward(13));
    // Refused setters must leave no key behind, not even one with the bad id in its name, so the
    // test asks for exactly the names such ids would produce.
    EXPECT_EQ(stored("hasBought_207_Package"), "<none>");
    EXPECT_EQ(stored("BuyPurchaseItem_12_type"), "<none>");
    EXPECT_EQ(stored("isBuyDiamond_100"), "<none>");
    EXPECT_EQ(stored("kGeneral_-1_Level"), "<none>");
    EXPECT_EQ(stored("HistorySquad_3_Data"), "<none>");
    EXPECT_EQ(stored("kActiveComplete_0_type"), "<none>");
    // The log line carries the key pattern with its %d unfilled and then the refused id, so both
    // the record family and the bad value can be read from it.
    EXPECT_TRUE(log.sink().containsSubstring("hasBought_%d_Package has no entry for 200"));
    EXPECT_TRUE(log.sink().containsSubstring("BuyPurchaseItem_%d_type has no entry for 12"));
}

TEST_F(ArchiveRangeTest, UnknownSoldierArmAnswersZeroAndStoresNothing) {
    EXPECT_EQ(archive_->getSoldierLevel(static_cast<SOLDIER_TYPES>(0)), 0);
    EXPECT_EQ(archive_->getSoldierTrainLevel(static_cast<SOLDIER_TYPES>(4)), 0);
    // The refused write comes first and the valid one second. Cavalry must then hold 9 while
    // infantry still answers 1, which shows that neither write landed on another arm.
    archive_->setSoldierLevel(static_cast<SOLDIER_TYPES>(4), 9);
    archive_->setSoldierLevel(eSoldierType_Cavalry, 9);
    EXPECT_EQ(stored("kSoldierLevelCavalry"), "9");
    EXPECT_EQ(archive_->getSoldierLevel(eSoldierType_Cavalry), 9);
    EXPECT_EQ(archive_->getSoldierLevel(eSoldierType_Infantry), 1);
}

TEST_F(ArchiveRangeTest, MinisterAndRunnerIdsAreAssertedFirst) {
    // With this mode off, a failed assertion is recorded and the call goes on, so the fallback
    // answer of 0 can be checked along with the report.
    s2d::ScopedAssertionMode mode(false);
    s2d::clearLastAssertionReport();
    EXPECT_EQ(archive_->getMinisterLevel(28), 0);
    ASSERT_NE(s2d::lastAssertionReport(), nullptr);
    // The condition is compared as literal text, so renaming the member or rewording the assertion
    // in the archive means changing this string too. Id 28 is the first one past the end, as 27 is
    // still answered by the defaults.
    EXPECT_EQ(s2d::lastAssertionReport()->condition, "id >= 0 && id < m_ministerLevels.size()");
    // Cleared between the two calls so that the second check cannot pass on the report left by the
    // first.
    s2d::clearLastAssertionReport();
    EXPECT_EQ(archive_->getRunnersLevel(-1), 0);
    ASSERT_NE(s2d::lastAssertionReport(), nullptr);
    EXPECT_EQ(s2d::lastAssertionReport()->condition, "id >= 0 && id < m_runnersLevels.size()");
}

using ArchiveSaveTest = ArchiveTest;

// The full save writes what the ledgers and managers hold, whether or not it changed.
TEST_F(ArchiveSaveTest, FullSaveWritesEveryLedgerFigure) {
    // The figures are placed in the managers and not passed to the archive, because save() takes
    // no arguments and gathers them from these shared instances. They must be set before it runs.
    AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(1234));
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(BigInteger(77));
    AssetsPeople::getInstance()->setCurrentPeopleNumber(stringToBigInteger("5000000000"));
    AssetsPrestige::getInstance()->setCurrentPrestigeNumber(BigInteger(31));
    AssetsAwakenDan::getInstance()->setCurrentAwakenDanNumber(BigInteger(12));
    MinisterDataHelper::getInstance()->setDrumsLifeValue(42.5f);
    archive_->save();

    EXPECT_EQ(stored("kCurrentCoins"), "1234");
    EXPECT_EQ(stored("kCurrentDiamond"), "77");
    EXPECT_EQ(stored("kCurrentPeople"), "5000000000");
    EXPECT_EQ(stored("kCurrentPrestige"), "31");
    EXPECT_EQ(stored("kCurrentAwakenDan"), "12");
    EXPECT_EQ(stored("DrumsLifeValue"), "42.500000");
    // These figures were not set above, so they are compared with what the managers hold now and
    // not with fixed numbers.
    EXPECT_EQ(stored("kCurrentAvailableToken"), bigIntegerToString(AssetsToken::getInstance()->getCurrentAvailableToken()));
    EXPECT_EQ(stored("kTokenTotals"), bigIntegerToString(AssetsToken::getInstance()->getTokenTotals()));
    EXPECT_EQ(stored("CurrentCourtLevel"), std::to_string(CourtManager::getInstance()->getCurrentCourtLevel()));
    EXPECT_EQ(stored("CurrentCourtStep"), std::to_string(CourtManager::getInstance()->getCurrentCourtStep()));
    EXPECT_EQ(stored("AllGetCoins"), bigIntegerToString(AssetsCoin::getInstance()->getAllCoinNumber()));
    EXPECT_EQ(stored("GameTimes"), std::to_string(AssetsTimer::getInstance()->getGameTimes()));
    // Only the presence of this key is checked, not its value.
    EXPECT_NE(stored("kBuyBinQuanValue"), "<none>");

    // The figures are committed: a new run reads them back.
    restart();
    EXPECT_EQ(archive_->getCurrentCoins(), 1234);
    EXPECT_EQ(archive_->getCurrentAwakenDan(), 12);
}

TEST_F(ArchiveSaveTest, FullSaveLeavesNoTransactionOpen) {
    EXPECT_TRUE(archive_->save());
    // A depth of 0 says that each scope opened during the save was closed again. The second
    // connection then confirms the same from outside the game's own bookkeeping.
    EXPECT_EQ(GameDatabase::getInstance()->archiveScopeDepth(), 0);
    // A transaction left open would hold the write lock against this second connection.
    sqlite3* other = files_.openSecondArchiveConnection();
    // BEGIN IMMEDIATE asks for the write lock at once. A plain BEGIN would put that off until the
    // first write and succeed even while another connection held the lock.
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

}  // namespace

namespace {

using ArchiveMinisterRowTest = ArchiveTest;

// A stored list of one character counts as nothing stored: one 0 per minister row.
TEST_F(ArchiveMinisterRowTest, RowListsOfAtMostOneCharacterReadAsOneZeroPerMinisterRow) {
    // The length comes from the loaded minister data, so the expected list follows the catalogue
    // when rows are added.
    const std::vector<long long> zeros(static_cast<size_t>(GamePlayData::getInstance()->getMinisterDataCount()), 0);
    EXPECT_EQ(archive_->getMinistersCooldownRemainTimes(0, WuHuangWanSui), zeros);
    // "7" would be a valid single number, yet it is ignored because of its length. A one-element
    // list below 10 therefore reads back as zeros.
    storeRaw("MinisterID_0_SKILL_0_RemainTimes", "7");
    EXPECT_EQ(archive_->getMinistersCooldownRemainTimes(0, WuHuangWanSui), zeros);
    // The running times use a key spelled "Skill" with "Continue", the cooldowns one spelled
    // "SKILL" without it. The text "12-0-5" is longer than one character, so it is split into its
    // three numbers.
    storeRaw("MinisterID_0_Skill_2_ContinueRemainTimes", "12-0-5");
    EXPECT_EQ(archive_->getMinistersSkillRemainTimes(0, ZhongQinZhuWo), (std::vector<long long>{12, 0, 5}));
    // 5000000000 needs 64 bits, so this round trip also guards the width of the list's elements.
    archive_->setMinistersCooldownRemainTimes(0, YuZhiWeiLai, {5000000000LL, 3});
    EXPECT_EQ(archive_->getMinistersCooldownRemainTimes(0, YuZhiWeiLai), (std::vector<long long>{5000000000LL, 3}));
}

}  // namespace

