/*
 * Shows one lady at a time in large and turns taps on the background into intimacy. The lady comes
 * from onToggleHaremBtn(), called by the upper stage or by onEnter() when nobody is on show, and
 * shown_ is null while there is none. The manager's loss message takes her off again.
 */
#include "MainScreen/HaremStageDown.h"

#include "Common/ScreenToolkit.h"
#include "MainScreen/HaremManager.h"
#include "MainScreen/JomboHarem.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Touch.h"

namespace {
constexpr const char* kBackground = "luolibackground2.jpg";
constexpr int kBackgroundZOrder = -3;
}  // namespace

HaremStageDown* HaremStageDown::create(const s2d::Size& size) { return s2d::create<HaremStageDown>(size); }

HaremStageDown::~HaremStageDown() { HaremManager::getInstance()->removeHaremDataObserver(this); }

bool HaremStageDown::init(const s2d::Size& size) {
    if (!s2d::Node::init()) return false;
    setContentSize(size);
    background_ = ScreenToolkit::frameSprite(kBackground);
    const float height = background_->getContentSize().height;
    background_->setScale(height > 0.0f ? size.height / height : 1.0f);
    background_->setAnchorPoint(s2d::Vec2(0.5f, 1.0f));
    // Scaled by height and hung from the top centre, so a picture wider or narrower than the stage
    // runs over or falls short equally on both sides.
    background_->setPosition(size.width * 0.5f, size.height);
    addChild(background_, kBackgroundZOrder);

    auto* listener = s2d::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](s2d::Touch* touch, s2d::Event*) { return onTouchHaremStage(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, background_);
    HaremManager::getInstance()->addHaremDataObserver(this);
    return true;
}

void HaremStageDown::onEnter() {
    s2d::Node::onEnter();
    if (shown_ != nullptr) return;
    HaremManager* harem = HaremManager::getInstance();
    for (int n = eHaremType_First; n <= eHaremType_Last; ++n) {
        if (harem->checkIsHaveHarem(static_cast<HaremType>(n))) {
            onToggleHaremBtn(static_cast<HaremType>(n));
            return;
        }
    }
}

bool HaremStageDown::onTouchHaremStage(s2d::Touch* touch) {
    if (!isVisible()) return false;
    if (!background_->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
    // A tap on the background is swallowed even when it does not count: with no lady, in a climax
    // or within 0.05 s of the last counted one.
    if (shown_ == nullptr || shown_->getClimaxEnable() || !touchEnable_) return true;
    shown_->onToggleHaremIntimacy(touch);
    touchEnable_ = false;
    scheduleOnce(&HaremStageDown::touchEnableReset, kTapGap);
    return true;
}

void HaremStageDown::touchEnableReset(float) { touchEnable_ = true; }

void HaremStageDown::onToggleHaremBtn(HaremType lady) {
    if (shown_ != nullptr && shown_->getHaremType() == lady) {
        shown_->show();
        return;
    }
    if (shown_ != nullptr) shown_->removeFromParent();
    shown_ = JomboHarem::create(lady, getContentSize());
    // shown_ already holds the new result here, so a failed creation leaves an empty stage and not
    // a pointer to the lady just removed.
    if (shown_ == nullptr) return;
    shown_->setPosition(0.0f, 0.0f);
    addChild(shown_);
    shown_->show();
}

void HaremStageDown::onHaremHave(HaremType lady, bool owned) {
    if (owned || shown_ == nullptr || shown_->getHaremType() != lady) return;
    shown_->removeFromParent();
    // Cleared at once, because shown_ does not keep her alive after the removal.
    shown_ = nullptr;
}
