#pragma once
#include "Common/EliteCityPanelProtocol.h"
#include "Common/NormalCityPanelProtocol.h"
#include "Data/GameDataRecords.h"
#include "s2d/Layer.h"

namespace s2d {
class EventListenerTouchOneByOne;
class Label;
class MenuItemSprite;
class Scale9Sprite;
class Touch;
class Event;
}  // namespace s2d

class EliteCityPanel;
class NormalCityPanel;

// The battle-preparation dialog (20), opened from the map for a city: its name, the city panel
// with its six places and the strength icon of the next level, the tutorial hints and the story
// before the battle, the recommendation of a general that matters here (17), and the fight button
// that hands the level to the battle hub and closes the dialog. A city whose six normal levels are
// all won shows its elite levels instead (after the tutorial's map steps), fought as elite levels.
class BattlePrepareLayer : public s2d::Layer, public NormalCityPanelProtocol, public EliteCityPanelProtocol {
public:
    static BattlePrepareLayer* create(CityInfo city);
    using s2d::Layer::init;
    bool init(CityInfo city);
    ~BattlePrepareLayer() override;
    void onEnter() override;

    void initPrepareLayer();
    float judgeBattleResult();
    // The player's strength over the level's enemies; the level must be the battle's current one
    // (its enemy tables are read from there).
    static float strengthRatio(const LevelInfo& level);
    void recommendBuyGeneral();
    void onTuTorialDialog(s2d::Ref* sender);
    void onGeneralInfo(s2d::Ref* sender);
    void toggleFighttingButton(s2d::Ref* sender);
    void toggleCloseButton(s2d::Ref* sender);
    void toggleNormalButton(s2d::Ref* sender);
    void toggleEliteButton(s2d::Ref* sender);
    void onLevelSelected(int levelId) override;
    void onEliteLevelSelected(int levelId) override;
    void toggleDoubtfulButton(s2d::Ref* sender);
    bool touchBegain(s2d::Touch* touch, s2d::Event* event);

    const CityInfo& getCity() const { return city_; }
    int getSelectedLevel() const { return selectedLevel_; }
    const LevelInfo& getLevel() const { return level_; }
    bool isElite() const { return elite_; }
    bool isRecommendPending() const { return recommendPending_; }
    int getRecommendedGeneral() const { return recommendedGeneral_; }
    s2d::Scale9Sprite* getBackground() const { return background_; }
    NormalCityPanel* getCityPanel() const { return cityPanel_; }
    EliteCityPanel* getElitePanel() const { return elitePanel_; }
    s2d::MenuItemSprite* getFightButton() const { return fightButton_; }
    s2d::MenuItemSprite* getCloseButton() const { return closeButton_; }
    s2d::MenuItemSprite* getMapArea() const { return mapArea_; }
    s2d::MenuItemSprite* getNormalTab() const { return normalTab_; }
    s2d::MenuItemSprite* getEliteTab() const { return eliteTab_; }
    std::string getTypeName() const override { return "BattlePrepareLayer"; }

    // The elite levels are offered above this tutorial step, once the six normal levels are won.
    static constexpr int kEliteTutorialStep = 22;
    // A recommendation waits for its story above this step; at or below it is dropped.
    static constexpr int kRecommendTutorialStep = 25;
    // At this step the dialog shows without its buttons and closes itself.
    static constexpr int kSelfClosingTutorialStep = 16;

private:
    void selectNormalLevel();
    void selectEliteLevel();
    void addCityPanel();
    void showFightButton();
    void spotlightFightButton();
    void runTutorialStep(int step, int won);
    void tellStoryBeforeBattle(int won);
    static BigInteger playerStrength();

    bool popInPending_ = true;
    s2d::Scale9Sprite* background_ = nullptr;
    CityInfo city_;
    NormalCityPanel* cityPanel_ = nullptr;
    int selectedLevel_ = 0;
    bool normalTabChosen_ = true;
    s2d::MenuItemSprite* normalTab_ = nullptr;
    s2d::MenuItemSprite* eliteTab_ = nullptr;
    s2d::MenuItemSprite* fightButton_ = nullptr;
    s2d::MenuItemSprite* closeButton_ = nullptr;
    s2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
    bool recommendPending_ = false;
    int recommendedGeneral_ = -1;
    LevelInfo level_;
    // The elite path: the elite panel stands in the city panel's place.
    bool elite_ = false;
    EliteCityPanel* elitePanel_ = nullptr;
    s2d::MenuItemSprite* mapArea_ = nullptr;
};
