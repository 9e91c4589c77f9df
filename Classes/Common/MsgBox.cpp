/*
 * Runs one speech box as a small state machine driven by touches and by the typewriter. The text
 * is cut into pages when the box is built, and pages_ then holds only those not yet begun. Typing
 * starts after a short delay or at an earlier tap, the typewriter reports the end of each page
 * through onEndPrintWord, and the next tap turns the page. Once a page is shown and pages_ is
 * empty, a tap tells the delegate and takes the box's touch listener away.
 */
#include "Common/MsgBox.h"

#include "Common/GameScale.h"
#include "Common/ShakeAction.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"

using namespace s2d;

namespace {
constexpr const char* kBackgroundFrame = "ui_jiaocheng_dikuang.png";
constexpr const char* kNextNormalFrame = "ui_jiaocheng_anniuN.png";
constexpr const char* kNextPressedFrame = "ui_jiaocheng_anniuP.png";
constexpr float kNameFontSize = 30.0f;
const Size kTextArea(420.0f, 108.0f);
const Color3B kTextColour(0, 0, 0);
const Color3B kEmphasisColour(255, 0, 0);
constexpr float kShakeDuration = 0.6f;
constexpr float kShakeStrength = 10.0f;
constexpr float kBlinkInDuration = 0.4f;
constexpr float kBlinkOutDuration = 0.6f;
// The tag lets showNextButton and hideNextButton find the running blink and stop it without
// touching other actions.
constexpr int kBlinkActionTag = 1;

// Places inside the background, measured from its left edge for a left box; a right box
// mirrors them (its text area keeps an inset of 165 rather than 175).
constexpr float kPortraitInset = 12.0f;
// A left box starts the name 175 from the left edge; a right box ends it 175 from the right edge.
constexpr float kNameInset = 175.0f;
constexpr float kNameY = 40.0f;
constexpr float kTextInsetLeft = 175.0f;
constexpr float kTextInsetRight = 165.0f;
constexpr float kTextY = 50.0f;
constexpr float kNextButtonInset = 570.0f;
constexpr float kNextButtonY = 30.0f;
}  // namespace

MsgBox* MsgBox::create(const MsgBoxData& line, MsgBoxProtocol* delegate, bool rightSide) {
    return s2d::create<MsgBox>(line, delegate, rightSide);
}

bool MsgBox::init(const MsgBoxData& line, MsgBoxProtocol* delegate, bool rightSide) {
    if (!Node::init()) return false;
    line_ = line;
    delegate_ = delegate;
    return initNode(rightSide);
}

// "ab cd" gives "ab " and "cd", while "ab " gives "ab " and an empty page. There is at least one
// page even for an empty text.
std::vector<std::string> MsgBox::cutPages(const std::string& text) {
    std::vector<std::string> pages;
    std::string rest = text;
    // Each round removes the text up to and including the first space, so the search starts again
    // at the front of what is left.
    for (size_t space = rest.find(' '); space != std::string::npos; space = rest.find(' ')) {
        pages.push_back(rest.substr(0, space + 1));
        rest.erase(0, space + 1);
    }
    pages.push_back(rest);
    return pages;
}

void MsgBox::getTextVec() { pages_ = cutPages(line_.text); }

bool MsgBox::initNode(bool rightSide) {
    getTextVec();
    background_ = Sprite::createWithSpriteFrameName(kBackgroundFrame);
    Sprite* portrait = Sprite::createWithSpriteFrameName(line_.portrait);
    Label* name = Label::createWithSystemFont(line_.speaker, "", kNameFontSize);
    typewriter_ = PrintWordSprite::create(kTextArea, line_.emphasis ? kEmphasisColour : kTextColour);
    Sprite* nextNormal = Sprite::createWithSpriteFrameName(kNextNormalFrame);
    Sprite* nextPressed = Sprite::createWithSpriteFrameName(kNextPressedFrame);
    // One missing piece fails the whole box before anything is attached. MsgBoxSprite then logs
    // the line and tries the next one.
    if (!background_ || !portrait || !name || !typewriter_ || !nextNormal || !nextPressed) return false;

    const Size b = background_->getContentSize();
    // The node takes the background's size because MsgBoxSprite works out its slides from the
    // box's content size and scale.
    setContentSize(b);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setScale(g_IMAGE_SCALE);
    background_->setPosition(b.width / 2, b.height / 2);
    addChild(background_);
    background_->addChild(portrait);
    background_->addChild(name);
    background_->addChild(typewriter_);

    nextButton_ = MenuItemSprite::create(nextNormal, nextPressed, [this](Ref* sender) { toggleNextBtn(sender); });
    nextButton_->setPosition(0.0f, 0.0f);
    nextButton_->setVisible(false);
    Menu* menu = Menu::createWithItem(nextButton_);
    // The menu hangs on the box itself, not on the background like the other parts, yet it is
    // placed by the same measures.
    addChild(menu);

    if (rightSide) {
        // Flipping turns the picture round; the parts on it are mirrored by hand below, with their
        // anchors on the right edge so that the insets count from there.
        background_->setFlippedX(true);
        portrait->setAnchorPoint(Vec2(1.0f, 0.5f));
        portrait->setPosition(b.width - kPortraitInset, b.height / 2);
        name->setAnchorPoint(Vec2(1.0f, 0.5f));
        name->setPosition(b.width - kNameInset, kNameY);
        typewriter_->setAnchorPoint(Vec2(1.0f, 0.0f));
        typewriter_->setPosition(b.width - kTextInsetRight, kTextY);
        menu->setPosition(b.width - kNextButtonInset, kNextButtonY);
    } else {
        portrait->setAnchorPoint(Vec2(0.0f, 0.5f));
        portrait->setPosition(kPortraitInset, b.height / 2);
        name->setAnchorPoint(Vec2(0.0f, 0.5f));
        name->setPosition(kNameInset, kNameY);
        typewriter_->setAnchorPoint(Vec2(0.0f, 0.0f));
        typewriter_->setPosition(kTextInsetLeft, kTextY);
        menu->setPosition(kNextButtonInset, kNextButtonY);
    }

    // No hit test: the box takes every touch on the screen while it listens.
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void MsgBox::onEnter() {
    Node::onEnter();
    // The delay equals the view's slide time of 0.2 seconds, so the typing begins about when the
    // box reaches the centre.
    runAction(Sequence::create(DelayTime::create(kStartDelay), CallFunc::create([this] { startPrinting(); })));
}

void MsgBox::startPrinting() {
    printStart();
    // The parent is shaken rather than the box, so the whole conversation moves with an emphasised
    // line. This happens even if a tap has already started the typing.
    if (line_.emphasis && getParent()) getParent()->runAction(ShakeAction::create(kShakeDuration, kShakeStrength));
}

void MsgBox::typeNextPage() {
    if (pages_.empty()) return;
    typewriter_->startPrintWord(pages_.front(), kTypingInterval, this);
    // The page leaves the list as soon as its typing starts, so an empty list means that the last
    // page is on screen or being typed.
    pages_.erase(pages_.begin());
}

void MsgBox::printStart() {
    // Both the delayed start and an early tap come here; whichever is second finds the state
    // changed and does nothing, so no page is skipped.
    if (printState_ != ePrint_Waiting) return;
    printState_ = ePrint_Typing;
    typeNextPage();
}

void MsgBox::printAll() {
    // The state is set before the call so that an end reported from inside it would not be
    // overwritten.
    printState_ = ePrint_FastForward;
    typewriter_->setFastForwardPrintWord();
}

// Reached from the button and from a tap anywhere on the box; the sender is not used, so the
// latter passes null.
void MsgBox::toggleNextBtn(Ref*) {
    if (pages_.empty()) return;
    printState_ = ePrint_Typing;
    typeNextPage();
    hideNextButton();
}

void MsgBox::onEndPrintWord(PrintWordSprite*) {
    printState_ = ePrint_PageShown;
    // After the last page the button stays hidden, and a tap on the box ends the line instead.
    if (!pages_.empty()) showNextButton();
}

void MsgBox::showNextButton() {
    nextButton_->setVisible(true);
    nextButton_->stopActionByTag(kBlinkActionTag);
    // The button starts invisible because the blink opens with a fade in. One round lasts 0.4 +
    // 0.6 = 1 second and repeats until the tag is stopped.
    nextButton_->setOpacity(0);
    Action* blink = RepeatForever::create(
        Sequence::create(FadeIn::create(kBlinkInDuration), FadeOut::create(kBlinkOutDuration)));
    blink->setTag(kBlinkActionTag);
    nextButton_->runAction(blink);
}

void MsgBox::hideNextButton() {
    nextButton_->stopActionByTag(kBlinkActionTag);
    nextButton_->setVisible(false);
}

bool MsgBox::onTouchBegan(Touch*, Event*) {
    // For a two-page line, a tap while page one types completes it, the next turns to page two,
    // another completes that, and a last one ends the box.
    switch (printState_) {
        case ePrint_Waiting:
            printStart();
            break;
        case ePrint_Typing:
            printAll();
            break;
        // Taps are taken but ignored until the typewriter reports the page's end.
        case ePrint_FastForward:
            break;
        case ePrint_PageShown:
            if (!pages_.empty()) {
                toggleNextBtn(nullptr);
                break;
            }
            // With the listener gone afterwards, further taps cannot report the same box again.
            if (delegate_) delegate_->onEndMsgBox(this);
            // A read box lets the touches go to the box that follows it.
            getEventDispatcher()->removeEventListenersForTarget(this);
            break;
    }
    return true;
}
