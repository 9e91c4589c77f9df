#pragma once
#include <array>

#include "Common/GameTypes.h"
#include "Common/HaremDataProtocol.h"
#include "Common/ListenerList.h"
#include "MainScreen/HaremRunningData.h"
#include "s2d/Node.h"

// The twelve harem ladies: ownership follows the player's cities; taps raise a lady's intimacy,
// which decays every second and sets her star; the star sets her morale a second. A full bar at
// five stars brings a four-hour climax of doubled morale without decay. A node only for the
// engine scheduler: it is in no scene and ticks for the whole run.
class HaremManager : public s2d::Node {
public:
    static HaremManager* getInstance();
    // Tests: forgets the instance, so the next getInstance() loads again from the archive.
    static void destroyInstance();

    void updatePerSecond(float dt);
    // Settles the seconds spent away in stretches (one per star passed), never second by second.
    void onUpdateBackgroundTimes(long long seconds);
    // The seconds of the last offline catch-up (0 before any).
    long long getLastBackgroundSeconds() const { return lastBackgroundSeconds_; }

    void onHaremIntimacyTouch(HaremType lady);
    // Fills her intimacy; the caller has taken the price.
    void onHaremChargeIntimacyAllStar(HaremType lady);
    // Her whole state, so a step the archive did not store can put her back as she was.
    struct LadySnapshot {
        HaremRunningData data;
        long long climaxRemaining = 0;
    };
    LadySnapshot snapshot(HaremType lady) const;
    void restore(HaremType lady, const LadySnapshot& state);
    void setHaremHaveEnable(HaremType lady, bool owned);
    bool getHaremClimaxEnable(HaremType lady) const;
    void setHaremClimaxEnable(HaremType lady, bool on);
    void updateRunningData(HaremType lady);
    void updateFullIntimacySecond(HaremType lady, long long seconds);
    void save();

    HaremRunningData getHaremRunningData(HaremType lady) const;
    bool checkIsHaveHarem(HaremType lady) const;
    bool checkIsHaveAnyHarem() const;
    BigInteger getHaremTotalReproductionSpeed() const;
    // The lady of the city; -1 when it has none.
    int getHaremTypeInCity(int city) const;
    s2d::Vec2 getHaremNormalizePos(HaremType lady) const;

    // A set of distinct listeners: adding one already present changes nothing.
    void addHaremDataObserver(HaremDataProtocol* listener);
    void removeHaremDataObserver(HaremDataProtocol* listener) { listeners_.remove(listener); }
    void messageObserversHaremDataUpdate();
    void messageObserversHaremHave(HaremType lady, bool owned);
    void messageObserversHaremClimaxEnable(HaremType lady, bool on);

    static constexpr long long kClimaxSeconds = 14400;

private:
    HaremManager();
    void load();
    static bool isLady(int lady);
    // The morale of `seconds` seconds away, undoubled, while she decays from star to star.
    void settleDecay(HaremType lady, long long seconds);

    std::array<HaremRunningData, kHaremCount> ladies_{};
    std::array<long long, kHaremCount> climaxRemaining_{};
    ListenerList<HaremDataProtocol> listeners_;
    long long lastBackgroundSeconds_ = 0;
};
