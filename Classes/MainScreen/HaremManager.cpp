/*
 * Keeps the intimacy, star, morale output and climax countdown of each lady and moves them on by
 * one-second ticks or, after time away, in one settlement. Intimacy is the source:
 * updateRunningData() derives star and speeds from it, so ticks, taps and purchases call it before
 * the observers are told. A climax is simply a positive climaxRemaining_; it starts when a
 * listener sees a full bar during an update broadcast and calls setHaremClimaxEnable(). Archive
 * values come in through load() and go back through save(), which a climax switch triggers.
 */
#include "MainScreen/HaremManager.h"

#include <algorithm>
#include <cmath>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsPeople.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/Log.h"

namespace {

HaremManager* s_instance = nullptr;

constexpr float kTickSeconds = 1.0f;
constexpr int kTopStar = 5;

HaremType ladyAt(int index) { return static_cast<HaremType>(index); }

// The intimacy at which her star begins: 0 for star 1, else the bound of the star below.
double starFloor(const HaremData& data, int star) {
    // With bounds 100, 300, 600 star 3 gives index 3 - 2 = 1 and begins at 300. A star past the
    // table uses its last bound.
    if (star <= 1 || data.starBounds.empty()) return 0.0;
    const size_t index = std::min(static_cast<size_t>(star - 2), data.starBounds.size() - 1);
    return data.starBounds[index];
}

double fullIntimacy(const HaremData& data) { return data.starBounds.empty() ? 0.0 : data.starBounds.back(); }

}  // namespace

HaremManager* HaremManager::getInstance() {
    if (s_instance == nullptr) {
        s_instance = new HaremManager();
        s_instance->load();
    }
    return s_instance;
}

void HaremManager::destroyInstance() {
    if (s_instance == nullptr) return;
    HaremManager* harem = s_instance;
    s_instance = nullptr;
    harem->unscheduleAllCallbacks();
    harem->release();
}

HaremManager::HaremManager() { init(); }

bool HaremManager::isLady(int lady) {
    // Guards the array index: a HaremType can be a cast int, such as the -1 of a city without a
    // lady.
    if (lady >= eHaremType_First && lady <= eHaremType_Last) return true;
    s2d::logWarning("HaremManager: no lady %d", lady);
    return false;
}

void HaremManager::load() {
    GamePlayData* data = GamePlayData::getInstance();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    for (int n = 0; n < kHaremCount; ++n) {
        HaremRunningData& lady = ladies_[n];
        lady.isHave = data->checkIsHaveHarem(ladyAt(n));
        lady.intimacy = archive->getHaremIntimacy(ladyAt(n));
        // The countdown must be 0 while the star is worked out, since updateRunningData() doubles
        // the output of a lady in climax.
        climaxRemaining_[n] = 0;
        updateRunningData(ladyAt(n));
        // A climax survives a restart only while the stored intimacy still gives five stars.
        climaxRemaining_[n] = lady.starNum == kTopStar ? std::max(0LL, archive->getHaremFullIntimacyTime(ladyAt(n))) : 0;
    }
    // In no scene: mark the node running so its scheduler ticks.
    onEnter();
    schedule(&HaremManager::updatePerSecond, kTickSeconds);
}

void HaremManager::updateRunningData(HaremType n) {
    if (!isLady(n)) return;
    GamePlayData* data = GamePlayData::getInstance();
    HaremRunningData& lady = ladies_[n];
    // Both speeds are read afresh on each call, so the doubling below does not build up: an output
    // of 100 is 200 in a climax however often this runs.
    lady.starNum = data->getHaremIntimacyStarNum(n, lady.intimacy);
    lady.reproductionSpeed = data->getHaremReproductionSpeed(n, lady.starNum);
    lady.reduceSpeed = data->getHaremReduceSpeed(n, lady.starNum);
    if (getHaremClimaxEnable(n)) lady.reproductionSpeed *= 2;
}

void HaremManager::updateFullIntimacySecond(HaremType n, long long seconds) {
    if (!isLady(n) || climaxRemaining_[n] <= 0) return;
    // Stops at 0: 5 seconds left less 8 is 0. The countdown is already 0 when observers hear of
    // the end, so getHaremClimaxEnable() agrees with the message.
    climaxRemaining_[n] = climaxRemaining_[n] - seconds > 0 ? climaxRemaining_[n] - seconds : 0;
    if (climaxRemaining_[n] == 0) setHaremClimaxEnable(n, false);
}

bool HaremManager::getHaremClimaxEnable(HaremType n) const { return isLady(n) && climaxRemaining_[n] > 0; }

void HaremManager::setHaremClimaxEnable(HaremType n, bool on) {
    if (!isLady(n)) return;
    if (on) {
        // A running climax is not restarted. A lady on show with a full bar asks again at each
        // tick's broadcast, so without this return the four hours would start over every second.
        if (getHaremClimaxEnable(n)) return;
        climaxRemaining_[n] = kClimaxSeconds;
    }
    // Switching off only stores and announces; both callers in this class set the countdown to 0
    // first.
    save();
    messageObserversHaremClimaxEnable(n, on);
}

// The ladies' morale is added as one sum, so the morale observers hear of a second once.
void HaremManager::updatePerSecond(float) {
    BigInteger born;
    bool anyLady = false;
    for (int n = 0; n < kHaremCount; ++n) {
        HaremRunningData& lady = ladies_[n];
        if (!lady.isHave) continue;
        // Counted down before the loss, so the second that ends a climax already costs intimacy.
        // If her star has a loss, her bar is then below full at the closing broadcast and
        // updateInfo() of her large figure does not start the next climax at once.
        updateFullIntimacySecond(ladyAt(n), 1);
        // The loss is her star's before this second, even when the climax just ended.
        if (!getHaremClimaxEnable(ladyAt(n))) lady.intimacy = std::max(0.0, lady.intimacy - lady.reduceSpeed);
        updateRunningData(ladyAt(n));
        born += lady.reproductionSpeed;
        anyLady = true;
    }
    if (anyLady) AssetsPeople::getInstance()->addTotalPeopleNumber(born);
    messageObserversHaremDataUpdate();
}

void HaremManager::onUpdateBackgroundTimes(long long seconds) {
    if (seconds <= 0) return;
    lastBackgroundSeconds_ = seconds;
    GamePlayData* data = GamePlayData::getInstance();
    AssetsPeople* morale = AssetsPeople::getInstance();
    for (int n = 0; n < kHaremCount; ++n) {
        const HaremType type = ladyAt(n);
        if (!ladies_[n].isHave) continue;
        long long left = seconds;
        if (climaxRemaining_[n] > 0) {
            // Away 20000 s with 14400 s of climax left: 14400 s count double and the other 5600 s
            // go to settleDecay().
            const long long climax = std::min(seconds, climaxRemaining_[n]);
            // Twice her star's output: the running figure is undoubled until the first tick.
            const BigInteger perSecond = data->getHaremReproductionSpeed(type, ladies_[n].starNum) * 2;
            updateFullIntimacySecond(type, climax);
            morale->addTotalPeopleNumber(perSecond * BigInteger(climax));
            left = seconds - climax;
        }
        settleDecay(type, left);
    }
    messageObserversHaremDataUpdate();
}

void HaremManager::settleDecay(HaremType n, long long left) {
    GamePlayData* data = GamePlayData::getInstance();
    AssetsPeople* morale = AssetsPeople::getInstance();
    const HaremData catalogue = data->getHaremData(n);
    HaremRunningData& lady = ladies_[n];
    while (left > 0) {
        updateRunningData(n);
        const BigInteger output = data->getHaremReproductionSpeed(n, lady.starNum);
        const double loss = lady.reduceSpeed;
        // Without a loss, or at the floor of star 1, nothing changes any more: one stretch.
        long long stretch = left;
        if (loss > 0.0 && lady.intimacy > 0.0) {
            const double excess = lady.intimacy - starFloor(catalogue, lady.starNum);
            // Whole seconds until she is below her star's floor: floor 300, intimacy 350, loss 20
            // give floor(2.5) + 1 = 3, and 290 belongs to the star below. At exactly the floor she
            // still has the star, hence the + 1, which also keeps a stretch at one second or more,
            // so the loop ends.
            const double untilBelow = std::floor(std::max(0.0, excess) / loss) + 1.0;
            // Compared as doubles before the cast, since a tiny loss can give a count too large
            // for long long.
            stretch = untilBelow < static_cast<double>(left) ? static_cast<long long>(untilBelow) : left;
        }
        morale->addTotalPeopleNumber(output * BigInteger(stretch));
        lady.intimacy = std::max(0.0, lady.intimacy - static_cast<double>(stretch) * loss);
        left -= stretch;
    }
    updateRunningData(n);
}

void HaremManager::onHaremIntimacyTouch(HaremType n) {
    if (!isLady(n)) return;
    const HaremData catalogue = GamePlayData::getInstance()->getHaremData(n);
    // Stops at the top bound, which fills the bar at five stars. The climax is not started here:
    // the broadcast below reaches updateInfo() of the figure on show, which sees the full bar and
    // turns it on.
    ladies_[n].intimacy = std::min(ladies_[n].intimacy + catalogue.intimacyPerTouch, fullIntimacy(catalogue));
    updateRunningData(n);
    messageObserversHaremDataUpdate();
}

void HaremManager::onHaremChargeIntimacyAllStar(HaremType n) {
    if (!isLady(n)) return;
    ladies_[n].intimacy = fullIntimacy(GamePlayData::getInstance()->getHaremData(n));
    updateRunningData(n);
    messageObserversHaremDataUpdate();
}

HaremManager::LadySnapshot HaremManager::snapshot(HaremType n) const {
    if (!isLady(n)) return {};
    return {ladies_[n], climaxRemaining_[n]};
}

void HaremManager::restore(HaremType n, const LadySnapshot& state) {
    if (!isLady(n)) return;
    // Kept to compare with the restored state, so listeners hear of the climax only if it changed:
    // when a failed purchase had started one, it goes from on to off and !climax is false.
    const bool climax = getHaremClimaxEnable(n);
    ladies_[n] = state.data;
    climaxRemaining_[n] = state.climaxRemaining;
    if (climax != getHaremClimaxEnable(n)) messageObserversHaremClimaxEnable(n, !climax);
    messageObserversHaremDataUpdate();
}

void HaremManager::setHaremHaveEnable(HaremType n, bool owned) {
    if (!isLady(n)) return;
    ladies_[n].isHave = owned;
    ladies_[n].intimacy = 0.0;
    // A lost lady's climax ends with her: won back, she starts from nothing.
    if (!owned && climaxRemaining_[n] > 0) {
        climaxRemaining_[n] = 0;
        setHaremClimaxEnable(n, false);
    }
    messageObserversHaremHave(n, owned);
}

void HaremManager::save() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    for (int n = 0; n < kHaremCount; ++n) {
        // The fraction is dropped: 812.7 is stored as 812.
        archive->setHaremIntimacy(ladyAt(n), static_cast<int>(ladies_[n].intimacy));
        archive->setHaremFullIntimacyTime(ladyAt(n), climaxRemaining_[n]);
        archive->setHaremIsHave(ladyAt(n), ladies_[n].isHave);
    }
}

HaremRunningData HaremManager::getHaremRunningData(HaremType n) const {
    return isLady(n) ? ladies_[n] : HaremRunningData{};
}

bool HaremManager::checkIsHaveHarem(HaremType n) const { return isLady(n) && ladies_[n].isHave; }

bool HaremManager::checkIsHaveAnyHarem() const {
    return std::any_of(ladies_.begin(), ladies_.end(), [](const HaremRunningData& lady) { return lady.isHave; });
}

BigInteger HaremManager::getHaremTotalReproductionSpeed() const {
    BigInteger total;
    for (const HaremRunningData& lady : ladies_) {
        if (lady.isHave) total += lady.reproductionSpeed;
    }
    return total;
}

int HaremManager::getHaremTypeInCity(int city) const { return GamePlayData::getInstance()->getHaremTypeInCity(city); }

s2d::Vec2 HaremManager::getHaremNormalizePos(HaremType n) const {
    return GamePlayData::getInstance()->getHaremNormalizePos(n);
}

void HaremManager::addHaremDataObserver(HaremDataProtocol* listener) {
    if (!listeners_.contains(listener)) listeners_.add(listener);
}

void HaremManager::messageObserversHaremDataUpdate() { listeners_.broadcast(&HaremDataProtocol::onHaremDataUpdate); }

void HaremManager::messageObserversHaremHave(HaremType n, bool owned) {
    listeners_.broadcast(&HaremDataProtocol::onHaremHave, n, owned);
}

void HaremManager::messageObserversHaremClimaxEnable(HaremType n, bool on) {
    listeners_.broadcast(&HaremDataProtocol::onHaremClimaxEnable, n, on);
}
