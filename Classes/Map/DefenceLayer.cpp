/*
 * Runs the dialog in which the player raises a city's defence. The archive is the one source of
 * the level: updateDefInfo() reads it and derives the figures, the steps on offer and their
 * prices, and a purchase writes to it and then refreshes. The rate and its warning take a separate
 * path through onGameDefUpg(), which the layout calls once and the archive calls afterwards.
 * initLayout() must have built every label and button before either of them runs, since both fill
 * in existing nodes.
 */
#include "Map/DefenceLayer.h"

#include "Common/DigitalDisplayNode/DigitalDisplayNode.h"
#include "Common/GameScale.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "Map/DefencePurchase.h"
#include "Map/DefenceUpgLayer.h"
#include "s2d/Assert.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr int kDim = 125;
constexpr const char* kPanelPicture = "ui_czc_bj.png";
const s2d::Rect kPanelInsets(160, 150, 250, 30);
constexpr float kPanelHeight = 945;
constexpr float kNameSize = 35;
constexpr float kNameDrop = 28;
const s2d::Color3B kWhite(255, 255, 255);
constexpr const char* kPicture = "ui_czc_tupian.png";
constexpr float kPictureDrop = 150;
constexpr const char* kCaptionPicture = "ui_czc_cfN.png";
const s2d::Vec2 kCaptionAt(40, 110);  // from the panel's top left
constexpr const char* kRateFrame = "ui_czc_kuang.png";
constexpr float kRateRowGap = 30;  // below the picture
constexpr float kRateRowLeft = 60;
constexpr float kRateDigitsGap = 8;
constexpr const char* kRedWarning = "ui_panel_tishihong_icon.png";
constexpr const char* kYellowWarning = "ui_panel_tishihuang_icon.png";
const s2d::Color3B kSafeRate(0, 255, 0);
constexpr const char* kWarningText = "当前城防过低,请立即升级城防建筑!";
constexpr float kWarningSize = 23;
const s2d::Color3B kWarningColour(132, 37, 0);
constexpr float kLowerBlocksTop = 260;  // above the panel's bottom: the warning's baseline, the info panel's top

// Pictures, shares, labels, prices and DefenceLayer::kSteps are matched by index, so a change of
// order has to be made in all of them.
constexpr const char* kButtonPictures[DefenceLayer::kStepCount] = {"ui_czc_shengji.png", "ui_czc_shengshiji.png",
                                                                   "ui_czc_shengbaiji.png"};
constexpr float kButtonShares[DefenceLayer::kStepCount] = {0.18f, 0.5f, 0.82f};
constexpr float kButtonsBottom = 300;
constexpr const char* kMoraleIcon = "ui_czc_sgu.png";
constexpr const char* kCoinIcon = "ui_czc_jinbi.png";
constexpr float kIconLeft = 10;
constexpr float kIconRise = 1.02f;        // of the button's height
constexpr float kCoinIconRise = 1.1f;     // of the morale icon's height
constexpr float kPriceLabelShare = 1.1f;  // of the icon's width
constexpr float kPriceSize = 20;
constexpr int kPriceDecimals = 2;
constexpr double kBuildingsPerStep = 4.0;

constexpr const char* kClosePicture = "ui_czc_guanbi.png";
constexpr const char* kElitePicture = "ui_czc_jy.png";
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.05f;

// Each blockText takes exactly one whole number, which updateDefInfo() fills in.
struct Building {
    const char* picture;
    const char* plate;
    s2d::Vec2 at;  // shares of the picture
    const char* blockText;
};
// The order is tied to the blocking array in updateDefInfo(): camp, wall, AT, moat. Moving a row
// here without moving its value there would pair a text with another building's strength.
const Building kBuildings[DefenceLayer::kBuildingCount] = {
    {"ui_czc_lingxingz.png", "ui_czc_liuxianggong.png", {0.2f, 0.62f}, "流星弩：抵挡Lv%d武将进攻"},
    {"ui_czc_chi.png", "ui_czc_yunichi.png", {0.45f, 0.3f}, "淤泥池：抵挡%d步兵进攻"},
    {"ui_czc_fang.png", "ui_czc_gongjiangta.png", {0.7f, 0.62f}, "弓箭塔：抵挡%d弓兵进攻"},
    {"ui_czc_dichi.png", "ui_czc_dichitai.png", {0.85f, 0.25f}, "地刺台：抵挡%d骑兵进攻"},
};
constexpr const char* kShadowPicture = "ui_czc_anying.png";
constexpr float kPlateShare = 0.4f;  // of the shadow's width
constexpr float kLevelGap = 4;

constexpr const char* kInfoPicture = "ui_czc_cfxx.png";
const s2d::Rect kInfoInsets(100, 65, 2, 2);
constexpr float kInfoHeight = 220;
constexpr float kBlockSize = 25;
const s2d::Color3B kBlockColour(125, 107, 95);
constexpr float kBlockX = 90;
constexpr float kBlockYs[DefenceLayer::kBuildingCount] = {135, 100, 65, 30};

constexpr const char* kTopLevelText =
    "将军,该城池的防御等级已经升到最高,不可能再被敌人攻破了!请将军大人放心的将防御工作交给我们,尽情的去征战三国吧!";
constexpr float kTopLevelSize = 26;
constexpr float kTopLevelWidth = 440;
constexpr float kTopLevelY = 323;

// Gives whole percent with the decimals cut off, so 0.755 becomes 75. initLayout() uses it for the
// first display; later rates arrive ready-made with the archive's report.
int rateOf(int city) { return static_cast<int>(GamePlayData::getInstance()->getDefenceFailProbability(city) * 100.0f); }

}  // namespace

DefenceLayer* DefenceLayer::create(CityInfo city) { return s2d::create<DefenceLayer>(std::move(city)); }

// Registered for the object's whole life and taken back in the destructor, so that no report is
// sent to a dialog that is gone.
DefenceLayer::DefenceLayer() { GameArchiveManager::getInstance()->addGameDefUpgObserver(this); }

DefenceLayer::~DefenceLayer() { GameArchiveManager::getInstance()->removeGameDefUpgObserver(this); }

bool DefenceLayer::init(CityInfo city) {
    if (!s2d::Layer::init()) return false;
    // The layout reads the city's name, rate and level, so the record has to be stored first.
    city_ = std::move(city);
    initLayout();
    return true;
}

// The moat's level stands for all the buildings, since this dialog raises them together and stores
// that one. Capping it at the catalogue's top keeps the remaining levels from going negative and
// the row lookups inside the table: a stored 105 with a top of 100 counts as 100.
int DefenceLayer::shownLevel(int city) {
    const int stored = GameArchiveManager::getInstance()->getDefLevelByType(city, eDefType_Moat);
    return std::min(stored, GamePlayData::getInstance()->getDefMaxLv());
}

void DefenceLayer::initLayout() {
    ScreenToolkit::addDimmer(this, kDim);
    panel_ = ScreenToolkit::addPopupPanel(this, kPanelPicture, kPanelInsets, s2d::Size(0, kPanelHeight));
    // The panel is created with width 0 and gets its picture's width here. This must happen before
    // the size is read below, because everything else is placed from it.
    panel_->setContentSize(s2d::Size(panel_->getOriginalSize().width, kPanelHeight));  // its own width
    const s2d::Size panel = panel_->getContentSize();

    s2d::Label* name = ScreenToolkit::systemLabel(city_.name, kNameSize, kWhite);
    name->setPosition(panel.width / 2, panel.height - kNameDrop);
    panel_->addChild(name);
    s2d::Sprite* picture = ScreenToolkit::frameSprite(kPicture);
    picture->setAnchorPoint(s2d::Vec2(0.5f, 1));
    picture->setPosition(panel.width / 2, panel.height - kPictureDrop);
    panel_->addChild(picture);
    s2d::Sprite* caption = ScreenToolkit::frameSprite(kCaptionPicture);
    caption->setAnchorPoint(s2d::Vec2(0, 0.5f));
    caption->setPosition(kCaptionAt.x, panel.height - kCaptionAt.y);
    panel_->addChild(caption);

    // The rate row follows the picture's real height: on the 945 panel a picture 300 high puts it
    // at 945 - 150 - 300 - 30 = 465.
    const float rateY = panel.height - kPictureDrop - picture->getContentSize().height - kRateRowGap;
    warningIcon_ = ScreenToolkit::frameSprite(kYellowWarning);
    warningIcon_->setPosition(kRateRowLeft, rateY);
    panel_->addChild(warningIcon_);
    s2d::Sprite* rateFrame = ScreenToolkit::frameSprite(kRateFrame);
    rateFrame->setAnchorPoint(s2d::Vec2(0, 0.5f));
    rateFrame->setPosition(kRateRowLeft + warningIcon_->getContentSize().width, rateY);
    panel_->addChild(rateFrame);
    // The 0 is a placeholder until onGameDefUpg() sets the real rate a few steps further down.
    rate_ = DigitalDisplayNode::createWithNumber("0", DIGITAL_STYLE_PLAIN);
    rate_->setAnchorPoint(s2d::Vec2(0, 0.5f));
    rate_->setPosition(rateFrame->getPositionX() + rateFrame->getContentSize().width + kRateDigitsGap, rateY);
    panel_->addChild(rate_);

    warningLabel_ = ScreenToolkit::systemLabel(kWarningText, kWarningSize, kWarningColour, s2d::Vec2(0.5f, 0));
    warningLabel_->setPosition(panel.width / 2, kLowerBlocksTop);
    panel_->addChild(warningLabel_);
    // Called by hand because the archive reports only upgrades. The icon, the digits and the label
    // must all exist by now, as the callback changes each of them.
    onGameDefUpg(city_.cityId, rateOf(city_.cityId));

    addLevelUpButtons();
    closeButton_ = ScreenToolkit::pictureItem(kClosePicture, [this](s2d::Ref* sender) { toggleCloseBtn(sender); });
    const s2d::Size close = closeButton_->getContentSize();
    closeButton_->setPosition(panel.width - close.width / 2, panel.height - close.height / 2);
    eliteButton_ = ScreenToolkit::pictureItem(kElitePicture, [this](s2d::Ref* sender) { toggleEliteBtn(sender); });
    const s2d::Size elite = eliteButton_->getContentSize();
    eliteButton_->setPosition(panel.width - elite.width / 2, rateY);
    // Decided once while the layout is built; a later tutorial step shows the button only in a
    // newly opened dialog.
    eliteButton_->setVisible(GameArchiveManager::getInstance()->getTutorialCount() > kEliteTutorialStep);
    auto* closeMenu = s2d::Menu::create({closeButton_, eliteButton_});
    closeMenu->setPosition(0, 0);
    panel_->addChild(closeMenu);

    addBuildings(picture);

    auto* info = ScreenToolkit::nineSlice(kInfoPicture, kInfoInsets);
    info->setContentSize(s2d::Size(info->getOriginalSize().width, kInfoHeight));
    info->setAnchorPoint(s2d::Vec2(0.5f, 1));
    info->setPosition(panel.width / 2, kLowerBlocksTop);
    panel_->addChild(info);
    for (int i = 0; i < kBuildingCount; ++i) {
        // Left empty here, as the texts depend on the level; updateDefInfo() writes them.
        blocks_[static_cast<size_t>(i)] = ScreenToolkit::systemLabel("", kBlockSize, kBlockColour, s2d::Vec2(0, 0.5f));
        blocks_[static_cast<size_t>(i)]->setPosition(kBlockX, kBlockYs[i]);
        info->addChild(blocks_[static_cast<size_t>(i)]);
    }
    // Comes last because it writes to the level digits, the price labels, the buttons and the
    // block texts, which the calls above have created.
    updateDefInfo();
}

void DefenceLayer::addLevelUpButtons() {
    const s2d::Size panel = panel_->getContentSize();
    std::vector<s2d::MenuItem*> items;
    for (int i = 0; i < kStepCount; ++i) {
        const int steps = kSteps[i];
        // The step size is captured by value, so each button keeps its own number after the loop
        // has moved on.
        s2d::MenuItemSprite* button =
            ScreenToolkit::pictureItem(kButtonPictures[i], [this, steps](s2d::Ref* sender) { toggleLvUpBtn(sender, steps); });
        button->setAnchorPoint(s2d::Vec2(0.5f, 0));
        button->setPosition(kButtonShares[i] * panel.width, kButtonsBottom);
        const s2d::Size size = button->getContentSize();
        s2d::Sprite* morale = ScreenToolkit::frameSprite(kMoraleIcon);
        morale->setAnchorPoint(s2d::Vec2::ZERO);
        // The icons stand above the button's upper edge yet are its children. A button 50 high has
        // its morale icon at 51; if that icon is 30 high, the coin icon starts at 51 + 33 = 84.
        morale->setPosition(kIconLeft, kIconRise * size.height);
        button->addChild(morale);
        s2d::Sprite* coin = ScreenToolkit::frameSprite(kCoinIcon);
        coin->setAnchorPoint(s2d::Vec2::ZERO);
        coin->setPosition(kIconLeft, morale->getPositionY() + kCoinIconRise * morale->getContentSize().height);
        button->addChild(coin);
        // The label hangs on its icon and the icon on the button, so hiding a button in
        // updateDefInfo() takes its prices away as well.
        const auto priceLabel = [](s2d::Sprite* icon) {
            s2d::Label* label = ScreenToolkit::systemLabel("", kPriceSize, kWhite, s2d::Vec2(0, 0.5f));
            label->setPosition(kPriceLabelShare * icon->getContentSize().width, icon->getContentSize().height / 2);
            icon->addChild(label);
            return label;
        };
        moraleLabels_[static_cast<size_t>(i)] = priceLabel(morale);
        coinLabels_[static_cast<size_t>(i)] = priceLabel(coin);
        buttons_[static_cast<size_t>(i)] = button;
        items.push_back(button);
    }
    auto* menu = s2d::Menu::createWithArray(items);
    menu->setPosition(0, 0);
    panel_->addChild(menu);
}

void DefenceLayer::addBuildings(s2d::Sprite* picture) {
    const s2d::Size area = picture->getContentSize();
    for (int i = 0; i < kBuildingCount; ++i) {
        const Building& building = kBuildings[i];
        s2d::Sprite* shadow = ScreenToolkit::frameSprite(kShadowPicture);
        s2d::Sprite* figure = ScreenToolkit::frameSprite(building.picture);
        figure->setPosition(building.at.x * area.width, building.at.y * area.height);
        shadow->setAnchorPoint(s2d::Vec2(0.5f, 1));
        // The shadow's upper edge meets the figure's lower edge; half the height is taken off
        // because the figure is placed by its centre.
        shadow->setPosition(figure->getPositionX(), figure->getPositionY() - figure->getContentSize().height / 2);
        picture->addChild(shadow);
        picture->addChild(figure);
        const s2d::Size under = shadow->getContentSize();
        s2d::Sprite* plate = ScreenToolkit::frameSprite(building.plate);
        // Left of the middle, to leave room for the level digits. On a shadow 200 wide a plate 100
        // wide is centred at 80 and ends at 130, and the digits start at 134.
        plate->setPosition(kPlateShare * under.width, under.height / 2);
        shadow->addChild(plate);
        DigitalDisplayNode* level = DigitalDisplayNode::createWithNumber("1", DIGITAL_STYLE_CZC);
        level->setAnchorPoint(s2d::Vec2(0, 0.5f));
        level->setPosition(plate->getPositionX() + plate->getContentSize().width / 2 + kLevelGap, under.height / 2);
        shadow->addChild(level);
        levels_[static_cast<size_t>(i)] = level;
    }
}

void DefenceLayer::onEnter() {
    s2d::Layer::onEnter();
    // Refreshed on each entry, as the level may have changed while another screen was in front.
    // The pop-in below plays on the first entry alone.
    updateDefInfo();
    if (!isFirstEnter_) return;
    isFirstEnter_ = false;
    PopInPanel::run(panel_, g_IMAGE_SCALE, kPopInSeconds);
}

void DefenceLayer::updateDefInfo() {
    GamePlayData* catalogue = GamePlayData::getInstance();
    const int level = shownLevel(city_.cityId);
    // One level picks the row in all four tables; the order here is that of kBuildings.
    const int blocking[kBuildingCount] = {catalogue->getDefCampData(level).strength, catalogue->getDefWallData(level).strength,
                                          catalogue->getDefATData(level).strength, catalogue->getDefMoatData(level).strength};
    for (int i = 0; i < kBuildingCount; ++i) {
        levels_[static_cast<size_t>(i)]->setNumber(std::to_string(level));
        blocks_[static_cast<size_t>(i)]->setString(TextFormatter::format(kBuildings[i].blockText, blocking[i]));
    }
    // Everything is hidden first, and the pricing loop shows again only the steps that still fit.
    // The player's purse plays no part in this.
    for (s2d::MenuItemSprite* button : buttons_) button->setVisible(false);

    const int top = catalogue->getDefMaxLv();
    const int remaining = top - level;
    // Stays at the current level when no step fits; the pricing loop then does not run and all
    // buttons remain hidden.
    int last = level;
    // Searches from the end for the largest step that fits, which relies on kSteps rising. Say the
    // steps were 1, 5 and 20: at level 90 of 100 there are 10 left, so 5 is chosen and pricing
    // stops at 95.
    for (int i = kStepCount - 1; i >= 0; --i) {
        if (remaining >= kSteps[i]) {
            last = level + kSteps[i];
            break;
        }
    }
    // Each step pays four buildings at the camp row of every level it reaches.
    BigInteger coins(0);
    BigInteger morale(0);
    // The totals run on from level to level, so one pass prices the smaller steps on the way to
    // the largest. If the next two rows cost 10 and 12 coins, one level costs 40 and two cost 40 +
    // 48 = 88.
    for (int next = level + 1; next <= last; ++next) {
        const DefCampData row = catalogue->getDefCampData(next);
        coins = coins + multiBigIntegerWithDouble(row.coinCost, kBuildingsPerStep);
        morale = morale + multiBigIntegerWithDouble(row.moraleCost, kBuildingsPerStep);
        const int index = stepIndex(next - level);
        // This level lies between two steps: its cost is already in the totals, but no button ends
        // here.
        if (index < 0) continue;
        const size_t at = static_cast<size_t>(index);
        // The exact sums are kept for the purchase; the labels show a form shortened by unit,
        // which would be too coarse to pay with.
        coinPrices_[at] = coins;
        moralePrices_[at] = morale;
        buttons_[at]->setVisible(true);
        coinLabels_[at]->setString(ConvertStringByUnit(coins, kPriceDecimals));
        moraleLabels_[at]->setString(ConvertStringByUnit(morale, kPriceDecimals));
    }

    // The dialog refreshes on each entry and after each purchase, so the name lookup keeps the
    // text from being added a second time.
    if (level == top && panel_->getChildByName(kTopLevelTextName) == nullptr) {
        s2d::Label* text = ScreenToolkit::systemLabel(kTopLevelText, kTopLevelSize, kWarningColour);
        text->setDimensions(kTopLevelWidth, 0);
        text->setName(kTopLevelTextName);
        text->setPosition(panel_->getContentSize().width / 2, kTopLevelY);
        panel_->addChild(text);
    }
}

// Turns a number of levels into the index shared by the buttons, labels and prices; -1 says that
// no button buys that many.
int DefenceLayer::stepIndex(int steps) {
    for (int i = 0; i < kStepCount; ++i) {
        if (kSteps[i] == steps) return i;
    }
    return -1;
}

// Above kYellowRateTop the warning disappears and the digits turn green. Up to and including
// kRedRateTop the sign is red, and between the two it is yellow.
void DefenceLayer::onGameDefUpg(int, int rate) {
    rate_->setNumber(TextFormatter::format("%dx", rate));
    if (rate > kYellowRateTop) {
        warningIcon_->setVisible(false);
        warningLabel_->setVisible(false);
        rate_->setColor(kSafeRate);
        return;
    }
    warningIcon_->setSpriteFrame(rate <= kRedRateTop ? kRedWarning : kYellowWarning);
    warningIcon_->setVisible(true);
    warningLabel_->setVisible(true);
    // The digits keep their tint between calls, so the green of an earlier, higher rate has to be
    // reset here.
    rate_->setColor(kWhite);
}

void DefenceLayer::toggleLvUpBtn(s2d::Ref*, int steps) {
    ScreenToolkit::playTap();
    const int index = stepIndex(steps);
    // The index goes into plain arrays below, so a step count that is not in kSteps must stop
    // here.
    if (!S2D_ASSERT(index >= 0)) return;
    const size_t at = static_cast<size_t>(index);
    // A hidden step has fewer levels left than it would buy.
    if (!buttons_[at]->isVisible()) return;
    ScreenToolkit::pulse(buttons_[at], kPulseScale, kPulseSeconds, kPulseSeconds);
    const int city = city_.cityId;
    // The price paid is the one updateDefInfo() stored for this button, so it matches the level on
    // show. The action holds copies of the city and the step and does not refer to the dialog.
    DefencePurchase::buy(coinPrices_[at], moralePrices_[at],
                         [city, steps] { GameArchiveManager::getInstance()->addDefLevelByType(city, eDefType_Moat, steps); });
    // Reads the level from the archive again, so the figures, prices and buttons move only if the
    // level did.
    updateDefInfo();
}

void DefenceLayer::toggleCloseBtn(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->popLayer(this);
}

void DefenceLayer::toggleDefBtn(s2d::Ref*, DefType building) {
    ScreenToolkit::playTap();
    // The popup is given this dialog along with the city and the building, and it is added as a
    // child, so it goes away with the dialog.
    DefenceUpgLayer* popup = DefenceUpgLayer::create(city_.cityId, building, this);
    if (popup != nullptr) addChild(popup, kUpgradePopupZOrder);
}

void DefenceLayer::toggleEliteBtn(s2d::Ref*) {
    ScreenToolkit::playTap();
    // Copied to the stack so that the call after the pop does not depend on the dialog's member.
    CityInfo city = city_;
    // Left open, the screen would sit over the elite fight and keep it paused.
    SceneManager* scenes = SceneManager::getInstance();
    // Popping can drop the last reference while this method is still running. The extra one keeps
    // the object alive until release(), after which no member may be touched.
    retain();
    scenes->popLayer(this);
    scenes->pushSceneWithDispalyBattleLayer(eDisplayLayer_BattlePreparation, city);
    release();
}
