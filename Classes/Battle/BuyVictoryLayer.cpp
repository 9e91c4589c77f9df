/*
 * Shows a popup that offers victory in the current fight for diamonds. Init builds the dimmer,
 * panel, board and two buttons, and the first onEnter plays the pop-in. A paid purchase or a close
 * during a fight is announced through the notification center before the layer is popped; outside
 * a fight either button just closes it.
 */
#include "Battle/BuyVictoryLayer.h"

#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/PaidStep.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Sprite.h"

namespace {

constexpr int kDimAlpha = 150;
const s2d::Size kDesignSize(640, 960);
constexpr const char* kBackgroundPicture = "ui_fh_zhijiesli.png";
constexpr const char* kBuyPicture = "ui_iosfuhuo_80.png";
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
constexpr float kBuyButtonHeight = 50;
constexpr float kCloseBelowTop = 140;
constexpr const char* kBuyWinNotification = "NC_REVIVE_BUY_WIN";
constexpr const char* kBuyWinCancelNotification = "NC_REVIVE_BUY_WIN_CANCEL";

}  // namespace

BuyVictoryLayer* BuyVictoryLayer::create() { return s2d::create<BuyVictoryLayer>(); }

bool BuyVictoryLayer::init() {
    if (!s2d::Layer::init()) return false;
    initBuyVictoryLayer();
    return true;
}

float BuyVictoryLayer::winButtonHeight() const { return kBuyButtonHeight; }

void BuyVictoryLayer::initBuyVictoryLayer() {
    ScreenToolkit::addDimmer(this, kDimAlpha);

    panel_ = ScreenToolkit::addPopupContainer(this, kDesignSize);

    background_ = ScreenToolkit::frameSprite(kBackgroundPicture);
    background_->setPosition(kDesignSize.width / 2, kDesignSize.height / 2);
    panel_->addChild(background_);
    // The menu hangs on the board, so button positions are measured from the board's corner, not
    // the screen's.
    const s2d::Size board = background_->getContentSize();

    winButton_ = ScreenToolkit::pictureItem(kBuyPicture, [this](s2d::Ref* sender) { toggleWinButton(sender); });
    winButton_->setPosition(board.width / 2, winButtonHeight());
    closeButton_ = ScreenToolkit::pictureItem(kClosePicture, [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    closeButton_->setPosition(board.width - closeButton_->getContentSize().width / 2, board.height - kCloseBelowTop);
    auto* menu = s2d::Menu::create({winButton_, closeButton_});
    menu->setPosition(0, 0);
    background_->addChild(menu);
}

void BuyVictoryLayer::onEnter() {
    s2d::Layer::onEnter();
    if (!popInPending_) return;
    // Cleared before the animation starts, so entering the scene again does not replay it.
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void BuyVictoryLayer::toggleWinButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager* scenes = SceneManager::getInstance();
    // Nothing to win outside a fight: the offer charges nothing and only closes.
    if (!AssetsBattle::getInstance()->getIsAnyFighting()) {
        scenes->popLayer(this);
        return;
    }
    // Payment comes before the win notification, and a failed one leaves the popup open. Failure
    // has two causes, so the balance is checked separately: the shortage layer appears only if the
    // price really cannot be met.
    if (!PaidStep::pay(PaidStep::Currency::Diamonds, BigInteger(kPrice), [] {})) {
        // A step the archive refused leaves the balance as it was: no shortage to show.
        if (!PaidStep::canAfford(PaidStep::Currency::Diamonds, BigInteger(kPrice))) {
            scenes->pushSceneWithDispalyLayer(eDisplayLayer_DiamondShortage);
        }
        return;
    }
    // Holds the layer through the notification and the pop, either of which may drop the last
    // other reference.
    retain();
    s2d::NotificationCenter::getInstance()->postNotification(kBuyWinNotification);
    scenes->popLayer(this);
    release();
}

void BuyVictoryLayer::toggleCloseButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    retain();
    // Only a running fight is told about the refusal, and before the layer goes.
    if (AssetsBattle::getInstance()->getIsAnyFighting()) onClosedDuringFight();
    SceneManager::getInstance()->popLayer(this);
    release();
}

void BuyVictoryLayer::onClosedDuringFight() {
    s2d::NotificationCenter::getInstance()->postNotification(kBuyWinCancelNotification);
}
