#pragma once
#include <array>
#include <string>

#include "Common/GameTypes.h"
#include "Common/MyGeneralItemProtocol.h"
#include "Common/SquadRestrainProtocol.h"
#include "Data/GameDataRecords.h"
#include "s2d/Layer.h"
#include "s2d/Vector.h"

namespace s2d {
class MenuItemSprite;
class Scale9Sprite;
class Sprite;
}  // namespace s2d

class MyGeneralItem;

// The line-up screen (24), opened by the fighting screen before a battle: the player's three
// lane cards against the level's three enemy cards, a restraint marker per lane, the grid of the
// player's 21 generals, the fight button and the retreat button. A lane card tap asks for a
// change; a general's icon fills that lane (his own lane's general empties it, another lane's
// swaps), another card's exchange button swaps two lanes. The fight starts with at least one lane
// set ("NC_START_FIGHTING"); the retreat ends the battle before it starts ("NC_BACK_DOUBTFUL").
class DoubtfulLayer : public s2d::Layer, public MyGeneralItemProtocol, public SquadRestrainProtocol {
public:
    static constexpr int kGeneralCount = 21;
    static constexpr int kExchangeMenuTag = 1001;  // + lane
    static constexpr int kMayTakeLaneTag = 100;
    static constexpr int kInLaneTag = 101;

    static DoubtfulLayer* create(s2d::Size size);
    using s2d::Layer::init;
    bool init(s2d::Size size);
    ~DoubtfulLayer() override;
    void onEnter() override;

    void initDoubtfulLayer();
    void initGeneralList();
    void onMyGeneralItemPrepareChangeGeneral(SquadType lane) override;
    void onSquadRestrainChanged(SquadType lane, int state) override;
    void toggleGeneralIcon(s2d::Ref* sender);
    void toggleExchangeGeneralButton(s2d::Ref* sender);
    void toggleFightingButton(s2d::Ref* sender);
    void toggleExitButton(s2d::Ref* sender);
    void onAddShield_SecondBattle(s2d::Ref* sender);
    void showEnterBattleHint();

    const s2d::Size& getSize() const { return size_; }
    const LevelInfo& getLevel() const { return level_; }
    s2d::Sprite* getDesignArea() const { return designArea_; }
    s2d::MenuItemSprite* getFightButton() const { return fightButton_; }
    s2d::MenuItemSprite* getExitButton() const { return exitButton_; }
    s2d::MenuItemSprite* getGeneralIcon(int general) const { return generalIcons_.at(static_cast<size_t>(general)); }
    MyGeneralItem* getLaneCard(int lane) const { return laneCards_.at(static_cast<size_t>(lane)); }
    s2d::MenuItemSprite* getExchangeButton(int lane) const { return exchangeButtons_.at(static_cast<size_t>(lane)); }
    s2d::Sprite* getOurMarker(int lane) const { return ourMarkers_.at(static_cast<size_t>(lane)); }
    s2d::Sprite* getEnemyMarker(int lane) const { return enemyMarkers_.at(static_cast<size_t>(lane)); }
    bool isChangePending() const { return changePending_; }
    SquadType getLaneBeingChanged() const { return laneBeingChanged_; }
    std::string getTypeName() const override { return "DoubtfulLayer"; }

private:
    void hideExchangeButtons();
    void resetCardScales();
    void hideIconOverlays();
    void spotlightFightButton();

    bool firstEntry_ = true;
    s2d::Scale9Sprite* ourPanel_ = nullptr;
    s2d::Scale9Sprite* enemyPanel_ = nullptr;
    s2d::Sprite* designArea_ = nullptr;
    s2d::MenuItemSprite* fightButton_ = nullptr;
    s2d::MenuItemSprite* exitButton_ = nullptr;
    s2d::Size size_;
    LevelInfo level_;
    s2d::Vector<s2d::MenuItemSprite*> generalIcons_;
    bool changePending_ = false;
    SquadType laneBeingChanged_ = eSquadType_0;
    std::array<MyGeneralItem*, kLaneCount> laneCards_{};
    std::array<s2d::MenuItemSprite*, kLaneCount> exchangeButtons_{};
    s2d::Vector<s2d::Sprite*> ourMarkers_;
    s2d::Vector<s2d::Sprite*> enemyMarkers_;
};
