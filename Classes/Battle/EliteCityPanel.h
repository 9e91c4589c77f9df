#pragma once
#include <string>
#include <vector>

#include "Common/EliteCityPanelProtocol.h"
#include "Data/GameDataRecords.h"
#include "s2d/Node.h"

namespace s2d {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace s2d

// The elite levels of a held city, shown by the battle-preparation dialog once all six normal
// levels are won: a grid of level buttons, three a row, those not yet unlocked locked; a
// highlight on the chosen one and a board with its coin and battle-experience rewards, its
// first-clear diamonds until its battle kind is first won here, the battle tokens and the tip of
// its mode. A tap tells the listener the chosen elite level.
class EliteCityPanel : public s2d::Node {
public:
    static constexpr int kButtonsPerRow = 3;

    static EliteCityPanel* create(s2d::Size size, CityInfo city, EliteCityPanelProtocol* listener);
    using s2d::Node::init;
    bool init(s2d::Size size, CityInfo city, EliteCityPanelProtocol* listener);

    void initStateCity();
    void updateInfo(int position);
    void toggleBattleFieldButton(s2d::Ref* button);

    // The mode tip of a position of the city's elite list (0 duel, 1 timed, 2 defence).
    static std::string tipForPosition(int position);
    // The position the panel opens on for the unlocked elite index.
    static int openingPosition(int unlocked);

    const std::vector<s2d::MenuItemSprite*>& getLevelButtons() const { return levelButtons_; }
    s2d::Sprite* getHighlight() const { return highlight_; }
    s2d::Sprite* getBoard() const { return board_; }
    s2d::Label* getCoinText() const { return coinText_; }
    s2d::Label* getExperienceText() const { return experienceText_; }
    s2d::Label* getDiamondText() const { return diamondText_; }
    s2d::Label* getTokenText() const { return tokenText_; }
    s2d::Label* getTipText() const { return tipText_; }
    std::string getTypeName() const override { return "EliteCityPanel"; }

private:
    CityInfo city_;
    s2d::Sprite* board_ = nullptr;
    s2d::Sprite* highlight_ = nullptr;
    std::vector<s2d::MenuItemSprite*> levelButtons_;
    s2d::Label* coinText_ = nullptr;
    s2d::Label* experienceText_ = nullptr;
    s2d::Label* diamondText_ = nullptr;
    s2d::Label* tokenText_ = nullptr;
    s2d::Label* tipText_ = nullptr;
    EliteCityPanelProtocol* listener_ = nullptr;
};
