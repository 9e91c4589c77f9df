#pragma once
#include "Common/AliveSoldierCountsProtocol.h"
#include "Common/AssetsBattlePrepareAttackProtocol.h"
#include "Common/AssetsBattleResultProtocol.h"
#include "Common/FightingStageBackProtocol.h"
#include "s2d/Node.h"
#include "s2d/Types.h"

namespace s2d {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace s2d

class FightingStage;

// The battle host filling the main screen's map tab. Least form until the battle host is built:
// the war-report button at its bottom-right corner, shown while the player holds a city, with
// the dot counting the unread war reports ("NC_NEW_DEBRIS" refreshes it); one city button at its
// centre prepares the player's current stage. The host shows the fighting screen for a prepared
// level, reports the win when the enemies are gone (once, and not before the first enemy was
// placed) or the loss when the player's side is, and after a result opens the settlement, stops
// the squads, clears the registry and removes the fighting screen.
class BattleStage : public s2d::Node,
                    public AssetsBattlePrepareAttackProtocol,
                    public AliveSoldierCountsProtocol,
                    public AssetsBattleResultProtocol,
                    public FightingStageBackProtocol {
public:
    static BattleStage* create(s2d::Size size);
    using s2d::Node::init;
    bool init(s2d::Size size);
    ~BattleStage() override;
    void onEnter() override;

    void onLevelPrepareAttack(int levelId, bool normal) override;
    void onAliveEnemySoldierTotalNum(int count) override;
    void onAllOurSoldiersDiedWhenDispatchedAllSoldiersAndGenerals() override;
    void onBattleResult(bool won) override;
    // The fighting screen's back interface: a retreat is a loss, a timed battle's end its result,
    // each reported once per battle like the others; the result banner is not built yet.
    void createBattleResult(BattleResultType) override {}
    void onBackButtonTouched(FightingStage* stage) override;
    void onBattleTimeOut(FightingStage* stage, bool won) override;

    void updateAttackStage(int levelId);
    void removeFightStage();
    void onStartFight(s2d::Ref* sender);
    void onExitFight(s2d::Ref* sender);
    void toggleCityButton(s2d::Ref* sender);
    void onDebrisButton(s2d::Ref* sender);
    void onNewDebris(s2d::Ref* sender);

    FightingStage* getFightingStage() const { return m_fightingStage; }
    s2d::MenuItemSprite* getDebrisButton() const { return debrisButton_; }
    s2d::Sprite* getUnreadDot() const { return unreadDot_; }
    std::string getTypeName() const override { return "BattleStage"; }

    // The settlement follows a result after this long.
    static constexpr float kResultSeconds = 1.45f;

private:
    // The battle's one result: a win of a normal level opens the city's next level.
    void reportResult(bool won);
    void initLayout();
    void showResult(bool won);

    bool m_isFirstEnter = true;
    FightingStage* m_fightingStage = nullptr;
    bool m_isResultReported = false;
    int m_levelId = 0;
    bool m_isNormal = true;
    bool m_isWaitingForEnemies = false;
    s2d::Sprite* unreadDot_ = nullptr;
    s2d::Label* unreadCount_ = nullptr;
    s2d::MenuItemSprite* debrisButton_ = nullptr;
};
