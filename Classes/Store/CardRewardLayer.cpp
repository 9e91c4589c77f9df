/*
 * Builds the popup that frames the card table and joins the table's end to its own. initLayer puts
 * up a dimmed backdrop, a touch listener, the frame, the table and a close button that starts out
 * transparent and disabled. Two notifications then drive it: SHOW_BTN wakes the button, and
 * CARD_CLOSE takes the same path as a tap on it. That path pops the layer and may push the gift
 * layer before the court follow-up runs.
 */
#include "Store/CardRewardLayer.h"

#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GameStatics.h"
#include "Services/BackEndParamHelper.h"
#include "Services/StoreChannel.h"
#include "Store/CardContainer.h"
#include "Store/CardReward.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

const s2d::Color4B kBackdrop(0, 0, 0, 125);
constexpr const char* kFramePicture = "ui_briefing_frame.png";
const s2d::Rect kFrameInsets(160, 120, 255, 24);
const s2d::Size kFrameSize(603, 817);
constexpr float kTableY = 457;
constexpr const char* kTitlePicture = "ui_briefing_card_please.png";
constexpr float kTitleY = 752;
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
const s2d::Vec2 kCloseAt(577, 801);
constexpr int kTableRows = 2;
constexpr int kTableColumns = 3;
constexpr int kRecommendedGiftKind = 1;
constexpr const char* kShowButtons = "SHOW_BTN";
constexpr const char* kCardClose = "CARD_CLOSE";

}  // namespace

CardRewardLayer* CardRewardLayer::create() { return s2d::create<CardRewardLayer>(); }

bool CardRewardLayer::init() {
    if (!s2d::Layer::init()) return false;
    cardReward_ = nullptr;
    return initLayer();
}

bool CardRewardLayer::initLayer() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    addChild(s2d::LayerColor::create(kBackdrop));

    touchListener_ = s2d::EventListenerTouchOneByOne::create();
    // Swallowing works only on a touch that touchBegain claims by returning true. With scene-graph
    // priority, nodes drawn above the layer are asked first, so the table and the button still get
    // their touches.
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](s2d::Touch* touch, s2d::Event* event) { return touchBegain(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);

    frame_ = s2d::Scale9Sprite::createWithSpriteFrameName(kFramePicture, kFrameInsets);
    frame_->setContentSize(kFrameSize);
    frame_->setPosition(window.width / 2, window.height / 2);
    frame_->setScale(0);
    addChild(frame_);
    const s2d::Size frame = frame_->getContentSize();

    CardContainer* container = CardContainer::createCardReward(kTableRows, kTableColumns);
    // Giving up here fails init before the observers are added.
    if (container == nullptr) return false;
    cardReward_ = container->getCardReward();
    container->setPosition(frame.width * 0.5f, kTableY);
    frame_->addChild(container);

    auto* title = s2d::Sprite::createWithSpriteFrameName(kTitlePicture);
    title->setPosition(frame.width * 0.5f, kTitleY);
    frame_->addChild(title);

    closeButton_ = ScreenToolkit::pictureItem(kClosePicture, kClosePicture,
                                              [this](s2d::Ref* sender) { toggleCloseBtn(sender); });
    closeButton_->setPosition(kCloseAt);
    closeButton_->setOpacity(0);
    // Opacity 0 alone would leave an unseen button that still takes taps.
    closeButton_->setEnabled(false);
    auto* menu = s2d::Menu::create({closeButton_});
    menu->setPosition(0, 0);
    frame_->addChild(menu);

    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    centre->addObserver(this, [this](s2d::Ref* sender) { showBtn(sender); }, kShowButtons);
    centre->addObserver(this, [this](s2d::Ref* sender) { toggleCloseBtn(sender); }, kCardClose);
    return true;
}

CardRewardLayer::~CardRewardLayer() {
    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    // The observers registered in initLayer hold a bare this, so they must be gone before the
    // layer is, or a late notification would call into a destroyed object.
    centre->removeObserver(this, kShowButtons);
    centre->removeObserver(this, kCardClose);
    if (touchListener_ != nullptr) getEventDispatcher()->removeEventListener(touchListener_);
}

void CardRewardLayer::onEnter() {
    s2d::Layer::onEnter();
    // onEnter runs again if the layer returns to the stage; the flag keeps the pop-in from
    // replaying.
    if (!firstEntry_) return;
    firstEntry_ = false;
    PopInPanel::run(frame_);
}

void CardRewardLayer::showBtn(s2d::Ref*) {
    // The button takes taps from the start of the 0.3 s fade, not from its end.
    closeButton_->setEnabled(true);
    closeButton_->runAction(s2d::FadeIn::create(CardReward::kFadeIn));
}

bool CardRewardLayer::touchBegain(s2d::Touch*, s2d::Event*) { return true; }

void CardRewardLayer::toggleCloseBtn(s2d::Ref*) {
    // The close button and the table's own close both end here; the steps run once.
    if (closing_) return;
    closing_ = true;
    ScreenToolkit::playTap();
    GameStatics::getInstance()->reset();
    SceneManager::getInstance()->popLayer(this);
    // The back-end switch counts only where isCurrentPlatFormMI() is true. Elsewhere stage 8 alone
    // is enough, and stage 7 or 9 never offers the gift.
    if (GameArchiveManager::getInstance()->getCurrentStageID() == kRecommendStage &&
        (!isCurrentPlatFormMI() || BackEndParamHelper::getInstance()->getEnableXiaoMiRecommendGift())) {
        SceneManager::getInstance()->pushSceneRecommendGiftLayer(kRecommendedGiftKind);
    }
    GameStatics::getInstance()->doCourtUpg();
}
