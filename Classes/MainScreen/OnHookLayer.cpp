/*
 * Builds a modal panel of four tappable pictures, three ways to collect and a cross, and tracks
 * the touch itself instead of using menu items. A touch is matched to a picture when it begins and
 * again when it ends, and acts only if both agree. Collecting first fills in the figures of the
 * coin flight, then takes the price, posts the notification and closes the dialog. The receiver
 * reads those figures through the getters during the post, so they must be set before it.
 */
#include "MainScreen/OnHookLayer.h"

#include "Common/AudioManager.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/PaidStep.h"
#include "s2d/ActionInterval.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"
#include "s2d/Label.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Touch.h"

namespace {
struct Choice {
    const char* picture;
    int multiplier;
    int price;
    float x;  // fraction of the panel's width
};
// The row order matters: row i is shown by items_[i], and toggleCollectBtn turns the tapped
// picture back into a row by that same index. The cross takes the slot after the last row.
const std::array<Choice, 3> kChoices = {{
    {"ui_lixian_1.png", 1, 0, 0.2f},
    {"ui_lixian_2.png", 2, 20, 0.5f},
    {"ui_lixian_3.png", 10, 80, 0.8f},
}};

constexpr const char* kPanelPicture = "ui_buz_bj.png";
const s2d::Rect kPanelInsets(160, 100, 250, 50);
const s2d::Size kPanelSize(576, 455);
constexpr const char* kInnerPicture = "ui_lixian_ybaobzbj.png";
const s2d::Rect kInnerInsets(25, 25, 40, 40);
const s2d::Size kInnerSize(526, 344);
constexpr float kInnerY = 203;
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
constexpr float kCloseFraction = 0.94f;
constexpr const char* kTitlePicture = "ui_lixian_lixianjianli.png";
constexpr const char* kBarPicture = "ui_lixian_tiao.png";
constexpr const char* kIconPicture = "ui_lixian_iocn.png";
constexpr float kBarScale = 1.2f;
constexpr float kChoiceY = 0.25f;
constexpr float kPressedScale = 1.1f;
constexpr float kPressDuration = 0.1f;
constexpr int kWaveCount = 5;
constexpr int kCoinsPerWave = 5;
}  // namespace

OnHookLayer* OnHookLayer::create() { return s2d::create<OnHookLayer>(); }

bool OnHookLayer::init() {
    if (!s2d::Layer::init()) return false;
    initLayer();
    return true;
}

void OnHookLayer::initLayer() {
    const s2d::Size size = getContentSize();
    addChild(s2d::LayerColor::create(s2d::Color4B(0, 0, 0, 100)));
    panel_ = ScreenToolkit::nineSlice(kPanelPicture, kPanelInsets);
    panel_->setContentSize(kPanelSize);
    panel_->setPosition(size.width / 2, size.height / 2);
    // The panel stays invisible at scale 0 until onEnter runs the pop-in. Its children are placed
    // by its unscaled content size, so the layout doesn't depend on the animation.
    panel_->setScale(0);
    addChild(panel_);
    const s2d::Size panel = panel_->getContentSize();

    auto* inner = ScreenToolkit::nineSlice(kInnerPicture, kInnerInsets);
    inner->setContentSize(kInnerSize);
    inner->setPosition(panel.width * 0.5f, kInnerY);
    panel_->addChild(inner);

    items_[kCloseItem - 1] = ScreenToolkit::frameSprite(kClosePicture);
    items_[kCloseItem - 1]->setPosition(panel.width * kCloseFraction, panel.height * kCloseFraction);
    panel_->addChild(items_[kCloseItem - 1]);

    auto* title = ScreenToolkit::frameSprite(kTitlePicture);
    title->setPosition(panel.width * 0.5f, panel.height * 0.93f);
    panel_->addChild(title);

    auto* bar = ScreenToolkit::frameSprite(kBarPicture);
    bar->setPosition(panel.width * 0.5f, panel.height * 0.6f);
    panel_->addChild(bar);
    const s2d::Size barSize = bar->getContentSize();
    auto* icon = ScreenToolkit::frameSprite(kIconPicture);
    icon->setPosition(barSize.width * 0.2f, barSize.height * 0.5f);
    icon->setScale(kBarScale);
    bar->addChild(icon);
    auto* total = ScreenToolkit::bitmapLabel(ConvertStringByUnit(GameArchiveManager::getInstance()->getOnHookCoinTotal()),
                                             kBarScale, s2d::Color3B::WHITE);
    total->setPosition(barSize.width * 0.55f, barSize.height * 0.5f);
    bar->addChild(total);

    for (size_t i = 0; i < kChoices.size(); ++i) {
        items_[i] = ScreenToolkit::frameSprite(kChoices[i].picture);
        items_[i]->setPosition(panel.width * kChoices[i].x, panel.height * kChoiceY);
        panel_->addChild(items_[i]);
    }

    touchListener_ = s2d::EventListenerTouchOneByOne::create();
    // Together with onTouchBegan returning true for every touch, even outside the panel, this
    // keeps touches from the nodes beneath the dialog.
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](s2d::Touch* touch, s2d::Event* event) { return onTouchBegan(touch, event); };
    touchListener_->onTouchMoved = [this](s2d::Touch* touch, s2d::Event* event) { onTouchMoved(touch, event); };
    touchListener_->onTouchEnded = [this](s2d::Touch* touch, s2d::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void OnHookLayer::onEnter() {
    s2d::Layer::onEnter();
    // onEnter can run more than once for the same layer, so the flag lets the pop-in play only the
    // first time.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void OnHookLayer::onExit() {
    // The listener is removed either here or in toggleCancelBtn, whichever runs first. Clearing
    // the pointer makes the other one skip it.
    if (touchListener_ != nullptr) {
        getEventDispatcher()->removeEventListener(touchListener_);
        touchListener_ = nullptr;
    }
    s2d::Layer::onExit();
}

// Items count from 1 while the array counts from 0. Anything outside 1 to 4, kNoItem included,
// gives null, which onTouchMoved relies on when no picture is held.
s2d::Sprite* OnHookLayer::getItem(int item) const {
    if (item < 1 || item > kCloseItem) return nullptr;
    return items_[item - 1];
}

// The pictures' bounding boxes are in panel coordinates, so the layer point goes through world
// space into the panel's space before it is compared.
int OnHookLayer::itemAt(const s2d::Vec2& layerPoint) const {
    const s2d::Vec2 inPanel = panel_->convertToNodeSpace(convertToWorldSpace(layerPoint));
    for (int item = 1; item <= kCloseItem; ++item) {
        if (getItem(item)->getBoundingBox().containsPoint(inPanel)) return item;
    }
    return kNoItem;
}

bool OnHookLayer::onTouchBegan(s2d::Touch* touch, s2d::Event*) {
    const s2d::Vec2 point = convertTouchToNodeSpace(touch);
    if (!panel_->getBoundingBox().containsPoint(point)) return true;
    // A touch beginning beside the pictures forgets the last one, so a release acts only on the
    // picture its own touch began on.
    touchedItem_ = itemAt(point);
    if (touchedItem_ != kNoItem) getItem(touchedItem_)->runAction(s2d::ScaleTo::create(kPressDuration, kPressedScale));
    return true;
}

// Leaving the picture only undoes its enlargement. touchedItem_ is kept, so a finger that slides
// back and lifts on the same picture still triggers it.
void OnHookLayer::onTouchMoved(s2d::Touch* touch, s2d::Event*) {
    s2d::Sprite* touched = getItem(touchedItem_);
    if (touched == nullptr) return;
    const s2d::Vec2 inPanel = panel_->convertTouchToNodeSpace(touch);
    if (touched->getBoundingBox().containsPoint(inPanel)) return;
    // The press animation has to stop first, or a ScaleTo still running would overwrite the scale
    // set on the next line.
    touched->stopAllActions();
    touched->setScale(1.0f);
}

void OnHookLayer::onTouchEnded(s2d::Touch* touch, s2d::Event*) {
    if (touchedItem_ == kNoItem) return;
    const int released = itemAt(convertTouchToNodeSpace(touch));
    if (released != touchedItem_) {
        getItem(touchedItem_)->stopAllActions();
        getItem(touchedItem_)->setScale(1.0f);
        return;
    }
    if (released == kCloseItem) {
        toggleCancelBtn(getItem(released));
    } else {
        toggleCollectBtn(getItem(released));
    }
}

// Finds the choice by comparing picture pointers, so it must be given one of the first three
// pictures in items_. Both the paid and the refused path end by closing the dialog.
void OnHookLayer::toggleCollectBtn(s2d::Sprite* picture) {
    if (collecting_) return;
    collecting_ = true;
    size_t choice = 0;
    while (choice < kChoices.size() && items_[choice] != picture) ++choice;
    if (choice == kChoices.size()) return;

    waveCount_ = kWaveCount;
    coinsPerWave_ = kCoinsPerWave;
    // The total is split over 5 waves of 5 coins, then multiplied. A total of 1000 gives 40 a
    // coin; the double choice makes that 80, so the 25 coins bring 2000.
    amountPerCoin_ = GameArchiveManager::getInstance()->getOnHookCoinTotal() / BigInteger(kWaveCount * kCoinsPerWave) *
                     BigInteger(kChoices[choice].multiplier);
    const BigInteger price(kChoices[choice].price);
    if (PaidStep::canAfford(PaidStep::Currency::Diamonds, price)) {
        // The price rides with the collection: the save that credits the last coin and zeroes the
        // total stores it too, so a crash during the flight keeps neither.
        AssetsDiamond* diamonds = AssetsDiamond::getInstance();
        diamonds->setCurrentDiamondNumber(diamonds->getCurrentDiamondNumber() - price);
        // Closing the dialog may drop the last reference to it, so it holds one on itself until
        // both calls have returned. No member may be used after the release.
        retain();
        s2d::NotificationCenter::getInstance()->postNotification(kCollectNotification, this);
        toggleCancelBtn(nullptr);
        release();
        return;
    }
    // Nothing has been posted or deducted on this path, so the offline total is left for a later
    // collection. popLayer is told which layer to remove, so the shortage dialog can be pushed
    // first.
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_DiamondShortage);
    toggleCancelBtn(nullptr);
}

void OnHookLayer::toggleCancelBtn(s2d::Ref*) {
    AudioManager::getInstance()->playGameEffect(eEffect_ButtonTap, false);
    // Taking the listener off before the pop means no further touch can reach a dialog that is on
    // its way out.
    if (touchListener_ != nullptr) {
        getEventDispatcher()->removeEventListener(touchListener_);
        touchListener_ = nullptr;
    }
    SceneManager::getInstance()->popLayer(this);
}
