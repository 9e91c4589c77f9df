/*
 * Builds a modal popup that shows one defence building of one city and sells it one level at a
 * time. initLayout creates the nodes once; loadInfo then fills in level, abilities and prices from
 * the archive and the catalogue, and runs again after a purchase attempt. The purchase goes
 * through DefencePurchase::buy, whose step raises the level in the archive. The rate line has a
 * path of its own: it is set during set-up and later through the observer callback registered in
 * the constructor. An owner, when given, is told to refresh after the attempt.
 */
#include "Map/DefenceUpgLayer.h"

#include <algorithm>

#include "Common/DigitalDisplayNode/DigitalDisplayNode.h"
#include "Common/GameScale.h"
#include "Common/PopInPanel.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "Map/DefenceLayer.h"
#include "Map/DefencePurchase.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kPanelPicture = "ui_shengjipop_bj.png";
const s2d::Rect kPanelInsets(30, 90, 5, 5);
const s2d::Size kPanelSize(550, 580);
constexpr float kTitleDrop = 40;
constexpr const char* kShadowPicture = "ui_czc_anying.png";
constexpr float kPlateShare = 0.4f;
constexpr float kLevelGap = 4;
const s2d::Vec2 kBuildingAt(0.25f, 0.68f);  // shares of the panel
constexpr float kFlavourSize = 30;
constexpr float kFlavourWidth = 300;
const s2d::Vec2 kFlavourAt(0.7f, 0.7f);
const s2d::Color3B kFlavourColour(113, 96, 85);
constexpr const char* kDividerPicture = "ui_chengshi_xian.png";
constexpr float kDividerShare = 0.5f;
constexpr float kAbilityLeft = 40;
constexpr float kAbilitySize = 25;
constexpr float kAbilityLineGap = 36;
const s2d::Color3B kCurrentColour(78, 129, 127);
const s2d::Color3B kNextColour(78, 177, 101);
const s2d::Color3B kRateColour(255, 0, 0);
constexpr const char* kRateFormat = "防守成功率：%d%%";
constexpr const char* kPricePanelPicture = "ui_chengshi_sjxh.png";
const s2d::Vec2 kPricePanelAt(0.45f, 0.22f);
constexpr float kPriceSize = 30;
const s2d::Color3B kPriceColour(81, 70, 55);
constexpr float kPriceLeft = 20;
constexpr float kPriceGap = 20;
constexpr int kPriceDecimals = 2;
constexpr const char* kUpgradePicture = "ui_chengshi_shengji.png";
constexpr float kUpgradeBottom = 20;
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.05f;

// What differs between the buildings on screen. The texts current and next are format strings that
// take exactly one int, the strength that blockingAt returns.
struct BuildingLook {
    const char* title;
    const char* picture;
    const char* plate;
    const char* flavour;
    const char* current;
    const char* next;
};
// Indexed by the DefType value, so the rows have to keep the order of that enum. In the first row
// the number is a general's level; in the other three it is a count of troops.
const BuildingLook kLooks[] = {
    {"ui_chengshi_lxg.png", "ui_czc_lingxingz.png", "ui_czc_liuxianggong.png",
     "武将太凶猛，防不住，怎么办？聪明的人们建造了流星弩，一射一个准！", "当前能力：抵挡Lv%d以下等级武将进攻",
     "下级能力：抵挡Lv%d以下等级武将进攻"},
    {"ui_chengshi_ync.png", "ui_czc_chi.png", "ui_czc_yunichi.png",
     "千里之行始于足下，然足下具是淤泥，步兵如何得过，故淤泥池乃步兵克星也！", "当前能力：抵挡%d步兵进攻",
     "下级能力：抵挡%d步兵进攻"},
    {"ui_chengshi_gjt.png", "ui_czc_fang.png", "ui_czc_gongjiangta.png",
     "三国远程兵种当属弓兵，站在弓箭塔，攻击距离翻数倍，如此，敌方弓兵不足为惧！", "当前能力：抵挡%d弓兵进攻",
     "下级能力：抵挡%d弓兵进攻"},
    {"ui_chengshi_dct.png", "ui_czc_dichi.png", "ui_czc_dichitai.png",
     "看见那散发出闪闪寒光的刀刃了么？即使是赤兔马，也休想越过地刺台一步！", "当前能力：抵挡%d骑兵进攻",
     "下级能力：抵挡%d骑兵进攻"},
};

// The clamp keeps the index inside the four rows: a value of 7 gives row 3, and -1 gives row 0.
const BuildingLook& lookOf(DefType building) {
    return kLooks[std::clamp(static_cast<int>(building), 0, static_cast<int>(std::size(kLooks)) - 1)];
}

// Each building has its own table in the catalogue. The return after the switch serves a value
// outside the four cases, so that every path yields a row.
DefBuildingData rowOf(DefType building, int level) {
    GamePlayData* catalogue = GamePlayData::getInstance();
    switch (building) {
        case eDefType_Camp: return catalogue->getDefCampData(level);
        case eDefType_Wall: return catalogue->getDefWallData(level);
        case eDefType_ArrowTower: return catalogue->getDefATData(level);
        case eDefType_Moat: return catalogue->getDefMoatData(level);
    }
    return catalogue->getDefCampData(level);
}

}  // namespace

DefenceUpgLayer* DefenceUpgLayer::create(int city, DefType building, DefenceLayer* owner) {
    return s2d::create<DefenceUpgLayer>(city, building, owner);
}

DefenceUpgLayer::DefenceUpgLayer() { GameArchiveManager::getInstance()->addGameDefUpgObserver(this); }

// Pairs with the constructor, so that the archive does not keep a pointer to a destroyed layer.
DefenceUpgLayer::~DefenceUpgLayer() { GameArchiveManager::getInstance()->removeGameDefUpgObserver(this); }

bool DefenceUpgLayer::init(int city, DefType building, DefenceLayer* owner) {
    if (!s2d::Layer::init()) return false;
    city_ = city;
    building_ = building;
    owner_ = owner;
    // Comes after the three fields, because the layout already reads the city and the building.
    initLayout();
    return true;
}

// Returning true claims the touch, and together with the listener's swallow flag this stops it
// from reaching what lies under the popup.
bool DefenceUpgLayer::swallowPopupTouch(s2d::Touch*, s2d::Event*) { return true; }

void DefenceUpgLayer::initLayout() {
    auto* guard = s2d::LayerColor::create(s2d::Color4B(0, 0, 0, 0));
    auto* listener = s2d::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](s2d::Touch* touch, s2d::Event* event) { return swallowPopupTouch(touch, event); };
    guard->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, guard);
    // Below the panel in z-order, so the buttons on the panel are offered a touch before this
    // fully transparent layer takes it.
    addChild(guard, -1);

    panel_ = ScreenToolkit::addPopupPanel(this, kPanelPicture, kPanelInsets, kPanelSize);
    const BuildingLook& look = lookOf(building_);
    s2d::Sprite* title = ScreenToolkit::frameSprite(look.title);
    title->setPosition(kPanelSize.width / 2, kPanelSize.height - kTitleDrop);
    panel_->addChild(title);

    s2d::Sprite* shadow = ScreenToolkit::frameSprite(kShadowPicture);
    s2d::Sprite* figure = ScreenToolkit::frameSprite(look.picture);
    figure->setPosition(kBuildingAt.x * kPanelSize.width, kBuildingAt.y * kPanelSize.height);
    // Anchored at its top centre, the shadow hangs from the figure's bottom edge. It is added
    // before the figure and is therefore drawn behind it.
    shadow->setAnchorPoint(s2d::Vec2(0.5f, 1));
    shadow->setPosition(figure->getPositionX(), figure->getPositionY() - figure->getContentSize().height / 2);
    panel_->addChild(shadow);
    panel_->addChild(figure);
    const s2d::Size under = shadow->getContentSize();
    s2d::Sprite* plate = ScreenToolkit::frameSprite(look.plate);
    // Plate and level are children of the shadow, so their positions are relative to it. With a
    // shadow 200 wide and a plate 80 wide, the plate is centred at 80, ends at 120, and the digits
    // start at 124.
    plate->setPosition(kPlateShare * under.width, under.height / 2);
    shadow->addChild(plate);
    level_ = DigitalDisplayNode::createWithNumber("1", DIGITAL_STYLE_CZC);
    level_->setAnchorPoint(s2d::Vec2(0, 0.5f));
    level_->setPosition(plate->getPositionX() + plate->getContentSize().width / 2 + kLevelGap, under.height / 2);
    shadow->addChild(level_);

    s2d::Label* flavour = ScreenToolkit::systemLabel(look.flavour, kFlavourSize, kFlavourColour);
    // A height of 0 lets the wrapped text grow downwards as needed. Centred at 0.7 of 550, which
    // is 385, the 300 wide block spans 235 to 535 and stays inside the panel.
    flavour->setDimensions(kFlavourWidth, 0);
    flavour->setPosition(kFlavourAt.x * kPanelSize.width, kFlavourAt.y * kPanelSize.height);
    panel_->addChild(flavour);
    s2d::Sprite* divider = ScreenToolkit::frameSprite(kDividerPicture);
    const float middle = kDividerShare * kPanelSize.height;
    divider->setPosition(kPanelSize.width / 2, middle);
    panel_->addChild(divider);

    const auto abilityLine = [this, middle](int line, const s2d::Color3B& colour) {
        s2d::Label* label = ScreenToolkit::systemLabel("", kAbilitySize, colour, s2d::Vec2(0, 0.5f));
        label->setPosition(kAbilityLeft, middle - kAbilityLineGap * static_cast<float>(line));
        panel_->addChild(label);
        return label;
    };
    currentAbility_ = abilityLine(1, kCurrentColour);
    nextAbility_ = abilityLine(2, kNextColour);
    rateLabel_ = abilityLine(3, kRateColour);
    // Uses the observer callback for the first value too, so rateLabel_ must exist by now. The
    // fraction becomes a whole percent and the cast drops the rest: 0.875 shows as 87.
    onGameDefUpg(city_, static_cast<int>(GamePlayData::getInstance()->getDefenceFailProbability(city_) * 100.0f));

    pricePanel_ = ScreenToolkit::frameSprite(kPricePanelPicture);
    pricePanel_->setPosition(kPricePanelAt.x * kPanelSize.width, kPricePanelAt.y * kPanelSize.height);
    panel_->addChild(pricePanel_);
    const s2d::Size prices = pricePanel_->getContentSize();
    coinLabel_ = ScreenToolkit::systemLabel("", kPriceSize, kPriceColour, s2d::Vec2(0, 0.5f));
    coinLabel_->setPosition(kPriceLeft, prices.height / 2);
    pricePanel_->addChild(coinLabel_);
    moraleLabel_ = ScreenToolkit::systemLabel("", kPriceSize, kPriceColour, s2d::Vec2(0, 0.5f));
    moraleLabel_->setPosition(prices.width / 2 + kPriceGap, prices.height / 2);
    pricePanel_->addChild(moraleLabel_);

    upgradeButton_ = ScreenToolkit::pictureItem(kUpgradePicture, [this](s2d::Ref* sender) { toggleUpgBtn(sender); });
    upgradeButton_->setAnchorPoint(s2d::Vec2(0.5f, 0));
    upgradeButton_->setPosition(kPanelSize.width / 2, kUpgradeBottom);
    closeButton_ = ScreenToolkit::pictureItem(kClosePicture, [this](s2d::Ref* sender) { toggleCloseBtn(sender); });
    const s2d::Size close = closeButton_->getContentSize();
    closeButton_->setPosition(kPanelSize.width - close.width / 2, kPanelSize.height - close.height / 2);
    auto* menu = s2d::Menu::create({upgradeButton_, closeButton_});
    // With the menu at the panel's origin, the button positions above count as panel coordinates.
    menu->setPosition(0, 0);
    panel_->addChild(menu);
    // Last, because it writes to the labels, the price panel and the upgrade button created above.
    loadInfo();
}

int DefenceUpgLayer::blockingAt(int level) const { return rowOf(building_, level).strength; }

// Reads the level afresh from the archive, so it can be called at any time after the layout is
// built and shows whatever is stored then.
void DefenceUpgLayer::loadInfo() {
    GamePlayData* catalogue = GamePlayData::getInstance();
    const int level = GameArchiveManager::getInstance()->getDefLevelByType(city_, building_);
    const bool atTop = !catalogue->checkIsHaveNextLeveData(level + 1, building_);
    // At the top there is no further row to look up, so next falls back to the current level and
    // its line is hidden. Otherwise level 7 shows the strength of row 7 as current and of row 8 as
    // next.
    const int next = atTop ? level : level + 1;
    upgradeButton_->setVisible(!atTop);
    nextAbility_->setVisible(!atTop);
    pricePanel_->setVisible(!atTop);

    const BuildingLook& look = lookOf(building_);
    level_->setNumber(std::to_string(level));
    currentAbility_->setString(TextFormatter::format(look.current, blockingAt(level)));
    nextAbility_->setString(TextFormatter::format(look.next, blockingAt(next)));
    // The step from L to L + 1 costs the row of level L.
    const DefBuildingData row = rowOf(building_, level);
    // The exact prices are kept for toggleUpgBtn to charge; the labels show only a shortened form
    // with a unit.
    coinPrice_ = row.coinCost;
    moralePrice_ = row.moraleCost;
    coinLabel_->setString(ConvertStringByUnit(coinPrice_, kPriceDecimals));
    moraleLabel_->setString(ConvertStringByUnit(moralePrice_, kPriceDecimals));
}

void DefenceUpgLayer::onEnter() {
    s2d::Layer::onEnter();
    // A layer can enter again, for instance when a scene pushed over it is closed, and the pop-in
    // must not replay then.
    if (!isFirstEnter_) return;
    isFirstEnter_ = false;
    PopInPanel::run(panel_, g_IMAGE_SCALE, kPopInSeconds);
}

void DefenceUpgLayer::onGameDefUpg(int, int rate) { rateLabel_->setString(TextFormatter::format(kRateFormat, rate)); }

void DefenceUpgLayer::toggleUpgBtn(s2d::Ref*) {
    ScreenToolkit::playTap();
    if (!upgradeButton_->isVisible()) return;  // the building's top level
    ScreenToolkit::pulse(upgradeButton_, kPulseScale, kPulseSeconds, kPulseSeconds);
    // Copied into locals so that the step captures plain values and does not depend on this layer.
    const int city = city_;
    const DefType building = building_;
    DefencePurchase::buy(coinPrice_, moralePrice_,
                         [city, building] { GameArchiveManager::getInstance()->addDefLevelByType(city, building, 1); });
    // Runs whatever buy returned: after a success it shows the new level and the next price, after
    // a refusal the values still stored. It must follow buy, which holds references to the two
    // prices that loadInfo overwrites.
    loadInfo();
    if (owner_ != nullptr) owner_->updateDefInfo();
}

// Kept alive to the frame's end: the close button's own menu is still handling the touch.
void DefenceUpgLayer::toggleCloseBtn(s2d::Ref*) {
    ScreenToolkit::playTap();
    retain();
    autorelease();
    removeFromParent();
}
