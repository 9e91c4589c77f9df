/*
 * Builds the help popup once in init: a dimmed backdrop, a panel, and on it both the service
 * picture and the rights notice, of which the store channel leaves one visible. The panel's pop-in
 * waits for the first onEnter, and the close button plays the tap sound, then asks SceneManager to
 * pop this layer.
 */
#include "Common/HelpLayer.h"

#include "Common/AudioManager.h"
#include "Common/GameSettings.h"
#include "Common/LoadingScene.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Services/StoreChannel.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
const s2d::Rect kPanelInsets(160, 57, 255, 34);
}  // namespace

HelpLayer* HelpLayer::create() { return s2d::create<HelpLayer>(); }

bool HelpLayer::init() {
    if (!s2d::Layer::init()) return false;
    initLayout();
    return true;
}

void HelpLayer::initLayout() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    const bool eGame = isCurrentPlatForm3EGame();
    addChild(s2d::LayerColor::create(s2d::Color4B(0, 0, 0, 100)));

    // Dividing by g_IMAGE_SCALE takes the image scale out of the window height: 960 high at scale
    // 1 and 1920 high at scale 2 both ask for 336.
    panel_ = ScreenToolkit::addPopupPanel(this, "ui_zhanting_bj.png", kPanelInsets, 0.35f * window.height / g_IMAGE_SCALE);
    const s2d::Size panel = panel_->getContentSize();

    auto* heading = s2d::Sprite::createWithSpriteFrameName("ui_kefu_kefu.png");
    heading->setPosition(panel.width / 2, panel.height - 26);
    panel_->addChild(heading);

    servicePicture_ = s2d::Sprite::createWithSpriteFrameName("ui_kefu_zi.png");
    servicePicture_->setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
    servicePicture_->setPosition(0.5f * panel.width, 0.5f * panel.height);
    // Picture and notice share the panel's centre, so their visibility must stay opposite or they
    // overlap.
    servicePicture_->setVisible(!eGame);
    panel_->addChild(servicePicture_);

    rightsNotice_ = s2d::Label::createWithBMFont("minijianhuali.fnt", GameSettings::getInstance()->getRightsNotice());
    rightsNotice_->setColor(s2d::Color3B(0, 0, 0));
    rightsNotice_->setScale(0.9f);
    rightsNotice_->setMaxLineWidth(0.8f * panel.width);
    rightsNotice_->setPosition(0.5f * panel.width, 0.5f * panel.height);
    rightsNotice_->setVisible(eGame);
    panel_->addChild(rightsNotice_);

    auto* close = ScreenToolkit::pictureItem(kClosePicture, [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    const s2d::Size closeSize = close->getContentSize();
    close->setPosition(panel.width - closeSize.width / 2, panel.height - closeSize.height / 2);
    auto* menu = s2d::Menu::create({close});
    // With the menu at the panel's origin, the button position set above counts in panel
    // coordinates.
    menu->setPosition(0, 0);
    panel_->addChild(menu);
}

void HelpLayer::onEnter() {
    s2d::Layer::onEnter();
    // A layer can enter more than once; the flag keeps the pop-in to the first entry.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void HelpLayer::toggleCloseButton(s2d::Ref*) {
    AudioManager::getInstance()->playGameEffect(eEffect_ButtonTap, false);
    SceneManager::getInstance()->popLayer(this);
}
