/*
 * Shows one lady with her name plate, intimacy bar, buy button and speech bubble, and mirrors her
 * state in HaremManager. Taps arrive through onToggleHaremIntimacy(), which plays the effects and
 * passes the tap to the manager; the manager's broadcast comes back to updateInfo(), which redraws
 * the bar and turns the climax on when it is full at five stars. The climax message then runs
 * climaxIn() or climaxOut(). Dialogue has its own cycle: a tap opens the bubble with one line,
 * onEndPrintWord() hides it after a pause, and a later tap takes the next line.
 */
#include "GamePlayData/LedgerTransaction.h"
#include "MainScreen/JomboHarem.h"

#include <algorithm>

#include "Common/GameScale.h"
#include "Common/PrintWordSprite.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/HaremManager.h"
#include "MainScreen/IntimacyStar.h"
#include "Services/BackEndDataHelper.h"
#include "s2d/ActionEase.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Animate.h"
#include "s2d/Animation.h"
#include "s2d/Menu.h"
#include "s2d/Random.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/Touch.h"

namespace {

const s2d::Size kDesign(612.0f, 422.0f);
constexpr float kLadyHeightShare = 0.85f;
constexpr float kFadeInSeconds = 0.5f;

constexpr const char* kNamePlate = "ui_harem_name_fm.png";
constexpr float kNamePlateX = 70.0f;
constexpr float kNameSize = 30.0f;

constexpr const char* kBarBackground = "ui_intimacy_bar_bg.png";
constexpr const char* kBarPicture = "ui_intimacy_bar.png";
const s2d::Vec2 kBarShare(0.38f, 0.9f);
constexpr float kOutputSize = 22.0f;
const s2d::Color3B kOutputColour(100, 79, 60);
constexpr const char* kMoraleIcon = "ui_hougong_renkou.png";
constexpr const char* kPerSecond = "/秒";
constexpr const char* kOutputText = "当前产出：";

constexpr const char* kBuyPicture = "ui_intimacy_btn.png";
const s2d::Vec2 kPricePosition(54.0f, 41.0f);

constexpr const char* kBubblePicture = "ui_yangcheng_duihuakuang.png";
constexpr float kBubbleY = 20.0f;
constexpr float kTypewriterShare = 0.8f;
constexpr float kTypewriterTop = 0.88f;
constexpr float kTypeInterval = 0.1f;
constexpr float kBubbleFadeIn = 0.3f;
constexpr float kBubbleHold = 3.5f;
constexpr float kBubbleFadeOut = 0.5f;
constexpr float kPauseBetweenLines = 1.5f;
constexpr float kPauseAfterDialogue = 3.0f;

constexpr float kBlinkFrame = 0.4f;
constexpr int kBlinkTag = 10087;
constexpr float kBounceSeconds = 0.1f;
constexpr float kBounceUp = 1.01f;
// The inverse of kBounceUp: 1.01 times 0.990099 is 1 to within rounding, so a bounce ends at the
// scale it began with and many taps do not make her grow or shrink.
constexpr float kBounceDown = 0.990099f;

constexpr const char* kHeartPicture = "ui_heart_touch.png";
constexpr float kHeartScaleShare = 0.85f;
constexpr int kHeartZOrder = 100;
constexpr uint8_t kHeartOpacity = 230;
constexpr float kHeartRise = 170.0f;
constexpr float kHeartRiseSeconds = 0.6f;
constexpr float kHeartFadeSeconds = 0.7f;
constexpr float kClimaxHeartInterval = 0.01f;

constexpr const char* kGlowPicture = "ui_hougong_tiaoguang.png";
constexpr float kGlowPulse = 0.4f;

constexpr const char* kAnalyticsEvent = "后宫美女";
constexpr const char* kAnalyticsLabel = "一键满亲密";

std::string ladyFrame(const char* kind, HaremType lady) {
    return std::string("harem_jombo_") + kind + "_" + std::to_string(static_cast<int>(lady)) + ".png";
}

}  // namespace

JomboHarem* JomboHarem::create(HaremType lady, const s2d::Size& size) { return s2d::create<JomboHarem>(lady, size); }

JomboHarem::~JomboHarem() { HaremManager::getInstance()->removeHaremDataObserver(this); }

bool JomboHarem::init(HaremType lady, const s2d::Size& size) {
    if (!s2d::Node::init()) return false;
    setHaremType(lady);
    setContentSize(size);
    // One scale for plate, bar, button and bubble, taken from the tighter side: a stage of 306 by
    // 422 gives min(0.5, 1) = 0.5.
    const float s = std::min(size.width / kDesign.width, size.height / kDesign.height);

    lady_sprite_ = ScreenToolkit::frameSprite(getSpriteFrameByState(eJomboHaremState_Normal));
    const float ladyHeight = lady_sprite_->getContentSize().height;
    lady_sprite_->setScale(ladyHeight > 0.0f ? size.height * kLadyHeightShare / ladyHeight : 1.0f);
    lady_sprite_->setAnchorPoint(s2d::Vec2(0.5f, 0.0f));
    lady_sprite_->setPosition(size.width * 0.5f, 0.0f);
    // She stays invisible until show() fades her in.
    lady_sprite_->setOpacity(0);
    addChild(lady_sprite_);
    setState(eJomboHaremState_Normal);

    s2d::Sprite* plate = ScreenToolkit::frameSprite(kNamePlate);
    plate->setPosition(s * kNamePlateX, size.height * 0.5f);
    plate->setScale(s);
    addChild(plate);
    s2d::Label* name = ScreenToolkit::systemLabel(GamePlayData::getInstance()->getHaremData(lady).name, kNameSize,
                                                  s2d::Color3B(0, 0, 0));
    name->setDimensions(kNameSize, 0.0f);  // one character a line
    name->setNormalizedPosition(s2d::Vec2(0.5f, 0.5f));
    plate->addChild(name);

    barBackground_ = ScreenToolkit::frameSprite(kBarBackground);
    barBackground_->setPosition(size.width * kBarShare.x, size.height * kBarShare.y);
    barBackground_->setScale(s);
    addChild(barBackground_);
    const s2d::Size barSize = barBackground_->getContentSize();
    bar_ = s2d::ProgressTimer::create(ScreenToolkit::frameSprite(kBarPicture));
    bar_->setType(s2d::ProgressTimer::Type::BAR);
    // Midpoint x 0 with a change rate in x only makes the bar fill from left to right.
    bar_->setMidpoint(s2d::Vec2(0.0f, 0.0f));
    bar_->setBarChangeRate(s2d::Vec2(1.0f, 0.0f));
    bar_->setPosition(barSize.width * 0.5f, barSize.height * 0.5f);
    barBackground_->addChild(bar_);
    stars_ = IntimacyStar::create();
    stars_->setAnchorPoint(s2d::Vec2(0.0f, 0.0f));
    stars_->setNormalizedPosition(s2d::Vec2(0.0f, 1.1f));
    barBackground_->addChild(stars_);
    outputLabel_ = ScreenToolkit::systemLabel("", kOutputSize, kOutputColour, s2d::Vec2(0.0f, 0.5f));
    const float labelHeight = outputLabel_->getContentSize().height;
    outputLabel_->setPosition(barSize.width * 0.01f, -0.5f * barSize.height - 0.6f * labelHeight);
    barBackground_->addChild(outputLabel_);
    s2d::Sprite* icon = ScreenToolkit::frameSprite(kMoraleIcon);
    icon->setAnchorPoint(s2d::Vec2(-0.1f, 0.45f));
    icon->setPosition(barSize.width * 0.34f, outputLabel_->getPositionY());
    barBackground_->addChild(icon);
    s2d::Label* perSecond = ScreenToolkit::systemLabel(kPerSecond, kOutputSize, kOutputColour, s2d::Vec2(0.0f, 0.5f));
    perSecond->setNormalizedPosition(s2d::Vec2(1.0f, 0.5f));
    icon->addChild(perSecond);

    buyButton_ = ScreenToolkit::pictureItem(kBuyPicture, [this](s2d::Ref* sender) { toggleBuyIntimacyBtn(sender); });
    buyButton_->setAnchorPoint(s2d::Vec2(0.0f, 0.5f));
    buyButton_->setScale(s);
    // The button is not a child of the bar, so an offset in the bar's own size must be multiplied
    // by its scale: width 300 at scale 0.5 puts it 300 x 0.55 x 0.5 = 82.5 to the right of the
    // bar's position.
    buyButton_->setPosition(barBackground_->getPositionX() + barSize.width * 0.55f * barBackground_->getScale(),
                            barBackground_->getPositionY());
    s2d::Label* price = ScreenToolkit::systemLabel(std::to_string(kPrice), kOutputSize, s2d::Color3B(255, 255, 255),
                                                   s2d::Vec2(0.0f, 0.5f));
    price->setPosition(kPricePosition);
    buyButton_->addChild(price);
    s2d::Menu* menu = s2d::Menu::create({buyButton_});
    menu->setPosition(0.0f, 0.0f);
    addChild(menu);

    bubble_ = ScreenToolkit::frameSprite(kBubblePicture);
    // Lets the bubble's fades reach the typewriter's text as well.
    bubble_->setCascadeOpacityEnabled(true);
    bubble_->setScale(s);
    bubble_->setAnchorPoint(s2d::Vec2(0.5f, 0.0f));
    bubble_->setPosition(size.width * 0.5f, kBubbleY);
    bubble_->setVisible(false);
    addChild(bubble_);
    const s2d::Size bubbleSize = bubble_->getContentSize();
    typewriter_ = PrintWordSprite::create(
        s2d::Size(bubbleSize.width * kTypewriterShare, bubbleSize.height * kTypewriterShare), s2d::Color3B(0, 0, 0));
    typewriter_->setCascadeOpacityEnabled(true);
    typewriter_->setAnchorPoint(s2d::Vec2(0.0f, 1.0f));
    typewriter_->setPosition((bubbleSize.width - typewriter_->getContentSize().width) * 0.5f,
                             bubbleSize.height * kTypewriterTop);
    bubble_->addChild(typewriter_);

    // Registered before updateInfo(), because that call may turn the climax on and the message
    // must reach this figure. The check after it covers a climax already running, and climaxIn()
    // ignores a second call. All widgets must exist by now, since climaxIn() uses the bar, button
    // and bubble.
    HaremManager::getInstance()->addHaremDataObserver(this);
    updateInfo();
    if (HaremManager::getInstance()->getHaremClimaxEnable(lady)) climaxIn();
    return true;
}

void JomboHarem::show() {
    lady_sprite_->setOpacity(0);
    lady_sprite_->runAction(s2d::FadeIn::create(kFadeInSeconds));
}

std::string JomboHarem::getSpriteFrameByState(JomboHaremState state) const {
    switch (state) {
        case eJomboHaremState_Shy:
            return ladyFrame("shy", lady_);
        case eJomboHaremState_Happy:
            return ladyFrame("happy", lady_);
        case eJomboHaremState_Angry:
            return ladyFrame("angry", lady_);
        case eJomboHaremState_Normal:
            break;
    }
    return ladyFrame("normal", lady_);
}

void JomboHarem::setState(JomboHaremState state) {
    // Only the blink loop: stopping her fade-in or bounce would leave her half shown or scaled.
    lady_sprite_->stopActionByTag(kBlinkTag);
    lady_sprite_->setSpriteFrame(getSpriteFrameByState(state));
    state_ = state;
    // Only the normal face blinks; the other moods stay a still picture until the next setState().
    if (state == eJomboHaremState_Normal) runBlink();
}

void JomboHarem::runBlink() {
    s2d::SpriteFrameCache* frames = s2d::SpriteFrameCache::getInstance();
    std::vector<s2d::SpriteFrame*> blink;
    for (const std::string& name : {ladyFrame("normal", lady_), ladyFrame("blink", lady_), ladyFrame("normal", lady_)}) {
        if (s2d::SpriteFrame* frame = frames->getSpriteFrameByName(name)) blink.push_back(frame);
    }
    const float pause = 2.0f * static_cast<float>(s2d::Random::getInstance()->unitClosed());
    s2d::Vector<s2d::FiniteTimeAction*> steps;
    if (!blink.empty()) steps.pushBack(s2d::Animate::create(s2d::Animation::createWithSpriteFrames(blink, kBlinkFrame)));
    steps.pushBack(s2d::DelayTime::create(pause));
    steps.pushBack(s2d::CallFunc::create([this] {
        if (state_ == eJomboHaremState_Normal) setState(eJomboHaremState_Normal);
    }));
    s2d::Action* loop = s2d::Sequence::create(steps);
    loop->setTag(kBlinkTag);
    lady_sprite_->runAction(loop);
}

void JomboHarem::updateInfo() {
    HaremManager* harem = HaremManager::getInstance();
    const HaremRunningData running = harem->getHaremRunningData(lady_);
    const HaremData data = GamePlayData::getInstance()->getHaremData(lady_);
    stars_->updateStarNum(running.starNum);
    outputLabel_->setString(kOutputText + ConvertStringByUnit(running.reproductionSpeed, 2));

    const auto bound = [&data](int star) {
        if (star < 1 || data.starBounds.empty()) return 0.0;
        return data.starBounds[std::min(static_cast<size_t>(star - 1), data.starBounds.size() - 1)];
    };
    // The bar shows the way through the current star only: with bounds 100 and 300, star 2 at
    // intimacy 150 gives (150 - 100) x 100 / (300 - 100) = 25 percent.
    const double upper = bound(running.starNum);
    const double lower = running.starNum > 1 ? bound(running.starNum - 1) : 0.0;
    // Bounds that do not rise give a bar that is either full or empty, never a division by zero.
    const double percent = upper > lower ? (running.intimacy - lower) * 100.0 / (upper - lower)
                                         : (running.intimacy >= upper ? 100.0 : 0.0);
    bar_->setPercentage(static_cast<float>(std::clamp(percent, 0.0, 100.0)));
    // A climax begins here. The test repeats on each update while the bar is full, which the
    // manager ignores during a running climax. The climax message does not come back to
    // updateInfo(), so there is no recursion.
    if (running.starNum == 5 && percent >= 100.0) harem->setHaremClimaxEnable(lady_, true);
}

void JomboHarem::onHaremDataUpdate() { updateInfo(); }

void JomboHarem::onToggleHaremIntimacy(s2d::Touch* touch) {
    addTouchEffectHeart(convertToNodeSpace(touch->getLocation()));
    // The tag marks a bounce in progress, 0.2 s long. Taps in that time still give a heart and
    // intimacy, but no new line and no second bounce, which would start from a scale already
    // changed.
    if (lady_sprite_->getActionByTag(kBounceTag) == nullptr) {
        s2d::Action* bounce = s2d::Sequence::create(
            s2d::EaseBackOut::create(s2d::ScaleBy::create(kBounceSeconds, kBounceUp)),
            s2d::ScaleBy::create(kBounceSeconds, kBounceDown));
        bounce->setTag(kBounceTag);
        lady_sprite_->runAction(bounce);
        // A visible bubble means a line is being typed, held or paused, so one line runs at a
        // time.
        if (!bubble_->isVisible()) {
            if (pendingLines_.empty()) reloadDialogContent();
            // A dialogue without lines leaves the bubble hidden.
            if (!pendingLines_.empty()) {
                bubble_->setVisible(true);
                bubble_->setOpacity(0);
                bubble_->runAction(s2d::FadeIn::create(kBubbleFadeIn));
                typewriter_->startPrintWord(pendingLines_.front(), kTypeInterval, this);
                pendingLines_.pop_front();
            }
        }
    }
    HaremManager::getInstance()->onHaremIntimacyTouch(lady_);
}

void JomboHarem::reloadDialogContent() {
    GamePlayData* data = GamePlayData::getInstance();
    for (int id : data->getHaremDialogData(lady_).contentIds) pendingLines_.push_back(data->getHaremDialogContent(id));
    // The draw plus 1 picks a state by its number, so renumbering JomboHaremState changes the
    // moods. One is picked for each new dialogue.
    setState(static_cast<JomboHaremState>(1 + s2d::Random::getInstance()->rand() % 4));
}

void JomboHarem::onEndPrintWord(PrintWordSprite*) {
    // A line leaves the queue when it starts, so an empty queue means the dialogue is over and the
    // longer pause applies. The bubble is faded out but still counts as visible until Hide, which
    // blocks new lines for 3.5 + 0.5 + 1.5 = 5.5 s between lines and 7 s after the last.
    const float hold = pendingLines_.empty() ? kPauseAfterDialogue : kPauseBetweenLines;
    bubble_->runAction(s2d::Sequence::create(s2d::DelayTime::create(kBubbleHold), s2d::FadeOut::create(kBubbleFadeOut),
                                             s2d::DelayTime::create(hold), s2d::Hide::create()));
}

void JomboHarem::addTouchEffectHeart(const s2d::Vec2& point) {
    s2d::Sprite* heart = ScreenToolkit::frameSprite(kHeartPicture);
    heart->setAnchorPoint(s2d::Vec2(0.5f, 0.0f));
    heart->setScale(g_IMAGE_SCALE * kHeartScaleShare);
    heart->setPosition(point);
    heart->setOpacity(kHeartOpacity);
    addChild(heart, kHeartZOrder);
    // The fade outlasts the rise by 0.1 s, so the removal comes after 0.7 s. Without it the hearts
    // of a climax, scheduled every 0.01 s, would pile up as children.
    heart->runAction(s2d::Sequence::create(
        s2d::Spawn::create(s2d::MoveBy::create(kHeartRiseSeconds, s2d::Vec2(0.0f, kHeartRise)),
                           s2d::FadeOut::create(kHeartFadeSeconds)),
        s2d::RemoveSelf::create()));
}

void JomboHarem::addRandTouchEffectHeart(float) {
    s2d::Random* random = s2d::Random::getInstance();
    const float x = static_cast<float>(random->unitClosed()) * getContentSize().width;
    const float y = static_cast<float>(random->unitClosed()) * getContentSize().height;
    addTouchEffectHeart(s2d::Vec2(x, y));
}

void JomboHarem::toggleBuyIntimacyBtn(s2d::Ref*) {
    // Sent before the balance is looked at, so it counts presses and not purchases.
    BackEndDataHelper::getInstance()->onCustomEvent(kAnalyticsEvent, kAnalyticsLabel);
    AssetsDiamond* diamonds = AssetsDiamond::getInstance();
    if (diamonds->getCurrentDiamondNumber() < kPrice) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_DiamondShortage);
        return;
    }
    // The filled intimacy and its price are stored together.
    HaremManager* harem = HaremManager::getInstance();
    // Taken before the fill, which overwrites the intimacy and may start a climax through its
    // broadcast.
    const HaremManager::LadySnapshot before = harem->snapshot(lady_);
    LedgerTransaction step;
    diamonds->setCurrentDiamondNumber(diamonds->getCurrentDiamondNumber() - kPrice);
    // The fill's broadcast reaches updateInfo(), so the climax can start, and save() run, inside
    // the open step.
    harem->onHaremChargeIntimacyAllStar(lady_);
    // restore() also ends a climax the fill had started, and its message takes this figure through
    // climaxOut().
    if (!step.commit()) harem->restore(lady_, before);
}

void JomboHarem::onHaremClimaxEnable(HaremType lady, bool on) {
    // Climax messages can be about another lady; only her own may change this figure.
    if (lady != lady_) return;
    if (on) {
        climaxIn();
    } else {
        climaxOut();
    }
}

void JomboHarem::climaxIn() {
    // init() can reach this twice, through the message and through its own check. A second glow
    // would outlive climaxOut(), which removes one by name.
    if (climaxEnable_) return;
    climaxEnable_ = true;
    s2d::Sprite* glow = ScreenToolkit::frameSprite(kGlowPicture);
    glow->setName(kBarEffectName);
    const s2d::Size barSize = barBackground_->getContentSize();
    glow->setPosition(barSize.width * 0.5f, barSize.height * 0.5f);
    barBackground_->addChild(glow, -1);
    glow->runAction(s2d::RepeatForever::create(s2d::Sequence::create(s2d::ScaleTo::create(kGlowPulse, 1.0f, 0.6f),
                                                                     s2d::ScaleTo::create(kGlowPulse, 1.0f, 1.2f))));
    setState(s2d::Random::getInstance()->unit() > 0.5 ? eJomboHaremState_Happy : eJomboHaremState_Shy);
    schedule(&JomboHarem::addRandTouchEffectHeart, kClimaxHeartInterval);
    buyButton_->setVisible(false);
    // Made transparent but left visible, since visibility marks a dialogue line in progress.
    bubble_->setOpacity(0);
}

// Undoes climaxIn() except for the mood: her happy or shy face stays until a new dialogue picks
// one.
void JomboHarem::climaxOut() {
    if (!climaxEnable_) return;
    climaxEnable_ = false;
    if (s2d::Node* glow = barBackground_->getChildByName(kBarEffectName)) glow->removeFromParent();
    unschedule(&JomboHarem::addRandTouchEffectHeart);
    buyButton_->setVisible(true);
}
