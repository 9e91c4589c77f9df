/*
 * Builds a small looping figure with a star row, keeps the stars in step with HaremManager, and
 * shows or fades out a speech bubble over the figure. init stores the lady first, because the
 * frame name, the animation key and the star lookup all depend on her. It then registers as an
 * observer, and the destructor takes that registration back. dialogShowEnable_ rises when a bubble
 * is shown and falls in a callback after either fade, so it is still true while a bubble fades
 * out.
 */
#include "MainScreen/MiniHarem.h"

#include <string>

#include "Common/AnimationManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/DateHelper.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/HaremManager.h"
#include "MainScreen/IntimacyStar.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Animate.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Random.h"

namespace {

const s2d::Size kFigureSize(80.0f, 80.0f);
constexpr float kStarScale = 0.48f;
constexpr const char* kBubblePicture = "ui_ditu_duihuakuang.png";
constexpr float kBubbleScale = 0.8f;
const s2d::Vec2 kBubbleAnchor(0.4f, 0.0f);
constexpr float kTextSize = 20.0f;
const s2d::Vec2 kTextPosition(18.0f, 92.0f);
const s2d::Color3B kTextColour(61, 43, 29);
constexpr float kTextWidthShare = 0.85f;
constexpr float kFadeIn = 0.3f;
constexpr float kShown = 4.0f;
constexpr float kFadeOut = 0.5f;

constexpr const char* kLines[] = {
    "主公，快点我增加亲密度吧！", "主公，增加亲密度可以产出士气！", "主公，士气可以升级城防建筑！",
    "主公，快来和我一起玩吧！",   "主公，你怎么不理我呢！",         "ZZZzzz",
};
// Taken from the array itself, so a line added to kLines joins the random choice without another
// change.
constexpr int kLineCount = static_cast<int>(sizeof kLines / sizeof kLines[0]);

}  // namespace

MiniHarem* MiniHarem::create(HaremType lady) { return s2d::create<MiniHarem>(lady); }

MiniHarem::~MiniHarem() { HaremManager::getInstance()->removeHaremDataObserver(this); }

bool MiniHarem::init(HaremType lady) {
    if (!s2d::Node::init()) return false;
    setHaremType(lady);
    // "prefix-first-last-delay": the figure rests on its first frame.
    const std::vector<std::string> pieces = split_by_subchar(GamePlayData::getInstance()->getHaremData(lady).animation, '-');
    // With "lady-01-08-0.1" the first two pieces give "lady01.png"; fewer than two pieces leave
    // the name empty.
    const std::string frame = pieces.size() >= 2 ? pieces[0] + pieces[1] + ".png" : std::string();
    setContentSize(kFigureSize);
    setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
    figure_ = ScreenToolkit::frameSprite(frame);
    figure_->setPosition(kFigureSize.width * 0.5f, kFigureSize.height * 0.5f);
    addChild(figure_);
    const std::string key = "ANI_HAREM_MINI_" + std::to_string(static_cast<int>(lady));
    // Without an animation for the key the figure simply stays on its first frame.
    if (s2d::Animate* animate = AnimationManager::getInstance()->createAnimate(key.c_str())) {
        figure_->runAction(s2d::RepeatForever::create(animate));
    }
    stars_ = IntimacyStar::create();
    stars_->setScale(kStarScale);
    stars_->setPosition(kFigureSize.width * 0.5f, 0.0f);
    addChild(stars_);
    HaremManager::getInstance()->addHaremDataObserver(this);
    // Sets the first star count by hand; stars_ must exist by now, as the handler writes straight
    // to it.
    onHaremDataUpdate();
    return true;
}

void MiniHarem::onHaremDataUpdate() {
    stars_->updateStarNum(HaremManager::getInstance()->getHaremRunningData(lady_).starNum);
}

void MiniHarem::showRandomDialog() {
    dialogShowEnable_ = true;
    s2d::Sprite* bubble = ScreenToolkit::frameSprite(kBubblePicture);
    bubble->setScale(kBubbleScale);
    bubble->setName(kDialogName);
    bubble->setAnchorPoint(kBubbleAnchor);
    // Lets the text fade along with the bubble, whose opacity is the one being animated.
    bubble->setCascadeOpacityEnabled(true);
    const s2d::Size figureSize = figure_->getContentSize();
    bubble->setPosition(figureSize.width * 0.75f, figureSize.height * 0.5f);
    // Above every figure of the stage.
    figure_->addChild(bubble, static_cast<int>(s2d::Director::getInstance()->getWinSize().height));

    const int line = s2d::Random::getInstance()->rand() % kLineCount;
    const s2d::Size bubbleSize = bubble->getContentSize();
    s2d::Label* text = ScreenToolkit::systemLabel(kLines[line], kTextSize, kTextColour, s2d::Vec2(0.0f, 1.0f));
    text->setDimensions(bubbleSize.width * kTextWidthShare, bubbleSize.height);
    text->setPosition(kTextPosition);
    bubble->addChild(text);

    bubble->setOpacity(0);
    // The flag drops after 0.3 + 4 + 0.5 = 4.8 seconds, just before the bubble removes itself.
    bubble->runAction(s2d::Sequence::create(s2d::FadeIn::create(kFadeIn), s2d::DelayTime::create(kShown),
                                            s2d::FadeOut::create(kFadeOut),
                                            s2d::CallFunc::create([this] { dialogShowEnable_ = false; }),
                                            s2d::RemoveSelf::create()));
}

void MiniHarem::hideRandomDialog() {
    s2d::Node* bubble = figure_->getChildByName(kDialogName);
    if (bubble == nullptr) return;
    // Ends the showing sequence first, or its own fades would go on driving the opacity beside the
    // new one.
    bubble->stopAllActions();
    bubble->runAction(s2d::Sequence::create(s2d::FadeOut::create(kFadeOut),
                                            s2d::CallFunc::create([this] { dialogShowEnable_ = false; }),
                                            s2d::RemoveSelf::create()));
}
