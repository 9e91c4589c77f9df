/*
 * Shows one state technology as a row and sells its next level for coins. upgradeUpgInfo reads the
 * level from the archive, writes the texts and ends in updateUpgButtonEnable, which weighs court
 * level and coins and sets the button, the red dot and the touch flags. A press acts on those
 * flags, so they must be current: coin and court changes rerun the check, and a paid level reruns
 * the whole refresh. Each check also stores the row's touch state in GameStatics, where the four
 * rows' states are combined for the barracks dot.
 */
#include "Generals/StateTechnologyItem.h"

#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GameStatics.h"
#include "GamePlayData/PaidStep.h"
#include "SoldierData/SoldierDataHelper.h"
#include "s2d/Menu.h"

namespace {

constexpr const char* kFrame = "ui_panel_upgrade_frame.png";
constexpr const char* kBox = "ui_zhu_kuang.png";
constexpr const char* kArrow = "ui_juesexinxi_jiantou.png";
constexpr const char* kUnlockButton = "ui_zhu_jiesuo.png";
constexpr const char* kUpgradeButton = "ui_zhu_shengji.png";
constexpr const char* kFullButton = "ui_zhu_yimanji.png";

struct Technology {
    const char* name;
    const char* description;
    const char* icon;
};
// Indexed by the numeric value of StateTechnologyType, the same value that selects the bonus and
// cost data, so reordering entries would put a wrong name and icon beside the numbers.
constexpr Technology kTechnologies[] = {
    {"无坚不摧", "提升小兵攻击力", "ui_icon_general_guanyu_skill.png"},
    {"剑剑割喉", "提升武将暴击", "ui_icon_general_zhugeliang_skill.png"},
    {"刀刀见血", "提升武将技能伤害", "ui_icon_general_zhangfei_skill.png"},
    {"铜墙铁壁", "提升小兵血量", "ui_icon_general_zhaoyun_skill.png"},
};

constexpr float kWidthShare = 0.96f;
constexpr float kLeftInset = 0.02f;
const s2d::Vec2 kNameAt(0.31f, 0.8f);
constexpr float kIconX = 0.02f;
constexpr float kBoxY = 0.4f;
constexpr float kBoxGap = 0.55f;
constexpr float kLineStep = 0.8f;
constexpr float kCostX = 0.6f;
constexpr float kButtonInset = 0.6f;
constexpr float kButtonY = 0.6f;
constexpr float kFullButtonY = 0.45f;
constexpr float kRequirementY = 0.2f;
constexpr float kRequirementScale = 0.7f;
constexpr float kNameSize = 28.0f;
constexpr float kScale = 0.8f;
const s2d::Color3B kBlack(0, 0, 0);
const s2d::Color3B kDimmed(120, 120, 120);
constexpr float kPulsePeak = 1.1f;
constexpr float kPulseStep = 0.05f;
// Has to equal the number of entries in kTechnologies, because technologyOf uses it as the bound
// for its index.
constexpr int kKinds = 4;

// A kind outside 0 to 3 falls back to entry 0, so the index stays inside the table.
const Technology& technologyOf(StateTechnologyType kind) {
    const int k = kind >= 0 && kind < kKinds ? static_cast<int>(kind) : 0;
    return kTechnologies[k];
}

// Kinds count from 0 and the setters from 1, so kind 2 goes to T3. A kind outside 0 to 3 stores
// nothing.
void storeTouchable(StateTechnologyType kind, bool touchable) {
    GameStatics* statics = GameStatics::getInstance();
    switch (kind) {
        case 0: statics->setCanTouchStateT1(touchable); break;
        case 1: statics->setCanTouchStateT2(touchable); break;
        case 2: statics->setCanTouchStateT3(touchable); break;
        case 3: statics->setCanTouchStateT4(touchable); break;
        default: break;
    }
}

s2d::Label* boxLabel(const std::string& text) {
    return ScreenToolkit::bitmapLabel(text, kScale, kBlack, s2d::Vec2(0, 1));
}

}  // namespace

StateTechnologyItem* StateTechnologyItem::createWithContentWidth(StateTechnologyType kind, float width) {
    return s2d::create<StateTechnologyItem>(kind, width);
}

bool StateTechnologyItem::init(StateTechnologyType kind, float width) {
    if (!s2d::Node::init()) return false;
    kind_ = kind;
    canTouch_ = false;
    setContentSize(s2d::Size(width, 1));
    initLayout();
    return true;
}

// Undoes the two registrations made at the end of initLayout, so that neither singleton keeps a
// pointer to a destroyed row.
StateTechnologyItem::~StateTechnologyItem() {
    AssetsCoin::getInstance()->removeCoinNumberObserver(this);
    CourtManager::getInstance()->removeCourtLevelObserver(this);
}

void StateTechnologyItem::initLayout() {
    const Technology& technology = technologyOf(kind_);
    s2d::Sprite* frame = ScreenToolkit::addRowFrame(this, kFrame, kWidthShare, kLeftInset);
    const s2d::Size size = frame->getContentSize();

    s2d::Label* name = ScreenToolkit::systemLabel(technology.name, kNameSize, kBlack);
    name->setScale(kScale);
    name->setPosition(kNameAt.x * size.width, kNameAt.y * size.height);
    frame->addChild(name);
    icon_ = ScreenToolkit::frameSprite(technology.icon);
    icon_->setAnchorPoint(s2d::Vec2::ANCHOR_BOTTOM_LEFT);
    icon_->setPosition(kIconX * size.width, 0.5f * size.height - 0.5f * icon_->getContentSize().height);
    frame->addChild(icon_);

    s2d::Sprite* box = ScreenToolkit::frameSprite(kBox);
    // The icon is anchored at its bottom left, so its x plus its width is its right edge. With an
    // icon at 10 that is 80 wide and a box 200 wide, the box lands at 10 + 80 + 110 = 200.
    box->setPosition(icon_->getPositionX() + icon_->getContentSize().width + kBoxGap * box->getContentSize().width,
                     kBoxY * size.height);
    frame->addChild(box);
    const s2d::Size boxSize = box->getContentSize();
    s2d::Label* description = boxLabel(technology.description);
    description->setPosition(0, boxSize.height);
    box->addChild(description);
    // Gives the y for the next line: the scaled height of the label above, shortened to 0.8 so the
    // lines sit closer. A label at y 100, 40 high and scaled 0.8, puts the next one at 100 - 40 *
    // 0.8 * 0.8 = 74.4.
    auto below = [](const s2d::Label* above) {
        return above->getPositionY() - above->getContentSize().height * above->getScaleY() * kLineStep;
    };
    levelLabel_ = boxLabel("");
    levelLabel_->setPosition(0, below(description));
    box->addChild(levelLabel_);
    bonusLabel_ = boxLabel("");
    bonusLabel_->setPosition(0, below(levelLabel_));
    box->addChild(bonusLabel_);
    s2d::Sprite* arrow = ScreenToolkit::frameSprite(kArrow);
    arrow->setPosition(0.5f * boxSize.width, bonusLabel_->getPositionY());
    box->addChild(arrow);
    costLabel_ = boxLabel("");
    costLabel_->setPosition(kCostX * boxSize.width, levelLabel_->getPositionY());
    box->addChild(costLabel_);
    nextBonusLabel_ = boxLabel("");
    nextBonusLabel_->setPosition(costLabel_->getPositionX(), bonusLabel_->getPositionY());
    box->addChild(nextBonusLabel_);

    upgradeButton_ = ScreenToolkit::pictureItem(kUpgradeButton, [this](s2d::Ref* sender) { toggleUpgButton(sender); });
    // Must name the picture the button was just created with, since setButton skips the swap when
    // the names match.
    buttonPicture_ = kUpgradeButton;
    upgradeButton_->setColor(kDimmed);
    // Both heights are kept because updateUpgButtonEnable moves the button between them: in a
    // frame 200 high it sits at 120 with the requirement text below it, and at 90 once the level
    // is full and that text is hidden.
    buttonY_ = kButtonY * size.height;
    fullButtonY_ = kFullButtonY * size.height;
    upgradeButton_->setPosition(size.width - kButtonInset * upgradeButton_->getContentSize().width, buttonY_);
    auto* menu = s2d::Menu::create({upgradeButton_});
    menu->setPosition(0, 0);
    frame->addChild(menu);
    redDot_ = ScreenToolkit::addRedDot(upgradeButton_);

    // Row 0 holds the court level needed for the unlock. This wording stays until upgradeUpgInfo
    // finds a level above 0 and replaces it.
    const StateTechnologyData first = SoldierDataHelper::getInstance()->getStateTechnologyData(kind_, 0);
    requirementLabel_ = ScreenToolkit::bitmapLabel(TextFormatter::format("朝廷%d级解锁", first.requiredCourtLevel),
                                                   kRequirementScale, kBlack);
    requirementLabel_->setPosition(upgradeButton_->getPositionX(), kRequirementY * size.height);
    frame->addChild(requirementLabel_);

    // Comes after all labels, the button and the dot are created, because the refresh writes to
    // them without null checks. The observers follow last, so a callback finds a complete row.
    upgradeUpgInfo();
    AssetsCoin::getInstance()->addCoinNumberObserver(this);
    CourtManager::getInstance()->addCourtLevelObserver(this);
}

void StateTechnologyItem::upgradeUpgInfo() {
    SoldierDataHelper* soldiers = SoldierDataHelper::getInstance();
    const int level = GameArchiveManager::getInstance()->getStateTechnologyLevel(kind_);
    if (level <= 0) {
        levelLabel_->setString("等级：0");
        bonusLabel_->setString("加成：0");
        costLabel_->setString(TextFormatter::format("消耗：%d", 0));
        nextBonusLabel_->setString(
            TextFormatter::format("加成：%.0f%%", 100.0 * soldiers->getStateTechnologyData(kind_, 1).bonus));
    } else {
        // The row of the current level holds both the bonus in force and the price of the next
        // step. At level 3, bonus and cost come from row 3 and the next bonus from row 4. Bonuses
        // are fractions, so 0.25 is shown as 25%.
        const StateTechnologyData row = soldiers->getStateTechnologyData(kind_, level);
        levelLabel_->setString(TextFormatter::format("等级：%d", level));
        bonusLabel_->setString(TextFormatter::format("加成：%.0f%%", 100.0 * row.bonus));
        costLabel_->setString(TextFormatter::format("消耗：%s", ConvertStringByUnit(row.cost)));
        nextBonusLabel_->setString(
            TextFormatter::format("加成：%.0f%%", 100.0 * soldiers->getStateTechnologyData(kind_, level + 1).bonus));
        requirementLabel_->setString(TextFormatter::format("朝廷%d级升级", row.requiredCourtLevel));
    }
    // The button depends on the level as well as the coins, so each text refresh ends by judging
    // it again.
    updateUpgButtonEnable(AssetsCoin::getInstance()->getCurrentCoinNumber());
}

// Sets picture, colour and canTouch_ together. A live button also clears both reasons for refusal;
// for a dead one the caller has to set courtLevelReached_ and coinsEnough_ itself, as they choose
// the answer to a press.
void StateTechnologyItem::setButton(const std::string& picture, bool live) {
    if (buttonPicture_ != picture) {
        ScreenToolkit::setItemPicture(upgradeButton_, picture);
        buttonPicture_ = picture;
    }
    canTouch_ = live;
    upgradeButton_->setColor(live ? s2d::Color3B::WHITE : kDimmed);
    if (live) {
        courtLevelReached_ = true;
        coinsEnough_ = true;
    }
}

// Takes the balance as a parameter but reads level and court afresh. Say row 2 asks for court
// level 3 and 500 coins: at court 3 with 499 coins the button is dimmed, with courtLevelReached_
// true and coinsEnough_ false, and one more coin makes it live.
void StateTechnologyItem::updateUpgButtonEnable(const BigInteger& balance) {
    SoldierDataHelper* soldiers = SoldierDataHelper::getInstance();
    const int level = GameArchiveManager::getInstance()->getStateTechnologyLevel(kind_);
    const int court = CourtManager::getInstance()->getCurrentCourtLevel();
    const StateTechnologyData row = soldiers->getStateTechnologyData(kind_, level <= 0 ? 0 : level);
    const bool full = level > 0 && soldiers->isStateTechnologyFull(kind_);
    bool dot = false;
    if (full) {
        // A full row stays touchable so that a press gets through to the full-level message in
        // toggleUpgButton.
        setButton(kFullButton, true);
        requirementLabel_->setVisible(false);
        upgradeButton_->setPositionY(fullButtonY_);
    } else {
        const bool reached = court >= row.requiredCourtLevel;
        // The unlock waits for the court level only: its price (row 0's) is none.
        const bool enough = level <= 0 || balance >= row.cost;
        const bool live = reached && enough;
        setButton(level <= 0 ? kUnlockButton : kUpgradeButton, live);
        if (!live) {
            courtLevelReached_ = reached;
            coinsEnough_ = enough;
        }
        dot = live;
        requirementLabel_->setVisible(true);
        upgradeButton_->setPositionY(buttonY_);
    }
    if (dot) {
        ScreenToolkit::showRedDot(redDot_, upgradeButton_);
    } else {
        redDot_->setVisible(false);
    }
    // The barracks button's dot follows the touchable rows; a full one counts, though its own
    // dot stays hidden.
    storeTouchable(kind_, canTouch_);
    // Has to follow the store above, because the combined state is read back from GameStatics,
    // this row's flag included.
    publishTouchState();
}

// Works from the stored flags alone, so each row counts with the state of its last check.
bool StateTechnologyItem::anyTechnologyTouchable() {
    const GameStatics* statics = GameStatics::getInstance();
    return statics->getCanTouchStateT1() || statics->getCanTouchStateT2() || statics->getCanTouchStateT3() ||
           statics->getCanTouchStateT4();
}

void StateTechnologyItem::publishTouchState() {
    ScreenToolkit::postRedDot(kBarracksDotNotification, anyTechnologyTouchable());
}

// Goes from the full level, which must not be charged, to the purchase, and then to the reason a
// dead button refuses. In that last part the court level comes before the coins, so a row short of
// both gives the court reminder.
void StateTechnologyItem::toggleUpgButton(s2d::Ref*) {
    SoldierDataHelper* soldiers = SoldierDataHelper::getInstance();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const int level = archive->getStateTechnologyLevel(kind_);
    if (canTouch_ && level > 0 && soldiers->isStateTechnologyFull(kind_)) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, "已满级", "提示", false);
        return;
    }
    if (canTouch_) {
        // The price is read from the row of the level being left, matching the cost on display:
        // going from level 4 to 5 costs what row 4 says.
        const BigInteger cost = soldiers->getStateTechnologyData(kind_, level).cost;
        const bool paid = PaidStep::pay(PaidStep::Currency::Coins, cost,
                                        [archive, this, level] { archive->setStateTechnologyLevel(kind_, level + 1); });
        if (!paid) {
            // A step the archive refused leaves the balance as it was: no shortage to show.
            if (!PaidStep::canAfford(PaidStep::Currency::Coins, cost)) {
                SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_CoinShortage);
            }
            return;
        }
        ScreenToolkit::playLevelUp();
        ScreenToolkit::pulse(upgradeButton_, kPulsePeak, kPulseStep, kPulseStep);
        upgradeUpgInfo();
        return;
    }
    // Only a dead button gets here, so the flags hold what the last check found lacking.
    if (courtLevelReached_) {
        if (!coinsEnough_) SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_CoinShortage);
        return;
    }
    AssetsBattle::getInstance()->messageReminderObservers(ePosition_TappingStage, eReminder_StateTechnology);
}

// Only the button is judged again, since none of the row's texts depend on the balance.
void StateTechnologyItem::onAssetsCoinNumberUpdated(BigInteger balance) { updateUpgButtonEnable(balance); }

void StateTechnologyItem::onAssetsCoinYieldSpeedUpdated(BigInteger) {}

// The new level passed in is ignored; updateUpgButtonEnable asks CourtManager for the current one.
void StateTechnologyItem::onCourtLevelChanged(int) {
    updateUpgButtonEnable(AssetsCoin::getInstance()->getCurrentCoinNumber());
    upgradeUpgInfo();
}
