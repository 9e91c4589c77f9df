/*
 * Checks when changes of diamonds, people, awakening pills and prestige reach their observers, and
 * how the daily tokens are limited and refilled. Diamonds, people and pills tell at once on each
 * change, while prestige collects changes until its updatePerSecond runs. One recorder listens to
 * them all, so the order across ledgers can be compared in one list. The token tests fill the
 * archive before they first ask for AssetsToken, because the refill is decided from the stored
 * day.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/DateHelper.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsPeople.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/AssetsToken.h"
#include "GamePlayData/EconomyFixture.h"
#include "s2d/WallClock.h"

namespace {

// One object behind four interfaces gives one list in order of arrival; the prefix tells which
// ledger spoke.
class LedgerRecorder : public AssetsDiamondProtocol,
                       public AssetsPeopleProtocol,
                       public AssetsAwakenDanProtocol,
                       public AssetsPrestigeProtocol {
public:
    void onAssetsDiamondNumberUpdated(BigInteger n) override { seen.push_back("diamond " + bigIntegerToString(n)); }
    void onAssetsPeopleNumberUpdated(BigInteger n) override { seen.push_back("people " + bigIntegerToString(n)); }
    void onAssetsAwakenDanNumberUpdated(BigInteger n) override { seen.push_back("pills " + bigIntegerToString(n)); }
    void onAssetsPrestigeNumberUpdated(BigInteger n) override { seen.push_back("prestige " + bigIntegerToString(n)); }
    std::vector<std::string> seen;
};

using CurrencyLedgersTest = EconomyTest;

TEST_F(CurrencyLedgersTest, DiamondMoraleAndPillChangesReachListenersAtOnce) {
    LedgerRecorder recorder;
    AssetsDiamond::getInstance()->addDiamondNumberObserver(&recorder);
    AssetsPeople::getInstance()->addPeopleNumberObserver(&recorder);
    AssetsAwakenDan::getInstance()->addAwakenDanNumberObserver(&recorder);

    // The packaged data starts with 50 diamonds, so this gives 55, and taking 15 below gives 40.
    AssetsDiamond::getInstance()->addTotalDiamondNumber(5);
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(AssetsDiamond::getInstance()->getCurrentDiamondNumber() - 15);
    // Adding nothing still sends a notice, "people 0".
    AssetsPeople::getInstance()->addTotalPeopleNumber(0);
    AssetsPeople::getInstance()->setCurrentPeopleNumber(9);
    AssetsAwakenDan::getInstance()->addTotalAwakenDanNumber(3);

    // The pill count is read back, so the expected list does not depend on how many pills a new
    // game starts with.
    const std::string pills = "pills " + bigIntegerToString(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber());
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"diamond 55", "diamond 40", "people 0", "people 9", pills}));
    // The recorder lives on the stack and the ledgers are singletons, so it has to be removed
    // before the test returns.
    AssetsDiamond::getInstance()->removeDiamondNumberObserver(&recorder);
    AssetsPeople::getInstance()->removePeopleNumberObserver(&recorder);
    AssetsAwakenDan::getInstance()->removeAwakenDanNumberObserver(&recorder);
}

TEST_F(CurrencyLedgersTest, PrestigeChangesWithinASecondGiveOneNoticeWithTheFinalCount) {
    LedgerRecorder recorder;
    AssetsPrestige* prestige = AssetsPrestige::getInstance();
    prestige->addPrestigeNumberObserver(&recorder);
    prestige->updatePerSecond();  // the first second after creation always tells
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"prestige 7"}));

    // The count goes 10, 15, 30 within the second. Listeners hear only 30, at the next update.
    prestige->setCurrentPrestigeNumber(10);
    prestige->addTotalPrestigeNumber(5);
    prestige->setCurrentPrestigeNumber(30);
    EXPECT_EQ(recorder.seen.size(), 1u);
    prestige->updatePerSecond();
    prestige->updatePerSecond();  // nothing changed
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"prestige 7", "prestige 30"}));
    prestige->removePrestigeNumberObserver(&recorder);
}

TEST_F(CurrencyLedgersTest, TokensStayWithinZeroAndTheAllowance) {
    // The stored day has to be today. With an older one the first read would refill the tokens to
    // 5 and the 4 expected below would be lost.
    archive_->setGameDays(DateHelper::GetDateNow());
    archive_->setTokenTotals(5);
    archive_->setCurrentAvailableToken(4);
    AssetsToken* tokens = AssetsToken::getInstance();
    EXPECT_EQ(tokens->getCurrentAvailableToken(), 4);
    // 4 + 3 = 7 is cut to the allowance of 5; below, 5 - 9 stops at 0, and taking one more leaves
    // it there.
    tokens->addTokenCurrent(3);
    EXPECT_EQ(tokens->getCurrentAvailableToken(), 5);
    tokens->addTokenCurrent(-9);
    EXPECT_EQ(tokens->getCurrentAvailableToken(), 0);
    tokens->addTokenCurrent(-1);
    EXPECT_EQ(tokens->getCurrentAvailableToken(), 0);
}

TEST_F(CurrencyLedgersTest, TokensRefillOnANewDayAndStoreTheDay) {
    // 2015-01-21 10:00 UTC; the stored token day is the day before.
    s2d::ScopedWallClock clock(std::make_shared<s2d::ManualWallClock>(1421834400000LL, 0));
    // Only ten hours and one second before the clock's time, so the refill goes by the calendar
    // day and not by 24 hours passed.
    archive_->setGameDays("20150120235959");
    archive_->setTokenTotals(6);
    archive_->setCurrentAvailableToken(1);
    EXPECT_EQ(AssetsToken::getInstance()->getCurrentAvailableToken(), 6);
    EXPECT_EQ(archive_->getGameDays(), "20150121100000");

    // A second instance on the same day finds today's date stored and keeps the 2 tokens. If the
    // refill did not store the day, each start of the game would hand out the full 6 again.
    AssetsToken::destroyInstance();
    archive_->setCurrentAvailableToken(2);
    EXPECT_EQ(AssetsToken::getInstance()->getCurrentAvailableToken(), 2);
}

}  // namespace
