#pragma once
#include <string>
#include <vector>

#include "Common/LimitedTimePreferentialProtocol.h"
#include "Common/ListenerList.h"
#include "Common/WuHuangWanSuiCooldownProtocol.h"
#include "Common/YuZhiWeiLaiCooldownProtocol.h"
#include "Common/ZhongQinZhuWoCooldownProtocol.h"
#include "Common/autoKowTowProtocol.h"
#include "Common/drumsLifeProtocol.h"
#include "s2d/Node.h"

namespace s2d {
class HttpClient;
class HttpResponse;
}  // namespace s2d

// The game clock: one tick a second for the whole run drives the idle yield, the territory war,
// the play seconds, the autosave and every countdown (the ruler's three skills, the four battle
// buffs, the drum repair and the limited-time offer). A node only to use the engine scheduler;
// it is never placed in a scene. Each tick counts as exactly one second.
class AssetsTimer : public s2d::Node {
public:
    static AssetsTimer* getInstance();
    static void destroyInstance();

    // Marks the clock running and schedules the tick every second.
    void start();
    void tick(float dt);

    // Listener registration.
    void addMinisterWuHuangWanSuiCooldownObserver(WuHuangWanSuiCooldownProtocol* l) { tenFoldListeners_.add(l); }
    void removeMinisterWuHuangWanSuiCooldownObserver(WuHuangWanSuiCooldownProtocol* l) { tenFoldListeners_.remove(l); }
    void addMinisterYuZhiWeiLaiCooldownObserver(YuZhiWeiLaiCooldownProtocol* l) { instantListeners_.add(l); }
    void removeMinisterYuZhiWeiLaiCooldownObserver(YuZhiWeiLaiCooldownProtocol* l) { instantListeners_.remove(l); }
    void addMinisterZhongQinZhuWoCooldownObserver(ZhongQinZhuWoCooldownProtocol* l) { minuteListeners_.add(l); }
    void removeMinisterZhongQinZhuWoCooldownObserver(ZhongQinZhuWoCooldownProtocol* l) { minuteListeners_.remove(l); }
    void addDrumsLifeObserver(drumsLifeProtocol* l) { drumListeners_.add(l); }
    void removeDrumsLifeObserver(drumsLifeProtocol* l) { drumListeners_.remove(l); }
    void addPreferentialCooldownObserver(LimitedTimePreferentialProtocol* l) { offerListeners_.add(l); }
    void removePreferentialCooldownObserver(LimitedTimePreferentialProtocol* l) { offerListeners_.remove(l); }
    void addAutoKowTowObserver(autoKowTowProtocol* l) { autoKowTowListeners_.add(l); }
    void removeAutoKowTowObserver(autoKowTowProtocol* l) { autoKowTowListeners_.remove(l); }

    // Ruler skills, cast for a minister index (an index outside the lists is ignored).
    void doMinisterWuHuangWanSuiCooldown(int index);
    void doMinisterYuZhiWeiLaiCooldown(int index);
    void doMinisterZhongQinZhuWoCooldown(int index);
    std::vector<long long>& getMinisterWuHuangWanSuiCooldownRemainTimes() { return tenFoldCooldowns_; }
    std::vector<long long>& getWuHuangWanSuiSkillCooldownRemainTimes() { return tenFoldActive_; }
    std::vector<long long>& getMinisterYuZhiWeiLaiCooldownRemainTimes() { return instantCooldowns_; }
    std::vector<long long>& getMinisterZhongQinZhuWoCooldownRemainTimes() { return minuteCooldowns_; }
    std::vector<long long>& getZhongQinZhuWoSkillRemainTimes() { return minuteActive_; }

    // The generals' four battle buffs: remaining seconds, above 0 while active. Never stored.
    void doReduceEnemyDefCooldown(long long s) { reduceEnemyDef_ = s; }
    void doAddMyDefCooldown(long long s) { addMyDef_ = s; }
    void doReduceEnemyAtkCooldown(long long s) { reduceEnemyAtk_ = s; }
    void doAddMyAtkCooldown(long long s) { addMyAtk_ = s; }
    long long* getReduceEnemyDefCDRemainTimes() { return &reduceEnemyDef_; }
    long long* getAddMyDefCDRemainTimes() { return &addMyDef_; }
    long long* getReduceEnemyAtkCDRemainTimes() { return &reduceEnemyAtk_; }
    long long* getAddMyAtkCDRemainTimes() { return &addMyAtk_; }
    void removeGeneralSkillEffect();

    // Drum repair.
    long long* getDrumsLifeCooldownRemainTimes() { return &drumRemaining_; }
    // Ends the running period at the next tick.
    void stopDrumsLifeCooldown();

    // The limited-time offer.
    void doPreferentialCooldown();
    void resetPreferentialCooldown();
    long long* getPreferentialCooldownRemainTimes() { return &offerRemaining_; }

    // Countdown steps over dt seconds: the tick passes 1, the offline settlement the time away.
    void updateMinisterWuHuangWanSuiCooldownTimes(long long dt);
    void updateMinisterYuZhiWeiLaiCooldownTimes(long long dt);
    void updateMinisterZhongQinZhuWoCooldownTimes(long long dt);
    void updateReduceEnemyDefCooldownTimes(long long dt) { countDownBuff(reduceEnemyDef_, dt); }
    void updateAddMyDefCooldownTimes(long long dt) { countDownBuff(addMyDef_, dt); }
    void updateReduceEnemyAtkCooldownTimes(long long dt) { countDownBuff(reduceEnemyAtk_, dt); }
    void updateAddMyAtkCooldownTimes(long long dt) { countDownBuff(addMyAtk_, dt); }
    void updateDrumsRepairTimes(long long dt);
    void updatePreferentialTimes(long long dt);

    // Writes every countdown the archive keeps; the full save runs it.
    void saveCountdowns();

    long long getGameTimes() const { return playSeconds_; }

    // The shell's lifecycle steps. The background step stores the local time once the server time
    // has been learnt; the foreground step sends the server-time request.
    void onEnterBackground();
    void onEnterForeground();
    bool getIsConnected() const { return connected_; }
    void setIsConnected(bool connected) { connected_ = connected; }

    // The server-time exchange and the offline settlement (OfflineSettlement).
    void getCurrentNetworkTime();
    void onHttpRequestCompleted(s2d::HttpClient* client, s2d::HttpResponse* response);
    bool isNetworkConnected() const { return connected_; }

    // Countdown text: "d:h:m:ss" with the larger units only from the first that is not 0.
    static std::string convertTimeInfo(long long seconds);

    static constexpr float kSaveInterval = 60.0f;
    static constexpr long long kTenFoldActiveSeconds = 8;
    static constexpr long long kMinutePerTapActiveSeconds = 20;
    static constexpr long long kDrumRepairPeriod = 300;
    static constexpr long long kOfferSeconds = 7200;

private:
    AssetsTimer();

    void loadSkillTimes();
    void fitSkillListsToMinisters();
    static void countDownBuff(long long& remaining, long long dt);

    float saveInterval_ = kSaveInterval;
    float saveCounter_ = 0.0f;
    bool connected_ = false;
    long long playSeconds_ = 0;
    long long drumRemaining_ = kDrumRepairPeriod;
    ListenerList<drumsLifeProtocol> drumListeners_;
    long long offerRemaining_ = 0;
    ListenerList<LimitedTimePreferentialProtocol> offerListeners_;
    std::vector<long long> tenFoldCooldowns_;
    ListenerList<WuHuangWanSuiCooldownProtocol> tenFoldListeners_;
    std::vector<long long> tenFoldActive_;
    std::vector<long long> instantCooldowns_;
    ListenerList<YuZhiWeiLaiCooldownProtocol> instantListeners_;
    std::vector<long long> minuteCooldowns_;
    ListenerList<ZhongQinZhuWoCooldownProtocol> minuteListeners_;
    std::vector<long long> minuteActive_;
    long long reduceEnemyDef_ = 0;
    long long addMyDef_ = 0;
    long long reduceEnemyAtk_ = 0;
    long long addMyAtk_ = 0;
    ListenerList<autoKowTowProtocol> autoKowTowListeners_;
};
