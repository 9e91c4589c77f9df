/*
 * Plays one conversation in a message box and applies what its end should cause. Both create paths
 * store their input and meet in initLayer, which builds the message box with this layer as its
 * listener, plus a hidden dim layer and instruction frame. When the box reports its end, type_
 * picks a row of a table that names the counter value, notification and effect. The scene then
 * closes, except after a hold, where the confirm button closes it. The closing_ flag is shared by
 * both ways out.
 */
#include "Common/TutorialLayer.h"

#include <array>

#include "Common/AudioManager.h"
#include "Common/GameScale.h"
#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsTimer.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"

using namespace s2d;

namespace {
constexpr const char* kFrameImage = "ui_tutorial_frame.png";
constexpr const char* kConfirmImage = "ui_tutorial_cofirm.png";
constexpr float kFrameLabelFontSize = 40.0f;
const Color3B kFrameLabelColour(86, 61, 15);
// Alpha 37 of 255 is about 15 percent black.
const Color4B kScreenDimColour(0, 0, 0, 37);
// The frame's place is a fraction of the window; the label's and the button's are fractions of the
// frame's own size.
const Vec2 kFramePlace(0.5f, 0.75f);
const Vec2 kFrameLabelPlace(0.5f, 0.66f);
const Vec2 kConfirmPlace(0.5f, 0.22f);

constexpr int kCounterUnchanged = -1;
// HoldScreen is the one effect that keeps the scene up; the others go on to closeScreen.
enum class EndEffect { None, HoldScreen, ResumeFight, StartPreferential };

// What the end of each tutorial conversation does.
struct ConversationEnd {
    // The value to set, not an amount to add.
    int tutorialCount;
    // Null posts nothing.
    const char* notification;
    EndEffect effect;
};
// Indexed by the conversation type, so the row order must follow the enum. A row left out at the
// end would still compile as zeros, and a count of 0 is not kCounterUnchanged: it would set the
// counter to 0.
constexpr std::array<ConversationEnd, eConversation_Last + 1> kConversationEnds = {{
    {1, nullptr, EndEffect::None},                                    // 0
    {3, nullptr, EndEffect::None},                                    // 1
    {kCounterUnchanged, nullptr, EndEffect::None},                    // 2
    {8, nullptr, EndEffect::HoldScreen},                              // 3
    {9, "SHIELD_BUBING", EndEffect::None},                            // 4
    {11, nullptr, EndEffect::None},                                   // 5
    {kCounterUnchanged, nullptr, EndEffect::None},                    // 6
    {kCounterUnchanged, nullptr, EndEffect::None},                    // 7
    {kCounterUnchanged, nullptr, EndEffect::None},                    // 8
    {kCounterUnchanged, nullptr, EndEffect::None},                    // 9
    {16, nullptr, EndEffect::None},                                   // 10
    {17, nullptr, EndEffect::None},                                   // 11
    {18, nullptr, EndEffect::None},                                   // 12
    {20, nullptr, EndEffect::None},                                   // 13
    {21, nullptr, EndEffect::None},                                   // 14
    {22, nullptr, EndEffect::None},                                   // 15
    {23, nullptr, EndEffect::None},                                   // 16
    {kCounterUnchanged, nullptr, EndEffect::None},                    // 17
    {kCounterUnchanged, nullptr, EndEffect::None},                    // 18
    {kCounterUnchanged, nullptr, EndEffect::ResumeFight},             // 19
    {24, "SHIELD_UPG_GENERAL", EndEffect::None},                      // 20
    {25, "SHIELD_UPG_GENERAL", EndEffect::None},                      // 21
    {26, nullptr, EndEffect::StartPreferential},                      // 22: the tutorial is over
}};
}  // namespace

TutorialLayer* TutorialLayer::create(ConversationTypes type) { return s2d::create<TutorialLayer>(type); }

TutorialLayer* TutorialLayer::create(const std::vector<StorylineConversationData>& lines) {
    return s2d::create<TutorialLayer>(lines);
}

bool TutorialLayer::init(ConversationTypes type) {
    if (!Layer::init()) return false;
    // Set before initLayer, which chooses the message box by it.
    type_ = type;
    return initLayer();
}

bool TutorialLayer::init(const std::vector<StorylineConversationData>& lines) {
    if (!Layer::init()) return false;
    // type_ keeps its default, eConversation_Story, and that is what makes initLayer use these
    // lines.
    lines_ = lines;
    return initLayer();
}

bool TutorialLayer::initLayer() {
    const Size window = Director::getInstance()->getWinSize();
    if (type_ == eConversation_Story) {
        view_ = MsgBoxSprite::create(window, lines_, this);
    } else if (type_ >= 0) {
        view_ = MsgBoxSprite::create(window, static_cast<int>(type_), this);
    }
    // A negative type other than eConversation_Story gets no message box, so view_ can be null.
    if (view_) {
        view_->setPosition(window.width / 2, window.height / 2);
        addChild(view_);
    }

    dim_ = LayerColor::create(kScreenDimColour, getContentSize().width, getContentSize().height);
    dim_->setVisible(false);
    addChild(dim_);

    frame_ = Sprite::createWithSpriteFrameName(kFrameImage);
    Sprite* confirmNormal = Sprite::createWithSpriteFrameName(kConfirmImage);
    Sprite* confirmPressed = Sprite::createWithSpriteFrameName(kConfirmImage);
    // The frame is needed even by conversations that never show it: a missing image fails the
    // whole layer.
    if (!frame_ || !confirmNormal || !confirmPressed) return false;
    frame_->setPosition(window.width * kFramePlace.x, window.height * kFramePlace.y);
    addChild(frame_);
    const Size f = frame_->getContentSize();

    frameLabel_ = Label::createWithSystemFont("", "", kFrameLabelFontSize);
    frameLabel_->setColor(kFrameLabelColour);
    // Measured in the unscaled frame: at 400 by 300 the label sits at 200, 198 and the button at
    // 200, 66.
    frameLabel_->setPosition(f.width * kFrameLabelPlace.x, f.height * kFrameLabelPlace.y);
    frame_->addChild(frameLabel_);

    MenuItem* confirm = MenuItemSprite::create(confirmNormal, confirmPressed,
                                               [this](Ref* sender) { toggleContinueBtn(sender); });
    confirm->setPosition(f.width * kConfirmPlace.x, f.height * kConfirmPlace.y);
    Menu* menu = Menu::createWithItem(confirm);
    menu->setPosition(0.0f, 0.0f);
    frame_->addChild(menu);

    // Scaling the frame takes its label and button along, so neither is scaled by itself.
    frame_->setScale(g_IMAGE_SCALE);
    frame_->setVisible(false);
    return true;
}

void TutorialLayer::toggleContinueBtn(Ref*) {
    // closeScreen has the same guard, but checking here also keeps a repeated tap from playing the
    // sound again.
    if (closing_) return;
    AudioManager::getInstance()->playGameEffect(eEffect_ButtonTap, false);
    closeScreen();
}

void TutorialLayer::closeScreen() {
    if (closing_) return;
    // Set before the pop, so a call that comes back in while the scene is popping finds it set.
    closing_ = true;
    SceneManager::getInstance()->popScene();
}

void TutorialLayer::onEndMsgBoxSprite(MsgBoxSprite*) {
    // A type without a row has no effect to apply, and the check keeps the index inside the table.
    if (type_ < 0 || type_ > eConversation_Last) {
        closeScreen();
        return;
    }
    const ConversationEnd& end = kConversationEnds[static_cast<size_t>(type_)];
    // The counter moves before the notification goes out, so an observer reading it finds the new
    // step: type 4 sets 9, then posts SHIELD_BUBING.
    if (end.tutorialCount != kCounterUnchanged) GameArchiveManager::getInstance()->setTutorialCount(end.tutorialCount);
    if (end.notification) NotificationCenter::getInstance()->postNotification(end.notification);
    switch (end.effect) {
        case EndEffect::None:
            break;
        case EndEffect::HoldScreen:
            holdScreen();
            // Returns past closeScreen: the scene now waits for toggleContinueBtn.
            return;
        case EndEffect::ResumeFight:
            // The fight is released before the scene pops; type 19 does this without moving the
            // counter.
            AssetsBattle::getInstance()->setIsPauseFighting(false);
            break;
        case EndEffect::StartPreferential:
            AssetsTimer::getInstance()->doPreferentialCooldown();
            break;
    }
    closeScreen();
}

void TutorialLayer::holdScreen() {
    frameLabel_->setString(kHoldInstruction);
    frame_->setVisible(true);
    // Starts transparent so that the fade has something to bring in; the dim layer appears at
    // once.
    frame_->setOpacity(0);
    frame_->runAction(FadeIn::create(kInstructionFadeIn));
    dim_->setVisible(true);
}
