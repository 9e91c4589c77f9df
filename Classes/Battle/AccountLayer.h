#pragma once
#include <string>

#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Layer.h"
#include "s2d/Sprite.h"

namespace s2d {
class Label;
class MenuItemSprite;
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace s2d

// The settlement after the result banner: display layer 5 after a won fight, 6 after a lost one.
// It shows the kills, the prestige and experience gained, the slain enemy generals after a win
// and three pieces of advice after a loss. A win shows the prizes LevelVictory granted when it
// was recorded; the confirm button closes it and moves the tutorial on.
class AccountLayer : public s2d::Layer {
public:
    static AccountLayer* create(SMDisplayLayerType type, int levelId, bool normal);
    using s2d::Layer::init;
    bool init(SMDisplayLayerType type, int levelId, bool normal);
    ~AccountLayer() override;
    void onEnter() override;

    void initAccountLayer(SMDisplayLayerType type);
    void toggleSureButton(s2d::Ref* sender);
    void toggleGeneralButton(s2d::Ref* sender);
    void toggleBinQuanButton(s2d::Ref* sender);
    void toggleSoldierButton(s2d::Ref* sender);
    // Opens the skill notice of every general that gained a skill, the first on top.
    void callBack();

    SMDisplayLayerType getType() const { return m_type; }
    int getLevel() const { return m_levelId; }
    bool getNormal() const { return m_isNormal; }
    s2d::Node* getPanel() const { return m_panel; }
    s2d::Scale9Sprite* getFrame() const { return m_frame; }
    s2d::Sprite* getBoard() const { return m_board; }
    s2d::Label* getPrestigeLabel() const { return m_prestigeLabel; }
    // The board's rows: infantry, archers, cavalry, prestige, experience.
    s2d::Label* getBoardRow(int row) const;
    s2d::Sprite* getGeneralStrip() const { return m_generalStrip; }
    s2d::Scale9Sprite* getAdvicePanel() const { return m_advicePanel; }
    s2d::MenuItemSprite* getAdviceButton(int index) const;
    s2d::MenuItemSprite* getSureButton() const { return m_sureButton; }
    std::string getTypeName() const override { return "AccountLayer"; }
    // "type=5 level=1 normal=1 sure=X,Y" in the scene dump (the confirm button's window point).
    std::string describeContent() const override;

    static constexpr int kBoardRowCount = 5;
    static constexpr int kAdviceCount = 3;
    static constexpr int kAdviceTutorialStep = 26;

private:
    void initBoard(const s2d::Size& frame);
    void initWin(const s2d::Size& frame);
    void initAdvice(const s2d::Size& frame);
    // The loss path of the confirm button, shared by the generals advice.
    void closeAfterLoss();
    static void followTutorial();
    void showPrizes();

    SMDisplayLayerType m_type = eDisplayLayer_SettlementWin;
    s2d::Scale9Sprite* m_frame = nullptr;
    s2d::Sprite* m_panel = nullptr;
    bool m_isPopIn = true;
    int m_levelId = 0;
    bool m_isNormal = true;
    s2d::Label* m_prestigeLabel = nullptr;
    s2d::Sprite* m_board = nullptr;
    s2d::Label* m_boardRows[kBoardRowCount] = {};
    s2d::Sprite* m_generalStrip = nullptr;
    s2d::Scale9Sprite* m_advicePanel = nullptr;
    s2d::MenuItemSprite* m_adviceButtons[kAdviceCount] = {};
    s2d::MenuItemSprite* m_sureButton = nullptr;
};
