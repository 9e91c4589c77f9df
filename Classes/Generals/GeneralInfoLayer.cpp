/*
 * Shows the army panel and the skill panel of one general behind two tabs, one visible at a time.
 * init builds everything, the first onEnter plays the pop-in and starts listening for the close
 * notification, and the destructor stops listening. The close button and the notification both end
 * in toggleCloseButton, which tells the general rows to refresh and then pops the layer.
 */
#include "Generals/GeneralInfoLayer.h"

#include "Common/LoadingScene.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Generals/ArmyInfoPanel.h"
#include "Generals/GeneralUpgradeItem.h"
#include "Generals/SkillInfoPanel.h"
#include "s2d/ActionEase.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"

namespace {

constexpr const char* kPanelPicture = "ui_czc_bj.png";
const s2d::Rect kPanelInsets(160, 150, 250, 30);
constexpr float kPanelHeight = 759;
constexpr const char* kTitlePicture = "ui_juesexinxi_biaotizi.png";
constexpr float kTitleY = 731;
const s2d::Vec2 kArmyTabAt(114, 664);
constexpr float kSkillTabX = 286;
const s2d::Vec2 kCloseAt(554, 740);
const s2d::Size kTabPanelSize(538, 580);
constexpr float kTabPanelY = 330;

}  // namespace

GeneralInfoLayer* GeneralInfoLayer::create(GENERAL_TYPES general) { return s2d::create<GeneralInfoLayer>(general); }

// onEnter registered this layer by its address, so the registration has to go before the object
// does, or a later close notification would reach a destroyed layer.
GeneralInfoLayer::~GeneralInfoLayer() {
    s2d::NotificationCenter::getInstance()->removeObserver(this, ArmyInfoPanel::kCloseNotification);
}

bool GeneralInfoLayer::init(GENERAL_TYPES general) {
    if (!s2d::Layer::init()) return false;
    // Set before the build, since both panels are created for general_.
    general_ = general;
    initGeneralInfoLayer();
    return true;
}

void GeneralInfoLayer::initGeneralInfoLayer() {
    // No veil of its own: the dispatcher's backdrop dims the screen.
    panel_ = ScreenToolkit::addPopupPanel(this, kPanelPicture, kPanelInsets, kPanelHeight);
    const s2d::Size panel = panel_->getContentSize();

    s2d::Sprite* title = ScreenToolkit::frameSprite(kTitlePicture);
    title->setPosition(panel.width / 2, kTitleY);
    panel_->addChild(title);

    armyTab_ = ScreenToolkit::pictureItem("ui_juesexinxi_juntuanN.png", "ui_juesexinxi_juntuanP.png",
                                          [this](s2d::Ref* sender) { toggleArmyButton(sender); });
    armyTab_->setPosition(kArmyTabAt);
    skillTab_ = ScreenToolkit::pictureItem("ui_juesexinxi_jineng-N.png", "ui_juesexinxi_jinengP.png",
                                           [this](s2d::Ref* sender) { toggleSkillButton(sender); });
    skillTab_->setPosition(kSkillTabX, armyTab_->getPositionY());
    auto* close = ScreenToolkit::pictureItem("ui_czc_guanbi.png", [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    close->setPosition(kCloseAt);
    auto* menu = s2d::Menu::create({armyTab_, skillTab_, close});
    menu->setPosition(0, 0);
    panel_->addChild(menu);
    // The starting state is put together by hand: the army tab looks pressed here and the skill
    // panel is hidden below. The two must agree, because nothing else ties a tab's picture to its
    // panel.
    armyTab_->selected();

    armyPanel_ = ArmyInfoPanel::create(kTabPanelSize, general_);
    armyPanel_->setAnchorPoint(s2d::Vec2::ANCHOR_MIDDLE);
    armyPanel_->setPosition(panel.width / 2, kTabPanelY);
    panel_->addChild(armyPanel_);
    skillPanel_ = SkillInfoPanel::create(kTabPanelSize, general_);
    skillPanel_->setAnchorPoint(s2d::Vec2::ANCHOR_MIDDLE);
    skillPanel_->setPosition(armyPanel_->getPosition());
    skillPanel_->setVisible(false);
    panel_->addChild(skillPanel_);
}

// onEnter can run again when the layer comes back on stage. popInPending_ lets the first run alone
// animate the panel and add the observer, so one close message is not registered for twice.
void GeneralInfoLayer::onEnter() {
    s2d::Layer::onEnter();
    if (!popInPending_) return;
    popInPending_ = false;
    // The tutorial spotlight waits for the pop-in, so it lands where the button finally stands.
    panel_->runAction(s2d::Sequence::create(
        s2d::EaseBackOut::create(s2d::ScaleTo::create(PopInPanel::kDuration, g_IMAGE_SCALE)),
        s2d::CallFunc::create([this] { armyPanel_->finishLayout(); })));
    s2d::NotificationCenter::getInstance()->addObserver(this, &GeneralInfoLayer::onReceiveCloseMessage,
                                                        ArmyInfoPanel::kCloseNotification);
}

// Neither tab item knows of the other, so each handler sets both pictures and both visibilities.
// The hidden panel stays alive and keeps its state for the next switch.
void GeneralInfoLayer::toggleArmyButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    armyPanel_->setVisible(true);
    skillPanel_->setVisible(false);
    armyTab_->selected();
    skillTab_->unselected();
}

void GeneralInfoLayer::toggleSkillButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    armyPanel_->setVisible(false);
    skillPanel_->setVisible(true);
    armyTab_->unselected();
    skillTab_->selected();
}

// A null sender means the close came from the notification and not from a tap, so no tap sound is
// played. The refresh is posted before the pop is asked for. closing_ is not reset afterwards, so
// a layer closed once can't be closed again.
void GeneralInfoLayer::toggleCloseButton(s2d::Ref* sender) {
    // Refreshed once, however many ways ask for the close in one frame.
    if (closing_) return;
    closing_ = true;
    if (sender != nullptr) ScreenToolkit::playTap();
    s2d::NotificationCenter::getInstance()->postNotification(GeneralUpgradeItem::kRefreshGeneralNotification, nullptr);
    SceneManager::getInstance()->popLayer(this);
}

void GeneralInfoLayer::onReceiveCloseMessage(s2d::Ref*) { toggleCloseButton(nullptr); }
