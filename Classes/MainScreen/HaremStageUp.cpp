/*
 * Builds a small figure for each owned lady on the background, tracks which one is selected and
 * passes that choice to the lower stage. Figures are children of the background, so their places,
 * tap areas and drawing order are in its space and scale with it. figures_ and selected_ are plain
 * pointers to them and must be updated before a figure is removed. Ownership messages add or
 * remove figures; onUpdateStage() picks a first one when nobody is selected.
 */
#include "MainScreen/HaremStageUp.h"

#include <algorithm>

#include "Common/ScreenToolkit.h"
#include "GamePlayData/GameStatics.h"
#include "MainScreen/HaremManager.h"
#include "MainScreen/HaremStageDown.h"
#include "MainScreen/MainGameLayer.h"
#include "MainScreen/MiniHarem.h"
#include "s2d/ActionInterval.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Random.h"
#include "s2d/Touch.h"

namespace {

constexpr const char* kBackground = "ui_bg_harem_1.png";
constexpr float kDialogInterval = 10.0f;
constexpr float kSelectTime = 0.3f;
constexpr float kSelectedScale = 1.2f;
// Lower figures are drawn in front; a figure at the very bottom would divide by zero.
constexpr float kLowestY = 0.01f;

// Null while there is no main layer; selecting a figure then changes this stage only.
HaremStageDown* lowerStage() {
    MainGameLayer* main = GameStatics::getInstance()->getMainGameLayer();
    return main != nullptr ? main->getHaremStageDown() : nullptr;
}

}  // namespace

HaremStageUp* HaremStageUp::createWithContentWidth(float width) { return s2d::create<HaremStageUp>(width); }

HaremStageUp::~HaremStageUp() { HaremManager::getInstance()->removeHaremDataObserver(this); }

bool HaremStageUp::init(float width) {
    if (!s2d::Node::init()) return false;
    background_ = ScreenToolkit::frameSprite(kBackground);
    const float backgroundWidth = background_->getContentSize().width;
    background_->setScale(backgroundWidth > 0.0f ? width / backgroundWidth : 1.0f);
    // The width rules and the height follows: a picture of 1000 by 500 at width 800 is scaled by
    // 0.8 and makes the stage 400 high.
    setContentSize(s2d::Size(width, background_->getContentSize().height * background_->getScale()));
    background_->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    addChild(background_);

    HaremManager* harem = HaremManager::getInstance();
    for (int n = eHaremType_First; n <= eHaremType_Last; ++n) {
        if (harem->checkIsHaveHarem(static_cast<HaremType>(n))) addFigure(static_cast<HaremType>(n));
    }
    touchListener_ = s2d::EventListenerTouchOneByOne::create();
    touchListener_->onTouchBegan = [this](s2d::Touch* touch, s2d::Event*) { return onTouchMiniHarem(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    schedule(&HaremStageUp::updateHaremDialog, kDialogInterval);
    harem->addHaremDataObserver(this);
    return true;
}

void HaremStageUp::onEnter() {
    s2d::Node::onEnter();
    onUpdateStage();
}

void HaremStageUp::addFigure(HaremType lady) {
    MiniHarem* figure = MiniHarem::create(lady);
    if (figure == nullptr) return;
    const s2d::Vec2 position = HaremManager::getInstance()->getHaremNormalizePos(lady);
    figure->setNormalizedPosition(position);
    // The order falls as y rises: 0.2 gives 500 and 0.5 gives 200, so the lower figure covers the
    // higher. A y of 0 is taken as 0.01 and gives 10000.
    background_->addChild(figure, static_cast<int>(100.0f / std::max(position.y, kLowestY)));
    figures_.push_back(figure);
}

void HaremStageUp::onUpdateStage() {
    if (selected_ == nullptr && !figures_.empty()) onToggleHaremBtn(figures_.front());
}

bool HaremStageUp::onTouchMiniHarem(s2d::Touch* touch) {
    if (!isVisible()) return false;
    const s2d::Vec2 point = background_->convertToNodeSpace(touch->getLocation());
    for (MiniHarem* figure : figures_) {
        if (figure->getBoundingBox().containsPoint(point)) {
            onToggleHaremBtn(figure);
            return true;
        }
    }
    return false;
}

void HaremStageUp::onToggleHaremBtn(MiniHarem* figure) {
    if (figure == nullptr) return;
    if (selected_ != nullptr) selected_->runAction(s2d::ScaleTo::create(kSelectTime, 1.0f));
    selected_ = figure;
    figure->runAction(s2d::ScaleTo::create(kSelectTime, kSelectedScale));
    // updateHaremDialog() gives the selected lady no lines, so one still open from before her
    // selection is closed here.
    figure->hideRandomDialog();
    if (HaremStageDown* lower = lowerStage()) lower->onToggleHaremBtn(figure->getHaremType());
}

void HaremStageUp::updateHaremDialog(float) {
    std::vector<MiniHarem*> candidates;
    for (MiniHarem* figure : figures_) {
        if (figure != selected_ && !figure->getDialogShowEnable()) candidates.push_back(figure);
    }
    // The draw below includes both ends, so 3 candidates give 0 to 2; with none the upper end
    // would be -1.
    if (candidates.empty()) return;
    const int pick = s2d::Random::getInstance()->intInRange(0, static_cast<int>(candidates.size()) - 1);
    candidates[static_cast<size_t>(pick)]->showRandomDialog();
}

void HaremStageUp::onHaremHave(HaremType lady, bool owned) {
    auto it = std::find_if(figures_.begin(), figures_.end(),
                           [lady](const MiniHarem* figure) { return figure->getHaremType() == lady; });
    if (owned) {
        // A lady already shown gets no second figure.
        if (it == figures_.end()) addFigure(lady);
        return;
    }
    if (it == figures_.end()) return;
    MiniHarem* figure = *it;
    figures_.erase(it);
    // Forgotten before the removal, which may destroy her. Nobody is selected in her place until a
    // tap or the next onUpdateStage().
    if (figure == selected_) selected_ = nullptr;
    figure->removeFromParent();
}
