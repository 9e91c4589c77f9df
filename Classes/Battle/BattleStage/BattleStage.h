#pragma once
#include <string>
#include <vector>

#include "Common/AliveSoldierCountsProtocol.h"
#include "Common/AssetsBattlePrepareAttackProtocol.h"
#include "Common/AssetsBattleResultProtocol.h"
#include "Common/BattleResultProtocol.h"
#include "Common/FightingStageBackProtocol.h"
#include "Common/ForcesWarCooldownProtocol.h"
#include "s2d/Node.h"
#include "s2d/Types.h"

namespace s2d {
class Label;
class MenuItemSprite;
class Scale9Sprite;
class Sprite;
}  // namespace s2d

class FightingStage;
class FightingStageProtocol;
class MapScroll;

// The battle host filling the main screen's map tab: the world map, the war-report button with
// the unread count, and the bar on which the computer forces' wars are announced. A prepared
// level hides the map under a fighting screen; the end of the fight is recorded once, the
// result banner plays, and the settlement opens as the fighting screen goes.
class BattleStage : public s2d::Node,
                    public AssetsBattlePrepareAttackProtocol,
                    public FightingStageBackProtocol,
                    public AliveSoldierCountsProtocol,
                    public BattleResultProtocol,
                    public AssetsBattleResultProtocol,
                    public ForcesWarCooldownProtocol {
public:
    static BattleStage* create(s2d::Size size);
    using s2d::Node::init;
    bool init(s2d::Size size);
    ~BattleStage() override;
    void onEnter() override;

    void onLevelPrepareAttack(int levelId, bool normal) override;
    void onAliveEnemySoldierTotalNum(int count) override;
    void onAllOurSoldiersDiedWhenDispatchedAllSoldiersAndGenerals() override;
    void onBackButtonTouched(FightingStage* stage) override;
    void createBattleResult(BattleResultType type) override;
    void onBattleRsultRemove(BattleResult* banner, BattleResultType type) override;
    void onBattleResult(bool won) override;
    void onForcesWarCooldownUpdate(TeamType, std::vector<long long>&) override {}
    void onForcesWarCooldownFinished(TeamType) override {}
    void onForcesWarContinueUpdate(int city, TeamType team, std::vector<long long>& remaining) override;
    void onForcesWarEnd(TeamType team, int city, bool attackerWon) override;
    // A timed battle's clock ran out: a loss in mode 1, a won level in mode 2.
    void onBattleTimeOut(FightingStage* stage, bool won) override;

    void initLayout();
    void addDelegate(FightingStageProtocol* delegate) { m_delegate = delegate; }
    // Shows or hides the world map while no fighting screen is up.
    void onMainGameLayerButtonTouched(bool visible);
    void updateAttackStage(int levelId);
    void removeFightStage();
    void debrisRun();
    void showNextWarMessage();

    void onBuyOneKeyWinGame(s2d::Ref* sender);
    void onStartFight(s2d::Ref* sender);
    void onExitFight(s2d::Ref* sender);
    void onRestMap(s2d::Ref* sender);
    void onNewDebris(s2d::Ref* sender);
    void onDebrisButton(s2d::Ref* sender);

    FightingStageProtocol* getDelegate() const { return m_delegate; }
    FightingStage* getFightingStage() const { return m_fightingStage; }
    MapScroll* getMapScroll() const { return m_map; }
    s2d::MenuItemSprite* getDebrisButton() const { return m_debrisButton; }
    s2d::Sprite* getUnreadDot() const { return m_unreadDot; }
    s2d::Scale9Sprite* getWarMessageBar() const { return m_warMessageBar; }
    s2d::Label* getWarMessageLabel() const { return m_warMessageLabel; }
    const std::vector<std::string>& getWarMessages() const { return m_warMessages; }
    bool isResultReported() const { return m_isResultReported; }
    std::string getTypeName() const override { return "BattleStage"; }

    static constexpr float kWarMessageSeconds = 10.0f;
    // From this many held cities a win at a city's last level starts the map again.
    static constexpr int kMapResetCities = 92;
    static constexpr int kMapResetStoryLevel = 552;

private:
    // The won level in the archive, once per level (the steps shared by the last kill and a won
    // time-out).
    void recordWin();
    void placeMap();
    void resetMap();
    void queueWarMessage(const std::string& text);
    void showDebrisButtonByCities();

    bool m_isFirstEnter = true;
    FightingStage* m_fightingStage = nullptr;
    bool m_isResultReported = false;
    FightingStageProtocol* m_delegate = nullptr;
    int m_levelId = 0;
    bool m_isNormal = true;
    bool m_isWaitingForEnemies = false;
    MapScroll* m_map = nullptr;
    s2d::Sprite* m_unreadDot = nullptr;
    s2d::Scale9Sprite* m_warMessageBar = nullptr;
    s2d::Label* m_warMessageLabel = nullptr;
    std::vector<std::string> m_warMessages;
    s2d::MenuItemSprite* m_debrisButton = nullptr;
};
