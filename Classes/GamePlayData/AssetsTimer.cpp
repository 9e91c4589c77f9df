/*
 * Runs the game's one-second clock. Once started, each tick credits idle coins, advances the war
 * manager, saves when due, sends the deferred prestige notice and then steps the skill, buff, drum
 * and offer countdowns. Countdowns are whole seconds, and a value below 1 means that nothing is
 * running. Skill, drum and offer times are loaded on construction and written back by
 * saveCountdowns, while a skill cast or a new offer also stores its own times at once. Going to
 * the background and coming back are handed to OfflineSettlement.
 */
#include "GamePlayData/AssetsTimer.h"

#include <cstdio>

#include "Common/DateHelper.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/OfflineSettlement.h"
#include "Map/ForcesWarManager.h"

namespace {

// A raw pointer, because destroyInstance gives the clock up through release() instead of deleting
// it.
AssetsTimer* g_instance = nullptr;

// Has to stay at one second: tick ignores the real elapsed time and passes a literal 1 to each
// countdown.
constexpr float kTickSeconds = 1.0f;

// One step of a ruler skill over dt seconds for every summoned minister: the active time (when
// the skill has one), then the cooldown; after all ministers one cooldown update.
template <class Listener>
void countDownSkill(ListenerList<Listener>& listeners, std::vector<long long>& cooldowns,
                    std::vector<long long>* active, long long dt,
                    void (Listener::*skillUpdate)(std::vector<long long>&), void (Listener::*skillFinished)(int),
                    void (Listener::*cooldownFinished)(int), void (Listener::*cooldownUpdate)(std::vector<long long>&)) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    for (size_t i = 0; i < cooldowns.size(); ++i) {
        const int index = static_cast<int>(i);
        // Level 0 means not summoned: both times of that minister stand still.
        if (archive->getMinisterLevel(index) == 0) continue;
        // A skill without an active time passes null for the list and for the two skill callbacks;
        // this check keeps those callbacks from being called.
        if (active != nullptr && i < active->size()) {
            const long long a = (*active)[i];
            if (a >= 1) {
                (*active)[i] = a - dt;
                listeners.forEach([&](Listener* l) { (l->*skillUpdate)(*active); });
                // An active time of 2 goes to 1 with an update, then to 0 with an update and one
                // finish notice. The stored 0 fails the check above from then on, so the finish is
                // not repeated.
                if (a - dt < 1) {
                    (*active)[i] = 0;
                    listeners.forEach([&](Listener* l) { (l->*skillFinished)(index); });
                }
            }
        }
        // The cooldown runs alongside the active time, not after it: a cooldown of 100 cast with
        // 30 active seconds has 70 left when the skill ends.
        const long long c = cooldowns[i];
        if (c >= 1) {
            cooldowns[i] = c - dt;
            if (c - dt < 1) {
                cooldowns[i] = 0;
                listeners.forEach([&](Listener* l) { (l->*cooldownFinished)(index); });
            }
        }
    }
    // Sent at every step, even when no cooldown is running.
    listeners.forEach([&](Listener* l) { (l->*cooldownUpdate)(cooldowns); });
}

bool validIndex(const std::vector<long long>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

}  // namespace

AssetsTimer* AssetsTimer::getInstance() {
    if (g_instance == nullptr) g_instance = new AssetsTimer();
    return g_instance;
}

void AssetsTimer::destroyInstance() {
    if (g_instance == nullptr) return;
    AssetsTimer* clock = g_instance;
    // Cleared before the teardown, so code that runs during it cannot be handed the clock that is
    // going away.
    g_instance = nullptr;
    clock->unscheduleAllCallbacks();
    clock->release();
}

AssetsTimer::AssetsTimer() {
    init();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    playSeconds_ = archive->getGameTimes();
    drumRemaining_ = archive->getDrumsLifeCooldownRemainTimes();
    // A stop stored as 0 would leave the repair dead for good: start a full period instead.
    if (drumRemaining_ < 1) drumRemaining_ = kDrumRepairPeriod;
    // Unlike the drum repair, 0 is a valid state here: no offer is running, and none starts by
    // itself.
    offerRemaining_ = archive->getPreferentialCDTimes();
    loadSkillTimes();
}

void AssetsTimer::loadSkillTimes() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    tenFoldCooldowns_ = archive->getMinistersCooldownRemainTimes(0, WuHuangWanSui);
    tenFoldActive_ = archive->getMinistersSkillRemainTimes(0, WuHuangWanSui);
    instantCooldowns_ = archive->getMinistersCooldownRemainTimes(0, YuZhiWeiLai);
    minuteCooldowns_ = archive->getMinistersCooldownRemainTimes(0, ZhongQinZhuWo);
    minuteActive_ = archive->getMinistersSkillRemainTimes(0, ZhongQinZhuWo);
    // The archived lists may have another length than the catalogue, so they are fitted before
    // first use.
    fitSkillListsToMinisters();
}

void AssetsTimer::fitSkillListsToMinisters() {
    // A clock made before the catalogue was loaded counted no ministers; the lists grow (padded
    // with 0) once it has, so casts are never lost to an empty list.
    const size_t ministers = static_cast<size_t>(GamePlayData::getInstance()->getMinisterDataCount());
    // The usual way out, since this runs at each tick and each cast.
    if (tenFoldCooldowns_.size() == ministers && tenFoldActive_.size() == ministers &&
        instantCooldowns_.size() == ministers && minuteCooldowns_.size() == ministers &&
        minuteActive_.size() == ministers) {
        return;
    }
    for (auto* list : {&tenFoldCooldowns_, &tenFoldActive_, &instantCooldowns_, &minuteCooldowns_, &minuteActive_}) {
        // Existing times keep their places. A list longer than the catalogue is cut, which drops
        // the times past its end.
        list->resize(ministers, 0);
    }
}

// Constructing the clock just loads the countdowns; tick does not run until this is called.
void AssetsTimer::start() {
    onEnter();
    schedule(&AssetsTimer::tick, kTickSeconds);
}

void AssetsTimer::tick(float /*dt*/) {
    fitSkillListsToMinisters();
    AssetsCoin::getInstance()->yieldForSeconds(1);
    ForcesWarManager::getInstance()->update(1);
    playSeconds_ += 1;
    saveCounter_ += 1.0f;
    // The save comes before the countdown steps below, so it stores those as the previous tick
    // left them, while this second's coins are already credited. With an interval of 30, each
    // thirtieth tick saves.
    if (saveCounter_ >= saveInterval_) {
        // The full save also writes this clock's countdowns (saveCountdowns).
        GameArchiveManager::getInstance()->save();
        saveCounter_ = 0.0f;
    }
    AssetsPrestige::getInstance()->updatePerSecond();
    updateMinisterWuHuangWanSuiCooldownTimes(1);
    updateMinisterYuZhiWeiLaiCooldownTimes(1);
    updateMinisterZhongQinZhuWoCooldownTimes(1);
    updateReduceEnemyDefCooldownTimes(1);
    updateAddMyDefCooldownTimes(1);
    updateReduceEnemyAtkCooldownTimes(1);
    updateAddMyAtkCooldownTimes(1);
    updateDrumsRepairTimes(1);
    updatePreferentialTimes(1);
}

// Copies the times from memory to the archive. The four battle buffs are not among them; they are
// zeroed with each battle result.
void AssetsTimer::saveCountdowns() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    archive->setDrumsLifeCooldownRemainTimes(drumRemaining_);
    archive->setPreferentialCDTimes(offerRemaining_);
    archive->setMinistersCooldownRemainTimes(0, WuHuangWanSui, tenFoldCooldowns_);
    archive->setMinistersSkillRemainTimes(0, WuHuangWanSui, tenFoldActive_);
    archive->setMinistersCooldownRemainTimes(0, YuZhiWeiLai, instantCooldowns_);
    archive->setMinistersCooldownRemainTimes(0, ZhongQinZhuWo, minuteCooldowns_);
    archive->setMinistersSkillRemainTimes(0, ZhongQinZhuWo, minuteActive_);
}

void AssetsTimer::doMinisterWuHuangWanSuiCooldown(int index) {
    fitSkillListsToMinisters();
    // An index outside the lists, such as 12 with 12 ministers, is ignored: no time starts and
    // nothing is stored.
    if (!validIndex(tenFoldCooldowns_, index) || !validIndex(tenFoldActive_, index)) return;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // The cooldown length is asked from the archive at each cast, while the active time is a
    // constant. A cast during a running cooldown starts both afresh, so callers check readiness
    // themselves.
    tenFoldCooldowns_[static_cast<size_t>(index)] = archive->getSodrunSkillCDTimes(WuHuangWanSui);
    tenFoldActive_[static_cast<size_t>(index)] = kTenFoldActiveSeconds;
    ArchiveTransaction scope;  // the cooldown is never kept without the active time
    archive->setMinistersCooldownRemainTimes(0, WuHuangWanSui, tenFoldCooldowns_);
    archive->setMinistersSkillRemainTimes(0, WuHuangWanSui, tenFoldActive_);
    scope.commit();
}

void AssetsTimer::doMinisterYuZhiWeiLaiCooldown(int index) {
    fitSkillListsToMinisters();
    if (!validIndex(instantCooldowns_, index)) return;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    instantCooldowns_[static_cast<size_t>(index)] = archive->getSodrunSkillCDTimes(YuZhiWeiLai);
    // Stored at once, so a restart right after the cast does not bring the skill back ready. This
    // skill has no active time, so one write needs no transaction.
    archive->setMinistersCooldownRemainTimes(0, YuZhiWeiLai, instantCooldowns_);
}

void AssetsTimer::doMinisterZhongQinZhuWoCooldown(int index) {
    fitSkillListsToMinisters();
    if (!validIndex(minuteCooldowns_, index) || !validIndex(minuteActive_, index)) return;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    minuteCooldowns_[static_cast<size_t>(index)] = archive->getSodrunSkillCDTimes(ZhongQinZhuWo);
    minuteActive_[static_cast<size_t>(index)] = kMinutePerTapActiveSeconds;
    // Both lists are stored together, as for the ten-fold skill.
    ArchiveTransaction scope;
    archive->setMinistersCooldownRemainTimes(0, ZhongQinZhuWo, minuteCooldowns_);
    archive->setMinistersSkillRemainTimes(0, ZhongQinZhuWo, minuteActive_);
    scope.commit();
}

void AssetsTimer::updateMinisterWuHuangWanSuiCooldownTimes(long long dt) {
    countDownSkill(tenFoldListeners_, tenFoldCooldowns_, &tenFoldActive_, dt,
                   &WuHuangWanSuiCooldownProtocol::onWuHuangWanSuiSkillUpdate,
                   &WuHuangWanSuiCooldownProtocol::onWuHuangWanSuiSkillFinished,
                   &WuHuangWanSuiCooldownProtocol::onWuHuangWanSuiCooldownFinished,
                   &WuHuangWanSuiCooldownProtocol::onWuHuangWanSuiCooldownUpdate);
}

void AssetsTimer::updateMinisterYuZhiWeiLaiCooldownTimes(long long dt) {
    // The listener type is spelled out because it cannot be deduced from the null callbacks.
    countDownSkill<YuZhiWeiLaiCooldownProtocol>(instantListeners_, instantCooldowns_, nullptr, dt, nullptr, nullptr,
                                                &YuZhiWeiLaiCooldownProtocol::onYuZhiWeiLaiCooldowndownFinished,
                                                &YuZhiWeiLaiCooldownProtocol::onYuZhiWeiLaiCooldownUpdate);
}

void AssetsTimer::updateMinisterZhongQinZhuWoCooldownTimes(long long dt) {
    countDownSkill(minuteListeners_, minuteCooldowns_, &minuteActive_, dt,
                   &ZhongQinZhuWoCooldownProtocol::onZhongQinZhuWoSkillUpdate,
                   &ZhongQinZhuWoCooldownProtocol::onZhongQinZhuWoSkillFinished,
                   &ZhongQinZhuWoCooldownProtocol::onZhongQinZhuWoCooldowndownFinished,
                   &ZhongQinZhuWoCooldownProtocol::onZhongQinZhuWoCooldownUpdate);
}

void AssetsTimer::countDownBuff(long long& remaining, long long dt) {
    // An idle buff stays at 0. A running one stops there too: 3 seconds left and a step of 5 give
    // -2, which is stored as 0.
    if (remaining < 1) return;
    remaining -= dt;
    if (remaining < 1) remaining = 0;
}

// Called when a battle result is announced, so no buff carries over into the next battle. No
// listener is told.
void AssetsTimer::removeGeneralSkillEffect() {
    reduceEnemyDef_ = 0;
    addMyDef_ = 0;
    reduceEnemyAtk_ = 0;
    addMyAtk_ = 0;
}

void AssetsTimer::updateDrumsRepairTimes(long long dt) {
    if (drumRemaining_ < 1) return;
    AssetsBattle* battle = AssetsBattle::getInstance();
    // Both flags are needed: a pause flag left over from a finished battle must not hold the
    // repair.
    if (battle->getIsAnyFighting() && battle->getIsPauseFighting()) return;
    drumRemaining_ -= dt;
    if (drumRemaining_ < 1) {
        // Refilled before the listeners run, so the next repair is already under way when they
        // hear of this one. The finishing step sends no update notice.
        drumRemaining_ = kDrumRepairPeriod;
        drumListeners_.forEach([](drumsLifeProtocol* l) { l->onDrumsLifeCDFinished(); });
        return;
    }
    drumListeners_.forEach([this](drumsLifeProtocol* l) { l->onDrumsLifeCDUpdate(drumRemaining_); });
}

void AssetsTimer::stopDrumsLifeCooldown() {
    // Memory gets 1, not 0, because a value below 1 is never stepped: the next step that is not
    // held by a pause then finishes the repair and starts a new period. The archived 0 makes a
    // newly built clock begin a full period.
    drumRemaining_ = 1;
    GameArchiveManager::getInstance()->setDrumsLifeCooldownRemainTimes(0);
}

void AssetsTimer::updatePreferentialTimes(long long dt) {
    if (offerRemaining_ < 1) return;
    offerRemaining_ -= dt;
    if (offerRemaining_ < 1) {
        // Stays at 0 until doPreferentialCooldown starts another offer; the finish is therefore
        // told once.
        offerRemaining_ = 0;
        offerListeners_.forEach(
            [](LimitedTimePreferentialProtocol* l) { l->onLimitedTimePreferentialCooldowndownFinished(); });
        return;
    }
    offerListeners_.forEach(
        [this](LimitedTimePreferentialProtocol* l) { l->onLimitedTimePreferentialCooldownUpdate(offerRemaining_); });
}

void AssetsTimer::doPreferentialCooldown() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // A running offer is not extended but replaced by the full length.
    offerRemaining_ = kOfferSeconds;
    ArchiveTransaction scope;  // a new offer: its flag and its countdown together
    archive->setIsPreferential(false);
    archive->setPreferentialCDTimes(offerRemaining_);
    scope.commit();
}

// Leaves the countdown in memory untouched and just stores its present value.
void AssetsTimer::resetPreferentialCooldown() {
    GameArchiveManager::getInstance()->setPreferentialCDTimes(offerRemaining_);
}

void AssetsTimer::onEnterBackground() {
    // When the settlement answers no, the moment archived earlier stays in place.
    if (OfflineSettlement::backgroundMomentIsKept()) {
        GameArchiveManager::getInstance()->setLastAppEnterBackgroundTime(DateHelper::GetTimeNow());
    }
}

// Coming back just sends the time request; the answer is dealt with in onHttpRequestCompleted.
void AssetsTimer::onEnterForeground() { getCurrentNetworkTime(); }

void AssetsTimer::getCurrentNetworkTime() { OfflineSettlement::sendRequest(); }

void AssetsTimer::onHttpRequestCompleted(s2d::HttpClient* client, s2d::HttpResponse* response) {
    OfflineSettlement::onHttpRequestCompleted(client, response);
}

// Formats a span for display, padding just the seconds: 0 gives "00", 45 gives "45", 125 gives
// "2:05" and 90061 gives "1:1:1:01" with a day in front. A negative span reads as "00".
std::string AssetsTimer::convertTimeInfo(long long seconds) {
    if (seconds < 0) return "00";
    const long long days = seconds / 86400;
    // Remainder and division run left to right: 7325 leaves 2 hours here, then 125 seconds, which
    // make 2 minutes and 5 seconds.
    const long long hours = seconds % 86400 / 3600;
    const long long minutes = seconds % 3600 / 60;
    const long long rest = seconds % 60;
    std::string text;
    // Once a larger unit is written the smaller ones follow, 0 included, so 3605 reads 1:0:05.
    bool started = false;
    for (const long long unit : {days, hours, minutes}) {
        if (!started && unit < 1) continue;
        started = true;
        text += std::to_string(unit);
        text += ':';
    }
    // The rest is between 0 and 59, so two digits and the terminator fit easily.
    char last[8];
    std::snprintf(last, sizeof(last), "%02lld", rest);
    return text + last;
}
