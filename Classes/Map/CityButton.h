#pragma once
#include <string>
#include <vector>

#include "Common/AssetsBattleResultProtocol.h"
#include "Common/ForcesWarCooldownProtocol.h"
#include "Common/GameDefUpgProtocol.h"
#include "Common/OccupyACityProtocol.h"
#include "Data/GameDataRecords.h"
#include "s2d/Sprite.h"

namespace s2d {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace s2d

// One city on the world map: its icon and name plate, a flag while the player holds it, crossed
// swords while a computer force attacks it, a pulsing warning when its defence is weak and the
// portrait of a harem lady living there. A tap shows the war under way, opens the defence of an
// own city or prepares the battle for a city beside the player's land; other cities are grey and
// deaf. The button keeps itself current through the battle, archive and territory-war observers.
class CityButton : public s2d::Sprite,
                   public AssetsBattleResultProtocol,
                   public OccupyACityProtocol,
                   public ForcesWarCooldownProtocol,
                   public GameDefUpgProtocol {
public:
    static constexpr int kTappableTag = 111111;
    static constexpr int kDeafTag = 100000;
    static constexpr int kTappableZOrder = 200;
    static constexpr int kHostLevelsUp = 4;  // map picture, scroll view, world map, battle host

    static CityButton* create(StateInfo state, CityInfo city);
    using s2d::Sprite::init;
    bool init(StateInfo state, CityInfo city);
    CityButton();
    ~CityButton() override;

    void initCityButton();
    void onEnter() override;
    void updateCityButton();
    void toggleMenuButton(s2d::Ref* sender);
    void onAddShield_XuZhou(s2d::Ref* sender);
    void onHaveHaremReward(s2d::Ref* sender);
    void onGotHaremReward(s2d::Ref* sender);
    void checkHaremCanGetReward();

    void onBattleResult(bool won) override;
    void onOccupyACityUpdated(int state, int city, bool takenByPlayer) override;
    bool onTouchBegan(s2d::Touch* touch, s2d::Event* event);
    void onTouchMoved(s2d::Touch* touch, s2d::Event* event);
    void onTouchEnded(s2d::Touch* touch, s2d::Event* event);
    void onForcesWarCooldownUpdate(TeamType, std::vector<long long>&) override {}
    void onForcesWarCooldownFinished(TeamType) override {}
    void onForcesWarContinueUpdate(int city, TeamType team, std::vector<long long>& remaining) override;
    void onForcesWarEnd(TeamType team, int city, bool won) override;
    void onGameDefUpg(int city, int rate) override;

    // The swords and the warning loop only while they show inside the map's window: a map of
    // dozens of cities would otherwise step two animations per city every frame for nobody.
    // The map calls it whenever it moves or zooms.
    void holdHiddenAnimations();
    // The tap's text while a war runs at the city.
    std::string warMessage() const;
    bool isTappable() const;
    const CityInfo& getCityInfo() const { return city_; }
    const StateInfo& getStateInfo() const { return state_; }
    s2d::Sprite* getHolder() const { return holder_; }
    s2d::Sprite* getFlag() const { return flag_; }
    s2d::Sprite* getSwords() const { return swords_; }
    s2d::Sprite* getWarning() const { return warning_; }
    s2d::Sprite* getPortrait() const { return portrait_; }
    std::string getTypeName() const override { return "CityButton"; }
    // The city, "own", "open" (tappable) or "closed", and its window point, for scripts that tap it.
    std::string describeContent() const override;

    static const char* iconFrame(int cityKind);

private:
    bool bordersPlayerLand() const;
    bool isInHostsView() const;
    s2d::Node* host() const;
    // The unforced step's finger, on the map beside the button.
    void removeGuideFinger();

    s2d::Sprite* holder_ = nullptr;
    s2d::Sprite* flag_ = nullptr;
    s2d::Sprite* swords_ = nullptr;
    s2d::Sprite* warning_ = nullptr;
    s2d::Sprite* portrait_ = nullptr;
    bool isMoved_ = false;
    float touchStartX_ = 0.0f;
    TeamType attacker_ = eTeamType_None;
    int attackedCity_ = 0;
    s2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
    StateInfo state_;
    CityInfo city_;
};
