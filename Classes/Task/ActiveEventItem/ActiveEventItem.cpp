/*
 * Builds one daily-task row and keeps it in step with the daily manager. init copies the task's
 * record into row_, and initLayout builds the parts with placeholder texts that updateInfo and
 * updateUpgButtonEnable then replace with live values. The same two methods run again on a manager
 * notice. A tap goes through toggleButton, which claims from the manager and passes the result on
 * to the surrounding list, the notification centre and a message box.
 */
#include "Task/ActiveEventItem/ActiveEventItem.h"

#include <optional>
#include <vector>

#include "Common/GameTypes.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "Extension/MarqueeLabel/MarqueeLabel.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "Task/ActiveEventScroll/ActiveEventScroll.h"
#include "Task/TaskLayer/TaskLayer.h"
#include "s2d/NotificationCenter.h"

namespace {

const s2d::Color3B kTextColour(61, 38, 7);
constexpr float kSmallScale = 0.8f;
const s2d::Vec2 kDescriptionAt(122, 84);
const s2d::Vec2 kRewardLineAt(122, 43);
constexpr float kMarqueeSpeed = 1.0f;
constexpr int kMoneyDigits = 2;
constexpr const char* kPointsText = "获得活跃值：";
constexpr const char* kCoinsText = "，获得金币：";
constexpr const char* kClaimMessage = "恭喜获得活跃值:%d\n获得金币：%s";
constexpr const char* kMessageTitle = "提示";

// All three button states get the same picture, so pressing or disabling shows no picture of its
// own; the row's state is told by which name is passed in. PLIST makes that name a sprite frame,
// not a file path.
void setButtonPicture(s2d::Button* button, const char* picture) {
    button->loadTextures(picture, picture, picture, s2d::Button::TextureResType::PLIST);
}

}  // namespace

ActiveEventItem* ActiveEventItem::createWithContentWidth(int kind, float width) {
    return s2d::create<ActiveEventItem>(kind, width);
}

ActiveEventItem::~ActiveEventItem() {
    // The manager is given a plain pointer to this row, so a row left registered would be called
    // after its deletion. observing_ turns true only at the end of initLayout, so a row whose init
    // failed early has nothing to remove.
    if (observing_) ActiveEventManager::getInstance()->removeActiveProgressObserver(this);
}

bool ActiveEventItem::init(int kind, float width) {
    if (!s2d::Node::init()) return false;
    row_ = ActiveEventManager::getInstance()->getActiveEventData(kind);
    setContentSize(s2d::Size(width, 1));
    initLayout();
    return true;
}

void ActiveEventItem::initLayout() {
    s2d::Sprite* frame = ScreenToolkit::addRowFrame(this, kFrame);
    const s2d::Size size = frame->getContentSize();

    s2d::Sprite* icon = ScreenToolkit::frameSprite(row_.icon);
    icon->setPosition(0.122f * size.width, 0.5f * size.height);
    frame->addChild(icon);

    description_ = ScreenToolkit::bitmapLabel(TextFormatter::format(row_.text, row_.target.toString()), 1.0f,
                                              kTextColour, s2d::Vec2(0, 0.5f));
    description_->setPosition(kDescriptionAt);
    frame->addChild(description_);

    std::vector<s2d::Label*> pieces;
    // Four pieces, matching the four strings that updateInfo sets; the texts here only serve the
    // first layout.
    for (const char* text : {kPointsText, "22", "金币：", "0"}) {
        s2d::Label* piece = ScreenToolkit::bitmapLabel(text, kSmallScale, kTextColour, s2d::Vec2(0, 0.5f));
        if (pieces.empty()) {
            piece->setPosition(kRewardLineAt);
        } else {
            ScreenToolkit::placeAfter(piece, pieces.back());
        }
        pieces.push_back(piece);
    }
    rewardLine_ = MarqueeLabel::create(s2d::Size(0.45f * size.width, 0.3f * size.height), kMarqueeSpeed, pieces);
    rewardLine_->setAnchorPoint(s2d::Vec2(0, 0.5f));
    rewardLine_->setPosition(kRewardLineAt);
    frame->addChild(rewardLine_);

    button_ = s2d::Button::create(kClaimPicture, kClaimPicture, kClaimPicture, s2d::Button::TextureResType::PLIST);
    // On a frame 600 wide with a button 100 wide, x is 600 - 55 = 545, which leaves a gap of 5
    // between a centred button and the frame's edge.
    button_->setPosition(s2d::Vec2(size.width - 0.55f * button_->getContentSize().width, 0.4f * size.height));
    button_->addClickEventListener([this](s2d::Ref* sender) { toggleButton(sender); });
    frame->addChild(button_);

    doneStamp_ = ScreenToolkit::frameSprite(kDoneStamp);
    // The stamp takes the button's exact place; updateUpgButtonEnable shows one of the two and
    // hides the other.
    doneStamp_->setPosition(button_->getPosition());
    doneStamp_->setVisible(false);
    frame->addChild(doneStamp_);

    progressLabel_ = ScreenToolkit::bitmapLabel("0/1", kSmallScale, kTextColour);
    progressLabel_->setPosition(button_->getPositionX(), 0.8f * size.height);
    frame->addChild(progressLabel_);

    updateInfo();
    updateUpgButtonEnable();
    // Registration comes last: a notice runs updateInfo and updateUpgButtonEnable, which use the
    // labels, the button and the stamp without null tests.
    ActiveEventManager::getInstance()->addActiveProgressObserver(this);
    observing_ = true;
}

void ActiveEventItem::updateInfo() {
    ActiveEventManager* manager = ActiveEventManager::getInstance();
    // The amount is a preview and may change with each refresh, since the kowtow is rolled again;
    // claimReward works out its own figure.
    const BigInteger coins = manager->getRewardCoins(getKind());
    rewardLine_->setStrings({kPointsText, std::to_string(row_.intValue), kCoinsText, ConvertStringByUnit(coins, kMoneyDigits)});
    progressLabel_->setString(ConvertStringByUnit(manager->getCurrentActiveValue(row_.kind), kMoneyDigits) + "/" +
                              ConvertStringByUnit(row_.target, kMoneyDigits));
}

void ActiveEventItem::updateUpgButtonEnable() {
    ActiveEventManager* manager = ActiveEventManager::getInstance();
    const bool claimable = manager->isClaimable(getKind());
    // Three states come out of the two flags: claimable (button enabled), in progress (button
    // shown but disabled, with the waiting picture) and claimed (stamp only). A claimable task is
    // by definition unclaimed, so the second query is skipped for it.
    const bool claimed = !claimable && manager->isClaimed(getKind());
    button_->setVisible(!claimed);
    button_->setEnabled(claimable);
    doneStamp_->setVisible(claimed);
    if (!claimed) setButtonPicture(button_, claimable ? kClaimPicture : kWaitPicture);
}

// The kind is ignored: a notice about another task refreshes this row too, including its reward
// preview.
void ActiveEventItem::onActiveSuccess(ActiveEventType) {
    updateInfo();
    updateUpgButtonEnable();
}

void ActiveEventItem::toggleButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    // An empty result means that the task was not claimable or that the claim was not stored; the
    // row then stays as it is and no message appears.
    const std::optional<BigInteger> coins = ActiveEventManager::getInstance()->claimReward(getKind());
    if (!coins) return;
    // The row sits in the scroll view's container, in the scroll view, in the list.
    s2d::Node* container = getParent();
    s2d::Node* view = container != nullptr ? container->getParent() : nullptr;
    auto* list = dynamic_cast<ActiveEventScroll*>(view != nullptr ? view->getParent() : nullptr);
    // The claim has added activity points, so the header's bar and boxes are brought up to date.
    // Outside an ActiveEventScroll the claim still counts and only the list's share is skipped.
    if (list != nullptr) list->updateInfo();
    updateUpgButtonEnable();
    // The red dot is worked out again before the notification goes out, so its receivers find the
    // flag already settled. The row keeps its place in the list until the next reload.
    if (list != nullptr) list->updateActiveProgress();
    s2d::NotificationCenter::getInstance()->postNotification(TaskLayer::kRefreshNotification);
    // The message shows the amount claimReward returned; asking getRewardCoins again could roll a
    // different one.
    SceneManager::getInstance()->pushSceneWithDispalyLayer(
        eDisplayLayer_MessageBox, TextFormatter::format(kClaimMessage, row_.intValue, ConvertStringByUnit(*coins, kMoneyDigits)),
        kMessageTitle, false);
}
