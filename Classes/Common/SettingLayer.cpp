/*
 * Builds the settings popup and routes its taps. The layout is made once, in init, with the panel
 * at scale 0, and the first onEnter hands the panel to PopInPanel to be shown. The two sound
 * toggles take their starting state from GameArchiveManager; a tap sends the new state to
 * AudioManager as a volume and back to the archive. The other buttons open a further popup through
 * SceneManager, call the Java side, or pop this layer.
 */
#include "Common/SettingLayer.h"

#include "Common/AudioManager.h"
#include "Common/LoadingScene.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "Services/StoreChannel.h"
#include "phone/JavaBridge.h"
#include "s2d/Director.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kPanelPicture = "ui_zhanting_bj.png";
const s2d::Rect kPanelInsets(160, 57, 255, 34);
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
// Both switch places are in the coordinates of the inner box, not of the panel; the two rows are
// 90 units apart.
const s2d::Vec2 kMusicSwitchAt(280, 160);
const s2d::Vec2 kEffectSwitchAt(280, 70);

}  // namespace

SettingLayer* SettingLayer::create() { return s2d::create<SettingLayer>(); }

bool SettingLayer::init() {
    if (!s2d::Layer::init()) return false;
    initLayout();
    return true;
}

void SettingLayer::initLayout() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    const bool eGame = isCurrentPlatForm3EGame();
    addChild(s2d::LayerColor::create(s2d::Color4B(0, 0, 0, 125)));

    panel_ = s2d::Scale9Sprite::createWithSpriteFrameName(kPanelPicture, kPanelInsets);
    // The picture keeps its own width and is stretched in height only. With a window 960 high and
    // g_IMAGE_SCALE at 2, the panel becomes 240 high. The size must be set before the children are
    // placed, as their positions are fractions of it.
    panel_->setContentSize(s2d::Size(panel_->getOriginalSize().width, 0.5f * window.height / g_IMAGE_SCALE));
    panel_->setPosition(window.width / 2, window.height / 2);
    // Scale 0 hides the panel until the pop-in runs. The content size does not depend on the
    // scale, so the layout below can still measure it.
    panel_->setScale(0);
    addChild(panel_);
    const s2d::Size panel = panel_->getContentSize();

    auto* title = s2d::Sprite::createWithSpriteFrameName("ui_setting_title.png");
    title->setPosition(panel.width / 2, panel.height - 28);
    panel_->addChild(title);

    auto* box = s2d::Sprite::createWithSpriteFrameName("ui_zhanting_kuang.png");
    box->setPosition(title->getPositionX(), 0.6f * panel.height);
    panel_->addChild(box);

    GameArchiveManager* archive = GameArchiveManager::getInstance();
    musicSwitch_ = ScreenToolkit::soundSwitch(archive->getEnableMusic(), [this](s2d::Ref* sender) { toggleMusicButton(sender); });
    musicSwitch_->setPosition(kMusicSwitchAt);
    effectSwitch_ = ScreenToolkit::soundSwitch(archive->getEnableEffect(), [this](s2d::Ref* sender) { toggleEffectButton(sender); });
    effectSwitch_->setPosition(kEffectSwitchAt);
    auto* switches = s2d::Menu::create({musicSwitch_, effectSwitch_});
    // With the menu at the origin, the item positions read directly as coordinates of the box.
    switches->setPosition(0, 0);
    box->addChild(switches);
    ScreenToolkit::nameSwitch(box, musicSwitch_, ScreenToolkit::kMusicSwitchWord);
    ScreenToolkit::nameSwitch(box, effectSwitch_, ScreenToolkit::kEffectSwitchWord);

    moreGameButton_ = ScreenToolkit::pictureItem("ui_setting_more_game.png", "ui_setting_more_game.png",
                                  [this](s2d::Ref* sender) { toggleMoreGameButton(sender); });
    moreGameButton_->setPosition(0.3f * panel.width, 0.2f * panel.height);
    // Off the EGame channel the button is hidden but still built, so getMoreGameButton returns an
    // item on each channel.
    moreGameButton_->setVisible(eGame);
    auto* help = ScreenToolkit::pictureItem("ui_setting_info.png", "ui_setting_info.png",
                             [this](s2d::Ref* sender) { toggleHelpButton(sender); });
    // On EGame, help shares a row with the more-games button; elsewhere it stands alone in the
    // middle and a little higher. On a 400 by 300 panel that is (280, 60) against (200, 84).
    help->setPosition(eGame ? s2d::Vec2(0.7f * panel.width, moreGameButton_->getPositionY())
                            : s2d::Vec2(0.5f * panel.width, 0.28f * panel.height));
    auto* giftCode = ScreenToolkit::pictureItem("lpm.png", "lpm.png", [this](s2d::Ref* sender) { toggleGiftGameButton(sender); });
    giftCode->setPosition(0.5f * panel.width, (eGame ? 0.08f : 0.12f) * panel.height);
    auto* close = ScreenToolkit::pictureItem(kClosePicture, kClosePicture, [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    // The offset from the right edge follows the picture's width: a 60-wide picture on a 400-wide
    // panel goes to x 373.
    close->setPosition(panel.width - 0.45f * close->getContentSize().width, panel.height - 20);
    auto* buttons = s2d::Menu::create({moreGameButton_, help, giftCode, close});
    buttons->setPosition(0, 0);
    panel_->addChild(buttons);
}

void SettingLayer::onEnter() {
    s2d::Layer::onEnter();
    // A later onEnter, such as on return from a popup pushed over this one, leaves the panel as it
    // stands.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void SettingLayer::toggleMusicButton(s2d::Ref*) {
    // The index is read as the new state, so the toggle must have flipped before this callback
    // runs. Off is volume 0, not a call to stop the track. The archive is written too, because
    // initLayout reads it when the popup is next built.
    const bool on = musicSwitch_->getSelectedIndex() == ScreenToolkit::kSwitchOnItem;
    AudioManager::getInstance()->setBackgroundMusicVolume(on ? 1.0f : 0.0f);
    GameArchiveManager::getInstance()->setEnableMusic(on);
}

void SettingLayer::toggleEffectButton(s2d::Ref*) {
    const bool on = effectSwitch_->getSelectedIndex() == ScreenToolkit::kSwitchOnItem;
    AudioManager::getInstance()->setEffectsVolume(on ? 1.0f : 0.0f);
    GameArchiveManager::getInstance()->setEnableEffect(on);
}

void SettingLayer::toggleGiftGameButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_GiftCode);
}

void SettingLayer::toggleHelpButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Help);
}

void SettingLayer::toggleMoreGameButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    // The Java method is picked by this string, so the compiler will not notice if the two sides
    // stop matching.
    phone::callActivityVoidMethod("viewMoreGames");
}

void SettingLayer::toggleCloseButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    // Popping comes last because it may release this layer; no member is touched after it.
    SceneManager::getInstance()->popLayer(this);
}
