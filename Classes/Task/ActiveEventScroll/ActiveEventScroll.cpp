/*
 * Lays out the daily tab: a header with the activity points, a progress bar and three reward
 * boxes, and below it the scrolling task rows. The manager and the archive hold the state;
 * updateInfo copies points and box states into the header, reloadUpgradeItems rebuilds and orders
 * the rows, and updateActiveProgress settles the red dot. A row calls back into updateInfo and
 * updateActiveProgress after a claim, while a box tap goes through toggleBox. Leaving the screen
 * also writes the counters to the archive.
 */
#include "Task/ActiveEventScroll/ActiveEventScroll.h"

#include <algorithm>

#include "Common/GameTypes.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "Task/ActiveEventItem/ActiveEventItem.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"
#include "s2d/Label.h"
#include "s2d/Layer.h"
#include "s2d/Menu.h"
#include "s2d/Scale9Sprite.h"

namespace {

const s2d::Rect kHeaderInsets(90, 90, 110, 20);
// Makes the header slightly wider than the list: at a width of 640 it is about 646.8, so it juts
// out by some 3.4 on either side.
constexpr float kHeaderWidthFactor = 9.5f / 9.4f;
constexpr const char* kBarBackground = "ui_wanfatuijian_tiaoP.png";
constexpr const char* kBarPicture = "ui_wanfatuijian_tiaoN.png";
const s2d::Color3B kHeaderColour(71, 56, 37);
const s2d::Color3B kLockedTint(120, 120, 120);
constexpr float kSmallScale = 0.8f;
constexpr float kLabelX = 90.0f;
constexpr float kLabelBelowTop = 27.0f;
const s2d::Vec2 kBarAt(90, 60);
// One x per box, shared by the box and its threshold label; a further box in the manager needs a
// further entry here.
constexpr float kBoxX[3] = {208, 353, 494};
constexpr float kBoxLift = 0.05f;
constexpr float kThresholdLabelY = 12.0f;
// Equals the threshold of the last box, so the bar is full exactly when that box can be opened.
// Change it together with the manager's box table.
constexpr float kFullBarPoints = 90.0f;
// Must be the same number as the manager's kRewardFlag, which raises the dot that this list
// clears.
constexpr int kDailyFlag = 1;
constexpr int kHeaderZOrder = ScreenToolkit::kListTouchGuardZOrder + 1;
constexpr const char* kBoxMessage = " 恭喜获得了%d元宝";
constexpr const char* kMessageTitle = "提示";

}  // namespace

ActiveEventScroll* ActiveEventScroll::createWithContentSize(const s2d::Size& size) {
    return s2d::create<ActiveEventScroll>(size);
}

bool ActiveEventScroll::init(const s2d::Size& size) {
    if (!s2d::Node::init()) return false;
    setContentSize(size);
    initLayout();
    return true;
}

void ActiveEventScroll::initLayout() {
    const s2d::Size size = getContentSize();
    auto* header = s2d::Scale9Sprite::createWithSpriteFrameName(kHeaderPicture, kHeaderInsets);
    header->setAnchorPoint(s2d::Vec2(0.5f, 1.0f));
    // Only the width is stretched; the height stays that of the picture.
    header->setContentSize(s2d::Size(size.width * kHeaderWidthFactor, header->getOriginalSize().height));
    header->setPosition(0.5f * size.width, size.height);
    addChild(header);
    const s2d::Size headerSize = header->getContentSize();

    activityLabel_ = ScreenToolkit::bitmapLabel("0", kSmallScale, kHeaderColour, s2d::Vec2(0, 0.5f));
    activityLabel_->setPosition(kLabelX, headerSize.height - kLabelBelowTop);
    header->addChild(activityLabel_);

    s2d::Sprite* barBackground = ScreenToolkit::frameSprite(kBarBackground);
    barBackground->setAnchorPoint(s2d::Vec2(0, 0.5f));
    barBackground->setPosition(kBarAt);
    header->addChild(barBackground);
    activityBar_ = s2d::ProgressTimer::create(ScreenToolkit::frameSprite(kBarPicture));
    activityBar_->setType(s2d::ProgressTimer::Type::BAR);
    // A change rate of (1, 0) with the midpoint at the left edge makes the bar grow sideways from
    // left to right, at full height.
    activityBar_->setBarChangeRate(s2d::Vec2(1, 0));
    activityBar_->setMidpoint(s2d::Vec2(0, 0.5f));
    activityBar_->setAnchorPoint(s2d::Vec2(0, 0.5f));
    activityBar_->setPosition(0, 0.5f * barBackground->getContentSize().height);
    activityBar_->setPercentage(0);
    barBackground->addChild(activityBar_);

    std::vector<s2d::MenuItem*> items;
    for (int box = 0; box < ActiveEventManager::kBoxes; ++box) {
        s2d::MenuItemSprite* item = ScreenToolkit::pictureItem(kBoxPictures[box][kBoxClosed],
                                                               [this](s2d::Ref* sender) { toggleBox(sender); });
        item->setPosition(kBoxX[box], barBackground->getPositionY() + kBoxLift * item->getContentSize().height);
        // The position in boxes_ is the box number; toggleBox and updateInfo both rely on that.
        boxes_[static_cast<size_t>(box)] = item;
        items.push_back(item);
        s2d::Label* threshold = ScreenToolkit::bitmapLabel(std::to_string(ActiveEventManager::getBoxThreshold(box)),
                                                           kSmallScale, kHeaderColour);
        threshold->setPosition(kBoxX[box], kThresholdLabelY);
        header->addChild(threshold);
    }
    auto* menu = s2d::Menu::createWithArray(items);
    // With the menu at the header's origin, the item positions are header coordinates, just like
    // those of the threshold labels.
    menu->setPosition(0, 0);
    header->addChild(menu);

    // The rows get what the header leaves over, which is why the header is built first: 800 high
    // with a header of 180 leaves 620.
    listSize_ = s2d::Size(size.width, size.height - headerSize.height);
    scrollView_ = ScreenToolkit::addVerticalList(this, listSize_, this);
    addRowTouchGuard();
    // The header and its boxes take their touches before the guard; the rows never see them.
    header->setLocalZOrder(kHeaderZOrder);

    updateActiveProgress();
    reloadUpgradeItems();
    // Needs the bar, the label and all three boxes, as it uses them without null tests.
    updateInfo();
}

// The rows scroll under the header: every touch that begins outside the rows' window is kept
// from them, so a tap on the header or a box never claims a row scrolled beneath it.
void ActiveEventScroll::addRowTouchGuard() {
    // The guard is a node of its own because scene graph priority follows the drawing order:
    // standing above the rows, it is asked before them.
    s2d::Node* guard = s2d::Node::create();
    addChild(guard, ScreenToolkit::kListTouchGuardZOrder);
    auto* listener = s2d::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    s2d::ScrollView* rows = scrollView_;
    // True claims the touch, and with swallowing on it goes no further. False, for a touch inside
    // the window, lets it pass on to the rows.
    listener->onTouchBegan = [rows](s2d::Touch* touch, s2d::Event*) { return ScreenToolkit::isTouchOutsideList(rows, touch); };
    guard->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, guard);
}

void ActiveEventScroll::updateInfo() {
    ActiveEventManager* manager = ActiveEventManager::getInstance();
    const int points = GameArchiveManager::getInstance()->getCurrentHasActiveValue();
    // 45 points give 45 * 100 / 90 = 50 percent; 120 points would give 133 and are capped at 100.
    activityBar_->setPercentage(std::min(100.0f, static_cast<float>(points) * 100.0f / kFullBarPoints));
    for (int box = 0; box < ActiveEventManager::kBoxes; ++box) {
        s2d::MenuItemSprite* item = boxes_[static_cast<size_t>(box)];
        if (manager->isBoxReady(box)) {
            item->setEnabled(true);
            // White takes off the grey tint that an earlier call may have set while the box was
            // locked.
            item->setColor(s2d::Color3B::WHITE);
            ScreenToolkit::setItemPicture(item, kBoxPictures[box][kBoxReady]);
        } else if (manager->isBoxOpened(box)) {
            item->setEnabled(false);
            item->setColor(s2d::Color3B::WHITE);
            ScreenToolkit::setItemPicture(item, kBoxPictures[box][kBoxOpened]);
        } else {
            item->setEnabled(false);
            item->setColor(kLockedTint);
        }
    }
    activityLabel_->setString(std::to_string(points));
}

// Finds the box number from the tapped item's position in boxes_. A sender that is not one of the
// boxes, or a box that openBox refuses, ends the tap with nothing but its sound.
void ActiveEventScroll::toggleBox(s2d::Ref* sender) {
    ScreenToolkit::playTap();
    const auto found = std::find(boxes_.begin(), boxes_.end(), sender);
    if (found == boxes_.end()) return;
    const int box = static_cast<int>(found - boxes_.begin());
    if (!ActiveEventManager::getInstance()->openBox(box)) return;
    SceneManager::getInstance()->pushSceneWithDispalyLayer(
        eDisplayLayer_MessageBox, TextFormatter::format(kBoxMessage, ActiveEventManager::getBoxDiamonds(box)),
        kMessageTitle, false);
    // Shows the box as opened and disables it. The red dot needs no update here, because
    // hasRewardWaiting looks at tasks only.
    updateInfo();
}

// Builds every row anew and groups them: claimable tasks first, then those in progress, then
// claimed ones, each group in the order of the game data. If task 1 is claimed and task 2 is
// claimable, four tasks appear as 2, 3, 4, 1. A claim alone does not regroup the rows; that takes
// another call.
void ActiveEventScroll::reloadUpgradeItems() {
    scrollView_->setVisible(true);
    s2d::Node* container = scrollView_->getContainer();
    ScreenToolkit::removeChildrenAtFrameEnd(container);

    ActiveEventManager* manager = ActiveEventManager::getInstance();
    const std::vector<ActiveEventData> tasks = manager->getAllActiveEventData();
    std::vector<ActiveEventItem*> claimable;
    std::vector<ActiveEventItem*> inProgress;
    std::vector<ActiveEventItem*> claimed;
    for (const ActiveEventData& task : tasks) {
        ActiveEventItem* row = ActiveEventItem::createWithContentWidth(task.kind, getContentSize().width);
        // A row that could not be created is skipped, so the groups hold no null pointers.
        if (row == nullptr) continue;
        const auto kind = static_cast<ActiveEventType>(task.kind);
        if (manager->isClaimable(kind)) {
            claimable.push_back(row);
        } else if (manager->isClaimed(kind)) {
            claimed.push_back(row);
        } else {
            // Also takes a kind without a valid row, since that is neither claimable nor claimed.
            inProgress.push_back(row);
        }
    }
    std::vector<ActiveEventItem*> rows = claimable;
    rows.insert(rows.end(), inProgress.begin(), inProgress.end());
    rows.insert(rows.end(), claimed.begin(), claimed.end());

    ScreenToolkit::fillList(scrollView_, rows, scrollView_->getViewSize().width);
}

// Sets the flag in both directions, so a dot raised by a notice goes out once the last waiting
// task is claimed, and comes on if one is found waiting.
void ActiveEventScroll::updateActiveProgress() {
    GameArchiveManager::getInstance()->setIsHaveAchieveOrActiveToGet(kDailyFlag,
                                                                     ActiveEventManager::getInstance()->hasRewardWaiting());
}

void ActiveEventScroll::onExit() {
    updateActiveProgress();
    // Additions live only in the manager's memory until they are saved, so leaving the list is
    // used to store them.
    ActiveEventManager::getInstance()->save();
    s2d::Node::onExit();
}

std::vector<ActiveEventItem*> ActiveEventScroll::getItems() const {
    std::vector<ActiveEventItem*> rows;
    for (s2d::Node* child : scrollView_->getContainer()->getChildren()) {
        // Children of other types are passed over, so the result holds task rows only.
        if (auto* row = dynamic_cast<ActiveEventItem*>(child)) rows.push_back(row);
    }
    // The larger y is higher on screen, so this gives the rows from top to bottom; rows at equal
    // height keep their child order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ActiveEventItem* a, const ActiveEventItem* b) { return a->getPositionY() > b->getPositionY(); });
    return rows;
}
