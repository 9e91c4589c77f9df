/*
 * Reads the allowance and the day's balance from the archive on first use, then keeps every later
 * change to the balance between 0 and the allowance.
 */
#include "GamePlayData/AssetsToken.h"

#include <memory>

#include "Common/DateHelper.h"
#include "GameArchiveManager/GameArchiveManager.h"

namespace {
std::unique_ptr<AssetsToken> g_instance;
}

AssetsToken* AssetsToken::getInstance() {
    if (!g_instance) g_instance.reset(new AssetsToken());
    return g_instance.get();
}

void AssetsToken::destroyInstance() { g_instance.reset(); }

AssetsToken::AssetsToken() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    allowance_ = archive->getTokenTotals();
    const std::string today = DateHelper::GetDateNow();
    // Below 1 (an unreadable stored day included) counts as the same day.
    if (DateHelper::DaysBetween2Date(today, archive->getGameDays()) < 1) {
        available_ = archive->getCurrentAvailableToken();
    } else {
        available_ = allowance_;
        // Storing today makes another construction on the same date read the archived balance
        // instead of refilling again.
        archive->setGameDays(today);
    }
}

void AssetsToken::addTokenCurrent(const BigInteger& amount) {
    available_ += amount;
    // With an allowance of 10 and 9 left, adding 3 is cut to 10 and adding -12 ends at 0.
    if (available_ > allowance_) available_ = allowance_;
    if (available_ <= 0) available_ = 0;
}
