/*
 * Shows the current court step beside the next one, with the skills and price that come with it,
 * and carries out the upgrade. The step kept by CourtManager decides what is displayed, and each
 * upgrade goes to the archive first and to CourtManager second. Afterwards the dialog either
 * closes or refreshes for another step. During one tutorial step it also points a spotlight at the
 * upgrade button, lets the upgrade through without enough coins, and starts a conversation when it
 * closes.
 */
#include "MainScreen/UpgradeCourtLayer.h"

#include <array>

#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/ShieldLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GameStatics.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "GamePlayData/PaidStep.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/Scale9Sprite.h"

namespace {
// Row i belongs to step i + 1. The skills in a row are those gained by reaching its step, so
// updateInfo takes them from the row of the next step, not the current one.
const std::array<CourtInfo, 5> kCourtSteps = {{
    {"ui_chaotingjinjie_ditu1.png", "", "", "吾皇万岁", "ui_zhu_jineng1.png"},
    {"ui_chaotingjinjie_ditu2.png", "无坚不摧", "ui_icon_general_guanyu_skill.png", "预知未来", "ui_zhu_jineng2.png"},
    {"ui_chaotingjinjie_ditu3.png", "剑剑割喉", "ui_icon_general_zhugeliang_skill.png", "众卿助我", "ui_zhu_jineng3.png"},
    {"ui_chaotingjinjie_ditu4.png", "刀刀见血", "ui_icon_general_zhangfei_skill.png", "无", "ui_zhu_jineng4.png"},
    {"ui_chaotingjinjie_ditu5.png", "铜墙铁壁", "ui_icon_general_zhaoyun_skill.png", "无", "ui_zhu_jineng5.png"},
}};
// The ruler has skills to unlock up to this step only.
constexpr int kLastRulerSkillStep = 3;
// The last step that still has a following row: step 4 shows row 5 as its next, and there is no
// sixth.
constexpr int kLastShownStep = 4;

constexpr const char* kPanelPicture = "ui_chaotingjinjie_bj.png";
const s2d::Rect kPanelInsets(160, 60, 250, 50);
constexpr float kPanelHeight = 700;
constexpr const char* kTitlePicture = "ui_chaotingjinjie_biaotizi.png";
constexpr const char* kArrowPicture = "ui_chaotingjinjie_jiantou.png";
constexpr const char* kNextStepPicture = "ui_button_scene_dynasty2.png";
constexpr const char* kUnlockPicture = "ui_chaotingjinjie_zi.png";
constexpr const char* kGeneralIconPicture = "ui_icon_general_guanyu_skill.png";
constexpr const char* kRulerIconPicture = "ui_zhu_jineng1.png";
constexpr const char* kUpPicture = "ui_chaotingjinjie_jinjie.png";
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
const s2d::Color3B kSkillColour(211, 117, 64);
constexpr float kArrowGap = 0.7f;
constexpr float kStepAnchorY = 0.55f;
constexpr float kGeneralIconScale = 0.85f;
constexpr const char* kFullText = "朝廷已满阶";
constexpr const char* kSuccessText = "进阶成功";
constexpr const char* kNoticeTitle = "提示";
constexpr const char* kSpotlightText = "点击进阶";
constexpr ConversationTypes kTutorialConversation = static_cast<ConversationTypes>(14);

bool inTutorialStep() { return GameArchiveManager::getInstance()->getTutorialCount() == UpgradeCourtLayer::kTutorialStep; }
}  // namespace

UpgradeCourtLayer* UpgradeCourtLayer::create() { return s2d::create<UpgradeCourtLayer>(); }

bool UpgradeCourtLayer::init() {
    if (!s2d::Layer::init()) return false;
    initUpgradeCourt();
    return true;
}

// Steps count from 1. A step outside the table gives an empty record instead of reading past the
// array.
CourtInfo UpgradeCourtLayer::getCourtInfo(int step) {
    if (step < 1 || step > static_cast<int>(kCourtSteps.size())) return {};
    return kCourtSteps[step - 1];
}

void UpgradeCourtLayer::initUpgradeCourt() {
    const s2d::Size size = getContentSize();
    panel_ = ScreenToolkit::nineSlice(kPanelPicture, kPanelInsets);
    // Only the height is stretched to a fixed value; the width stays that of the picture.
    panel_->setContentSize(s2d::Size(panel_->getOriginalSize().width, kPanelHeight));
    panel_->setScale(0);
    panel_->setPosition(size.width / 2, size.height / 2);
    addChild(panel_);
    const s2d::Size panel = panel_->getContentSize();

    auto* title = ScreenToolkit::frameSprite(kTitlePicture);
    title->setPosition(panel.width / 2, panel.height - 28);
    panel_->addChild(title);
    auto* arrow = ScreenToolkit::frameSprite(kArrowPicture);
    arrow->setPosition(panel.width / 2, panel.height * 0.8f);
    panel_->addChild(arrow);
    const float arrowWidth = arrow->getContentSize().width;
    currentStep_ = ScreenToolkit::frameSprite(getCourtInfo(1).stepPicture);
    currentStep_->setAnchorPoint(s2d::Vec2(1, kStepAnchorY));
    // The two step pictures are anchored at the edges facing the arrow. With an arrow 100 wide
    // they begin 70 from its centre, which leaves 20 free beyond each tip.
    currentStep_->setPosition(arrow->getPositionX() - arrowWidth * kArrowGap, arrow->getPositionY());
    panel_->addChild(currentStep_);
    nextStep_ = ScreenToolkit::frameSprite(kNextStepPicture);
    nextStep_->setAnchorPoint(s2d::Vec2(0, kStepAnchorY));
    nextStep_->setPosition(arrow->getPositionX() + arrowWidth * kArrowGap, arrow->getPositionY());
    panel_->addChild(nextStep_);

    unlockPanel_ = ScreenToolkit::frameSprite(kUnlockPicture);
    unlockPanel_->setPosition(panel.width / 2, panel.height * 0.42f);
    panel_->addChild(unlockPanel_);
    const s2d::Size unlock = unlockPanel_->getContentSize();
    // The texts and pictures given to the labels and icons here are placeholders until updateInfo
    // replaces them.
    generalSkillName_ = ScreenToolkit::bitmapLabel("", 1.0f, kSkillColour);
    generalSkillName_->setPosition(unlock.width / 2, unlock.height * 0.57f);
    unlockPanel_->addChild(generalSkillName_);
    generalSkillIcon_ = ScreenToolkit::frameSprite(kGeneralIconPicture);
    generalSkillIcon_->setPosition(unlock.width / 2, unlock.height * 0.75f);
    generalSkillIcon_->setScale(kGeneralIconScale);
    unlockPanel_->addChild(generalSkillIcon_);
    rulerSkillName_ = ScreenToolkit::bitmapLabel("", 1.0f, kSkillColour);
    rulerSkillName_->setPosition(unlock.width / 2, unlock.height * 0.1f);
    unlockPanel_->addChild(rulerSkillName_);
    rulerSkillIcon_ = ScreenToolkit::frameSprite(kRulerIconPicture);
    rulerSkillIcon_->setPosition(unlock.width / 2, unlock.height * 0.26f);
    unlockPanel_->addChild(rulerSkillIcon_);

    upButton_ = ScreenToolkit::pictureItem(kUpPicture, [this](s2d::Ref* sender) { toggleUpButton(sender); });
    upButton_->setPosition(panel.width / 2, panel.height * 0.1f);
    const s2d::Size up = upButton_->getContentSize();
    cost_ = ScreenToolkit::bitmapLabel("0", 1.0f, s2d::Color3B::WHITE);
    cost_->setPosition(up.width * 0.5f, up.height * 0.26f);
    upButton_->addChild(cost_);
    auto* close = ScreenToolkit::pictureItem(kClosePicture, [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    close->setPosition(panel.width * 0.99f, panel.height * 0.99f);
    auto* menu = s2d::Menu::create({upButton_, close});
    // With the menu at the panel's origin, the positions of its items are plain panel coordinates.
    menu->setPosition(0, 0);
    panel_->addChild(menu);

    // Has to stay last, since it writes to the labels and sprites created above without checking
    // them for null.
    updateInfo();
}

void UpgradeCourtLayer::onEnter() {
    s2d::Layer::onEnter();
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
    // Waits for the pop-in to finish, because the spotlight is measured from the button's place
    // and size on screen, which are still changing while the panel grows.
    runAction(s2d::Sequence::create(s2d::DelayTime::create(PopInPanel::kDuration),
                                    s2d::CallFunc::create([this] { showCourtUpgradeFinger(); })));
}

void UpgradeCourtLayer::updateInfo() {
    const int step = CourtManager::getInstance()->getCurrentCourtStep();
    // Past step 4 there is no next step to describe, so the widgets keep what they last showed.
    if (step > kLastShownStep) return;
    const CourtInfo next = getCourtInfo(step + 1);
    cost_->setString(ConvertStringByUnit(MinisterDataHelper::getInstance()->getCourtStepData(step + 1).coinCost));
    currentStep_->setSpriteFrame(getCourtInfo(step).stepPicture);
    nextStep_->setSpriteFrame(next.stepPicture);
    generalSkillName_->setString(next.generalSkillName);
    generalSkillIcon_->setSpriteFrame(next.generalSkillIcon);
    rulerSkillName_->setString(next.rulerSkillName);
    // At step 2 the next step is 3 and its ruler icon is shown. At step 3 the next is 4, so the
    // icon is hidden. Nothing here shows it again, which fits a dialog that only moves the step
    // upwards.
    if (step + 1 <= kLastRulerSkillStep) {
        rulerSkillIcon_->setSpriteFrame(next.rulerSkillIcon);
    } else {
        rulerSkillIcon_->setVisible(false);
    }
}

void UpgradeCourtLayer::toggleUpButton(s2d::Ref*) {
    SceneManager* scenes = SceneManager::getInstance();
    MinisterDataHelper* rules = MinisterDataHelper::getInstance();
    // Checked before anything else because the price below is looked up for the step after the
    // current one.
    if (rules->isCourtStepFull()) {
        scenes->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, kFullText, kNoticeTitle, false);
        return;
    }
    CourtManager* court = CourtManager::getInstance();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const int step = court->getCurrentCourtStep();
    // Read once before the upgrade, so the decision at the end doesn't depend on what closing the
    // dialog does to the tutorial count.
    const bool tutorial = inTutorialStep();
    const BigInteger price = rules->getCourtStepData(step + 1).coinCost;
    const bool affordable = PaidStep::canAfford(PaidStep::Currency::Coins, price);
    // Only the tutorial may go on without enough coins. A tutorial player who has them still pays.
    if (!affordable && !tutorial) {
        scenes->pushSceneWithDispalyLayer(eDisplayLayer_CoinShortage);
        return;
    }

    // The archive takes the new step, level (with the ruler's kowtow level) and progress
    // baseline together with the price and the prestige the baseline was taken from.
    const int level = court->getCurrentCourtLevel() + 1;
    const BigInteger prestige = AssetsPrestige::getInstance()->getCurrentPrestigeNumber();
    // Captures plain values and the archive pointer but not the dialog, and writes to the archive
    // alone, so it can run inside pay or directly.
    const auto goods = [archive, step, level, prestige] {
        archive->setCurrentCourtStep(step + 1);
        archive->setCurrentCourtLevel(level);
        archive->setMinisterLevel(0, level);
        archive->setLastCourtExperienceData(prestige);
        archive->setCurrentPrestige(prestige);
    };
    if (affordable) {
        // A refused payment leaves before CourtManager is touched, so the step and level in play
        // stay as they were.
        if (!PaidStep::pay(PaidStep::Currency::Coins, price, goods)) return;
    } else {
        goods();
    }
    // The step is set before the level, so whatever the level change sets off already reads the
    // new step.
    court->setCurrentCourtStep(step + 1);
    court->addTotalCourtLevel(1);

    // step still holds the old value, so step + 2 is the one after the step just reached. Going
    // from 2 to 3 compares the level with what step 4 requires: if it falls short the dialog
    // closes, otherwise it stays open and shows step 4.
    if (court->getCurrentCourtLevel() < rules->getCourtStepData(step + 2).requiredCourtLevel) {
        toggleCloseButton(nullptr);
    } else {
        updateInfo();
    }
    // The dialog may be gone here: only singletons from now on.
    if (tutorial) return;
    scenes->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, kSuccessText, kNoticeTitle, false);
    GameStatics::getInstance()->doCourtUpg();
}

// Reached from the cross as well as after an upgrade, so either way of closing starts the tutorial
// conversation. popLayer may destroy the dialog, and the line after it therefore uses no member.
void UpgradeCourtLayer::toggleCloseButton(s2d::Ref*) {
    SceneManager::getInstance()->popLayer(this);
    if (inTutorialStep()) SceneManager::getInstance()->pushSceneWithTutorialConversation(kTutorialConversation);
}

void UpgradeCourtLayer::showCourtUpgradeFinger() {
    if (!inTutorialStep()) return;
    // Clears a shield that is already up before the new spotlight is made.
    ShieldLayer::removeShield();
    const s2d::Vec2 anchor = upButton_->getAnchorPointInPoints();
    const s2d::Size button = upButton_->getContentSize();
    const s2d::Vec2 centre = upButton_->convertToWorldSpace(anchor);
    // Subtracting two world points leaves the button's size on screen with all parent scales
    // included: a button of 200 by 80 under a scale of 0.5 measures 100 by 40.
    const s2d::Vec2 corner = upButton_->convertToWorldSpace(anchor + s2d::Vec2(button.width, button.height)) - centre;
    ShieldLayer* spotlight = ShieldLayer::create(centre, s2d::Size(corner.x, corner.y), FingerSprite::eFingerDirection_Up,
                                                 kSpotlightText, FingerSprite::eHintAlignment_Centre, true);
    if (spotlight == nullptr) return;
    // Cancels the layer's own offset, so the spotlight's world coordinates hold inside it. A layer
    // whose origin lies at (0, 50) places it at (0, -50).
    spotlight->setPosition(-convertToWorldSpace(s2d::Vec2::ZERO));
    addChild(spotlight, kSpotlightZOrder);
}
