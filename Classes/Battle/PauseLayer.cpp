/*
 * Shows the pause dialog over a fight and carries out its buttons. initPauseLayer builds a dimmer
 * and a panel with the sound switches and buttons, then listens for the bought victory. Go on,
 * close, giving up and that notification all end in popLayer; giving up first reports a lost
 * battle to the observers. The sound switches act on the running audio and on the archive
 * together, so the choice is there when the dialog is next built.
 */
#include "Battle/PauseLayer.h"

#include "Common/AudioManager.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr int kDimAlpha = 150;
const s2d::Size kDesignSize(640, 960);
constexpr const char* kBackgroundPicture = "ui_zhanting_bj.png";
const s2d::Rect kBackgroundInsets(160, 57, 255, 34);
const s2d::Size kBackgroundSize(576, 525);
constexpr const char* kTitlePicture = "ui_zhanting_zhanting.png";
constexpr const char* kSwitchFramePicture = "ui_zhanting_kuang.png";
constexpr const char* kGoOnPicture = "ui_zhanting_juxu.png";
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
constexpr const char* kLosePicture = "ui_zhanting_shetui.png";
constexpr const char* kWinPicture = "ui_zhanting_yijianshengli.png";
constexpr const char* kBuyWinNotification = "NC_REVIVE_BUY_WIN";

// Positions on the background (576 x 525).
constexpr float kTitleBelowTop = 28;
const s2d::Vec2 kSwitchFrameAt(288, 330);
// Fractions keep the switches in proportion to the frame: one of 400 x 200 puts music at (280,
// 144) and effects at (280, 56).
const s2d::Vec2 kMusicSwitchAt(0.7f, 0.72f);   // fractions of the switch frame
const s2d::Vec2 kEffectSwitchAt(0.7f, 0.28f);
const s2d::Vec2 kWinAt(288, 190);
const s2d::Vec2 kLoseAt(150, 80);
const s2d::Vec2 kGoOnAt(426, 80);
constexpr float kCloseInsideRight = 21;
constexpr float kCloseBelowTop = 21;

}  // namespace

PauseLayer* PauseLayer::create() { return s2d::create<PauseLayer>(); }

bool PauseLayer::init() {
    if (!s2d::Layer::init()) return false;
    initPauseLayer();
    return true;
}

// Pairs with the addObserver at the end of initPauseLayer; without it the centre would keep a
// pointer to a destroyed layer.
PauseLayer::~PauseLayer() { s2d::NotificationCenter::getInstance()->removeObserver(this, kBuyWinNotification); }

void PauseLayer::initPauseLayer() {
    ScreenToolkit::addDimmer(this, kDimAlpha);

    // The dimmer sits on the layer and the dialog in this container, so the pop-in moves the
    // dialog without the dimmer.
    panel_ = ScreenToolkit::addPopupContainer(this, kDesignSize);

    background_ = ScreenToolkit::nineSlice(kBackgroundPicture, kBackgroundInsets);
    background_->setContentSize(kBackgroundSize);
    background_->setPosition(kDesignSize.width / 2, kDesignSize.height / 2);
    panel_->addChild(background_);

    s2d::Sprite* title = ScreenToolkit::frameSprite(kTitlePicture);
    title->setPosition(kBackgroundSize.width / 2, kBackgroundSize.height - kTitleBelowTop);
    background_->addChild(title);

    s2d::Sprite* switchFrame = ScreenToolkit::frameSprite(kSwitchFramePicture);
    switchFrame->setPosition(kSwitchFrameAt);
    background_->addChild(switchFrame);
    const s2d::Size frame = switchFrame->getContentSize();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    musicSwitch_ = ScreenToolkit::soundSwitch(archive->getEnableMusic(), [this](s2d::Ref* sender) { toggleMusicButton(sender); });
    musicSwitch_->setPosition(kMusicSwitchAt.x * frame.width, kMusicSwitchAt.y * frame.height);
    effectSwitch_ = ScreenToolkit::soundSwitch(archive->getEnableEffect(), [this](s2d::Ref* sender) { toggleEffectButton(sender); });
    effectSwitch_->setPosition(kEffectSwitchAt.x * frame.width, kEffectSwitchAt.y * frame.height);
    auto* switches = s2d::Menu::create({musicSwitch_, effectSwitch_});
    switches->setPosition(0, 0);
    switchFrame->addChild(switches);
    ScreenToolkit::nameSwitch(switchFrame, musicSwitch_, ScreenToolkit::kMusicSwitchWord);
    ScreenToolkit::nameSwitch(switchFrame, effectSwitch_, ScreenToolkit::kEffectSwitchWord);

    winButton_ = ScreenToolkit::pictureItem(kWinPicture, [this](s2d::Ref* sender) { toggleWinButton(sender); });
    winButton_->setPosition(kWinAt);
    winButton_->setVisible(false);  // the fighting screen's own win button sells the victory
    loseButton_ = ScreenToolkit::pictureItem(kLosePicture, [this](s2d::Ref* sender) { toggleLoseButton(sender); });
    loseButton_->setPosition(kLoseAt);
    goOnButton_ = ScreenToolkit::pictureItem(kGoOnPicture, [this](s2d::Ref* sender) { toggleGoOnButton(sender); });
    goOnButton_->setPosition(kGoOnAt);
    closeButton_ = ScreenToolkit::pictureItem(kClosePicture, [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    closeButton_->setPosition(kBackgroundSize.width - kCloseInsideRight, kBackgroundSize.height - kCloseBelowTop);
    auto* buttons = s2d::Menu::create({winButton_, loseButton_, goOnButton_, closeButton_});
    buttons->setPosition(0, 0);
    background_->addChild(buttons);

    s2d::NotificationCenter::getInstance()->addObserver(this, &PauseLayer::onBuyOneKeyWinGame, kBuyWinNotification);
}

void PauseLayer::onEnter() {
    s2d::Layer::onEnter();
    // onEnter can come again, for instance when a scene pushed on top is left. The flag is cleared
    // on the first run, so the pop-in is not replayed.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void PauseLayer::toggleGoOnButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    // popLayer may drop the last reference to this layer, so nothing touches a member after it.
    SceneManager::getInstance()->popLayer(this);
}

void PauseLayer::toggleCloseButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->popLayer(this);
}

void PauseLayer::toggleLoseButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    // The listeners may end the fight; the dialog stays alive until it closes itself below.
    retain();
    AssetsBattle::getInstance()->messageBattleResultObservers(false);
    SceneManager::getInstance()->popLayer(this);
    // Must stay last: it gives back the reference taken above, and the layer may be destroyed
    // right here.
    release();
}

void PauseLayer::toggleWinButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    // Opens the purchase without closing this dialog. It stays until kBuyWinNotification arrives
    // and onBuyOneKeyWinGame removes it, so leaving without buying returns to the pause.
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_OneKeyVictory);
}

// The switch's selected item is taken as the new state. Off sets the volume to 0 and does not stop
// the track, so switching on again needs no restart; the archive flag sets the switch's starting
// position in initPauseLayer.
void PauseLayer::toggleMusicButton(s2d::Ref*) {
    const bool on = musicSwitch_->getSelectedIndex() == ScreenToolkit::kSwitchOnItem;
    AudioManager::getInstance()->setBackgroundMusicVolume(on ? 1.0f : 0.0f);
    GameArchiveManager::getInstance()->setEnableMusic(on);
}

// Works like the music switch, but on the effects volume and its own archive flag, so either can
// be off alone.
void PauseLayer::toggleEffectButton(s2d::Ref*) {
    const bool on = effectSwitch_->getSelectedIndex() == ScreenToolkit::kSwitchOnItem;
    AudioManager::getInstance()->setEffectsVolume(on ? 1.0f : 0.0f);
    GameArchiveManager::getInstance()->setEnableEffect(on);
}

// Closes the dialog and nothing more: no battle result is reported from here, unlike in
// toggleLoseButton.
void PauseLayer::onBuyOneKeyWinGame(s2d::Ref*) { SceneManager::getInstance()->popLayer(this); }
