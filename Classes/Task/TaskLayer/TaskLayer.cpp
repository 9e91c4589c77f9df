/*
 * Builds the whole task screen once, in init: a dimming layer, a listener that swallows touches,
 * and a panel carrying the title, two lists laid on the same spot, the two tabs and the close
 * button. Changing tabs only flips which list is visible and which tab looks selected, so both
 * lists live as long as the screen. The badges follow two archive flags, read once when building
 * ends and again at each refresh notification. The panel stays at scale 0 until the first onEnter
 * starts its pop-in.
 */
#include "Task/TaskLayer/TaskLayer.h"

#include "Common/GameScale.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "Task/AchievementScroll/AchievementScroll.h"
#include "Task/ActiveEventScroll/ActiveEventScroll.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"

namespace {

constexpr uint8_t kDimOpacity = 150;
constexpr const char* kPanelPicture = "ui_wanfatuijian_bj.png";
const s2d::Rect kPanelInsets(170, 170, 240, 60);
const s2d::Size kPanelSize(580, 775);
constexpr float kPanelHeightFactor = 0.45f;
constexpr const char* kTitle = "玩法推荐";
constexpr float kTitleScale = 1.2f;
constexpr float kTitleBelowTop = 28.0f;
// Fractions of the panel. With 580 x 775 the lists measure 545.2 x 604.5 and start at (17.4,
// 15.5), so they end at y = 620, below the tabs at 775 - 118 = 657.
const s2d::Vec2 kListSizeFactor(0.94f, 0.78f);
const s2d::Vec2 kListAtFactor(0.03f, 0.02f);
constexpr const char* kAchieveTabNormal = "ui_wanfatuijian_chengjiuN.png";
constexpr const char* kAchieveTabSelected = "ui_wanfatuijian_chengjiuP.png";
constexpr const char* kActiveTabNormal = "ui_wanfatuijian_huoyueN.png";
constexpr const char* kActiveTabSelected = "ui_wanfatuijian_huoyueP.png";
constexpr float kAchieveTabX = 293.0f;
constexpr float kActiveTabX = 120.0f;
constexpr float kTabsBelowTop = 118.0f;
const s2d::Vec2 kBadgeAtFactor(0.9f, 0.9f);
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
constexpr float kCloseBelowTop = 20.0f;
constexpr int kAchievementFlag = 0;
constexpr int kDailyFlag = 1;

// The position is in the tab's own coordinates, near its top right corner. The badge is handed
// back because updatePrompt shows and hides it later.
s2d::Sprite* addBadge(s2d::MenuItemSprite* tab) {
    s2d::Sprite* badge = ScreenToolkit::addRedDot(tab);
    badge->setPosition(kBadgeAtFactor.x * tab->getContentSize().width, kBadgeAtFactor.y * tab->getContentSize().height);
    return badge;
}

}  // namespace

TaskLayer* TaskLayer::create() { return s2d::create<TaskLayer>(); }

// The observer entry and the touch lambda both point at this object, so they must go before it
// does. The listener is null if init failed before the layout was built.
TaskLayer::~TaskLayer() {
    s2d::NotificationCenter::getInstance()->removeAllObservers(this);
    if (touchListener_ != nullptr) getEventDispatcher()->removeEventListener(touchListener_);
}

bool TaskLayer::init() {
    if (!s2d::Layer::init()) return false;
    popInPending_ = true;
    initAchieveLayer();
    return true;
}

void TaskLayer::initAchieveLayer() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    addChild(s2d::LayerColor::create(s2d::Color4B(0, 0, 0, kDimOpacity)));

    touchListener_ = s2d::EventListenerTouchOneByOne::create();
    // Together with touchBegain, which accepts every touch, this keeps touches from reaching
    // whatever lies beneath the screen.
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](s2d::Touch* touch, s2d::Event* event) { return touchBegain(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);

    panel_ = s2d::Scale9Sprite::createWithSpriteFrameName(kPanelPicture, kPanelInsets);
    panel_->setContentSize(kPanelSize);
    panel_->setPosition(0.5f * window.width, kPanelHeightFactor * window.height);
    // Scale does not change the content size, so the layout below still works with the full 580 x
    // 775.
    panel_->setScale(0);
    addChild(panel_);
    const s2d::Size panel = panel_->getContentSize();

    s2d::Label* title = ScreenToolkit::bitmapLabel(kTitle, kTitleScale, s2d::Color3B::WHITE);
    title->setPosition(0.5f * panel.width, panel.height - kTitleBelowTop);
    panel_->addChild(title);

    const s2d::Size listSize(kListSizeFactor.x * panel.width, kListSizeFactor.y * panel.height);
    const s2d::Vec2 listAt(kListAtFactor.x * panel.width, kListAtFactor.y * panel.height);
    achieveList_ = AchievementScroll::createWithContentSize(listSize);
    activeList_ = ActiveEventScroll::createWithContentSize(listSize);
    // A list that could not be created is skipped here, and the tab handlers check for null again.
    // The bottom left anchor makes listAt the list's corner, not its centre.
    for (s2d::Node* list : {static_cast<s2d::Node*>(achieveList_), static_cast<s2d::Node*>(activeList_)}) {
        if (list == nullptr) continue;
        list->setAnchorPoint(s2d::Vec2::ANCHOR_BOTTOM_LEFT);
        list->setPosition(listAt);
        panel_->addChild(list);
    }
    // Must agree with activeTab_->selected() below: the daily list is the one shown first.
    if (achieveList_ != nullptr) achieveList_->setVisible(false);

    const float tabsY = panel.height - kTabsBelowTop;
    achieveTab_ = ScreenToolkit::pictureItem(kAchieveTabNormal, kAchieveTabSelected,
                                             [this](s2d::Ref* sender) { toggleAchieveButton(sender); });
    achieveTab_->setPosition(kAchieveTabX, tabsY);
    achieveBadge_ = addBadge(achieveTab_);
    activeTab_ = ScreenToolkit::pictureItem(kActiveTabNormal, kActiveTabSelected,
                                            [this](s2d::Ref* sender) { toggleActiveButton(sender); });
    activeTab_->setPosition(kActiveTabX, tabsY);
    activeTab_->selected();
    activeBadge_ = addBadge(activeTab_);
    backButton_ = ScreenToolkit::pictureItem(kClosePicture, [this](s2d::Ref* sender) { toggleBackButton(sender); });
    backButton_->setPosition(panel.width - 0.45f * backButton_->getContentSize().width, panel.height - kCloseBelowTop);
    auto* menu = s2d::Menu::create({achieveTab_, activeTab_, backButton_});
    // With the menu at the panel's origin, the item positions set above count as panel
    // coordinates.
    menu->setPosition(0, 0);
    panel_->addChild(menu);

    // Runs only after both badges exist, since updatePrompt uses them without a null check.
    // Observing starts last for the same reason.
    updatePrompt(nullptr);
    s2d::NotificationCenter::getInstance()->addObserver(this, &TaskLayer::updatePrompt, kRefreshNotification);
}

void TaskLayer::onEnter() {
    s2d::Layer::onEnter();
    // A layer can enter the stage more than once; the flag lets the pop-in run only the first
    // time.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void TaskLayer::toggleAchieveButton(s2d::Ref*) {
    // Both tabs are set on each tap, so tapping the tab that is already open leaves it looking
    // selected.
    achieveTab_->selected();
    activeTab_->unselected();
    if (achieveList_ != nullptr) achieveList_->setVisible(true);
    if (activeList_ != nullptr) activeList_->setVisible(false);
}

void TaskLayer::toggleActiveButton(s2d::Ref*) {
    activeTab_->selected();
    achieveTab_->unselected();
    if (achieveList_ != nullptr) achieveList_->setVisible(false);
    if (activeList_ != nullptr) activeList_->setVisible(true);
}

void TaskLayer::updatePrompt(s2d::Ref*) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    achieveBadge_->setVisible(archive->getIsHaveAchieveOrActiveToGet(kAchievementFlag));
    activeBadge_->setVisible(archive->getIsHaveAchieveOrActiveToGet(kDailyFlag));
}

bool TaskLayer::touchBegain(s2d::Touch*, s2d::Event*) { return true; }

// Closing takes the lists off the screen first, which brings both flags up to date and saves the
// daily counters; only then is the main screen told. Nothing of this screen is touched after.
void TaskLayer::toggleBackButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->popLayer(this);
    // The name is a static constant, so posting it reads nothing from this object, which may be
    // gone by now.
    s2d::NotificationCenter::getInstance()->postNotification(kExitNotification);
}
