/*
 * Builds the modal message box and carries out what its confirm button means. Both create forms
 * end in init, which picks the texts by kind and then lays out the panel, so the kind, the texts
 * and the close flag must be set before initLayout runs. The panel waits for the first onEnter to
 * pop in. A tap on confirm runs the action of the kind and then closes the box, while a tap on
 * close only closes it. The surprise gift reads its level from the game archive twice, once for
 * the message and once for the grant.
 */
#include "Common/MessageLayer.h"

#include <cstdio>

#include "Common/AudioManager.h"
#include "Common/NoticePanel.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/LedgerTransaction.h"
#include "Services/BackEndDataHelper.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kFont = "minijianhuali.fnt";
constexpr const char* kFriendlyTitle = "友情提示";
constexpr const char* kConfirmPicture = "ui_briefing_confirm.png";
constexpr const char* kGiftConfirmPicture = "ui_freeRewardGot.png";
constexpr const char* kGiftEvent = "首页礼包免费元宝";
constexpr const char* kKillHarem = "NC_Kill_Harem";

// This number and the next must agree with the rows of kKindTexts: init uses the kind as the row
// index, and toggleSureButton compares the same kind with these constants.
constexpr int kDiamondShortageKind = 2;
constexpr int kKillHaremKind = 3;
constexpr int kSurpriseGiftLevels = 5;
constexpr int kGiftDiamondsPerLevel = 2;
constexpr int kGiftCoinsPerLevel = 2000;

const s2d::Size kPanelSize(NoticePanel::kWidth, NoticePanel::kHeight);
constexpr int kDimAlpha = 150;
constexpr float kBoxHeight = 0.4f;  // of the panel's
constexpr float kMessageFontSize = 30;
constexpr float kMessageWidth = 400;

// A row's index is its kind, so moving a row changes which text a kind shows. closeShown is the
// opposite of hideClose_.
struct KindText {
    const char* message;
    const char* title;
    bool closeShown;
};

// Kinds 0 to 3; kind 4's message is formatted with the gift.
const KindText kKindTexts[] = {
    {"恭喜获得城池！", kFriendlyTitle, false},
    {"金币不足！", kFriendlyTitle, true},
    {"元宝不足！", kFriendlyTitle, true},
    {"主公您确定要斩杀此美人吗？", kFriendlyTitle, true},
};

std::string surpriseGiftMessage() {
    // At gift level 1 this gives 4 diamonds and 4000 coins. The amounts come from the same
    // function the grant uses, so text and payment follow one formula.
    const auto [diamonds, coins] = MessageLayer::getFreeReward(GameArchiveManager::getInstance()->getSurpriseGiftLevel());
    char text[128];
    std::snprintf(text, sizeof text, "获得：元宝x%d,金币x%d", diamonds, coins);
    return text;
}

}  // namespace

MessageLayer* MessageLayer::create(MSG_TYPES kind) { return s2d::create<MessageLayer>(kind, "", "", false); }

MessageLayer* MessageLayer::create(const std::string& content, const std::string& title, bool hideClose) {
    return s2d::create<MessageLayer>(eMsgType_FreeText, content, title, hideClose);
}

std::pair<int, int> MessageLayer::getFreeReward(int level) {
    // Levels outside the range pay nothing: -1 and 5 both give {0, 0}.
    if (level < 0 || level >= kSurpriseGiftLevels) return {0, 0};
    // Level 0 pays 2 diamonds and 2000 coins, level 4 pays 10 and 10000.
    return {(level + 1) * kGiftDiamondsPerLevel, (level + 1) * kGiftCoinsPerLevel};
}

bool MessageLayer::init(MSG_TYPES kind, const std::string& content, const std::string& title, bool hideClose) {
    if (!s2d::Layer::init()) return false;
    kind_ = kind;
    hideClose_ = hideClose;
    // The range check keeps the kind a valid index into the table. For these kinds, and for the
    // gift, the texts and the flag passed in are ignored.
    if (kind >= 0 && kind < static_cast<int>(std::size(kKindTexts))) {
        content_ = kKindTexts[kind].message;
        title_ = kKindTexts[kind].title;
        hideClose_ = !kKindTexts[kind].closeShown;
    } else if (kind == eMsgType_4) {
        content_ = surpriseGiftMessage();
        title_ = "惊喜礼包";
        hideClose_ = false;
    } else {
        content_ = content;
        title_ = title;
    }
    initLayout();
    return true;
}

void MessageLayer::initLayout() {
    panel_ = NoticePanel::add(this, NoticePanel::kHeight, kDimAlpha);
    s2d::Scale9Sprite* box = NoticePanel::addBox(panel_, kBoxHeight, 0.5f);

    const s2d::Size boxSize = box->getContentSize();
    auto* message = s2d::Label::createWithSystemFont(content_, "Arial", kMessageFontSize, s2d::Size(kMessageWidth, 0),
                                                     s2d::TextHAlignment::CENTER, s2d::TextVAlignment::TOP);
    message->setColor(s2d::Color3B(119, 22, 4));
    message->setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
    message->setMaxLineWidth(0.9f * boxSize.width);
    message->setPosition(boxSize.width / 2, 0.6f * boxSize.height);
    box->addChild(message);

    auto* title = s2d::Label::createWithBMFont(kFont, title_);
    title->setColor(s2d::Color3B(60, 44, 28));
    title->setScale(1.5f);
    // With the 546 by 396 panel the title sits at (273, 361), 35 below the top edge.
    title->setPosition(kPanelSize.width / 2, kPanelSize.height - 35);
    panel_->addChild(title);

    const char* confirmPicture = kind_ == eMsgType_4 ? kGiftConfirmPicture : kConfirmPicture;
    auto* confirm = ScreenToolkit::pictureItem(confirmPicture, [this](s2d::Ref* sender) { toggleSureButton(sender); });
    confirm->setPosition(0.5f * kPanelSize.width, 0.15f * kPanelSize.height);
    closeButton_ = NoticePanel::closeItem([this](s2d::Ref* sender) { toggleCloseButton(sender); });
    // The close button is created even when it is hidden, so its visibility alone answers
    // isCloseButtonShown.
    closeButton_->setVisible(!hideClose_);
    auto* menu = s2d::Menu::create({confirm, closeButton_});
    menu->setPosition(0, 0);
    panel_->addChild(menu);
}

// Before initLayout has run there is no button, which counts as not shown.
bool MessageLayer::isCloseButtonShown() const { return closeButton_ != nullptr && closeButton_->isVisible(); }

void MessageLayer::onEnter() {
    s2d::Layer::onEnter();
    // The flag lets the pop-in run once; entering the scene again leaves the panel as it is.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void MessageLayer::grantSurpriseGift() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const int level = archive->getSurpriseGiftLevel();
    // The event carries the level being granted, not the one the gift moves on to.
    BackEndDataHelper::getInstance()->onCustomEvent(kGiftEvent, std::to_string(level).c_str());
    const auto [diamonds, coins] = getFreeReward(level);
    // The gift and the level it moves on to are stored together.
    LedgerTransaction step;
    AssetsDiamond::getInstance()->addTotalDiamondNumber(BigInteger(diamonds));
    AssetsCoin::getInstance()->addTotalCoinNumbers(BigInteger(coins));
    // At level 2 the player gets 6 diamonds and 6000 coins and the level becomes 3. All three
    // changes have to come before the commit.
    archive->setSurpriseGiftLevel(level + 1);
    step.commit();
}

void MessageLayer::toggleSureButton(s2d::Ref*) {
    AudioManager::getInstance()->playGameEffect(eEffect_ButtonTap, false);
    switch (static_cast<int>(kind_)) {
        case kDiamondShortageKind:
            // Opened before this box closes, so the open count never passes through 0.
            SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_DiamondShortage);
            break;
        case kKillHaremKind:
            // The box removes nobody itself; it only announces the player's consent under this
            // name.
            s2d::NotificationCenter::getInstance()->postNotification(kKillHarem);
            break;
        case eMsgType_4:
            grantSurpriseGift();
            break;
        default:
            break;
    }
    // Every kind ends here, and those without a case of their own do nothing but close. It stays
    // last because the box is done with once it is popped.
    SceneManager::getInstance()->popLayer(this);
}

// Declining the gift this way leaves the coins, the diamonds and the gift level untouched.
void MessageLayer::toggleCloseButton(s2d::Ref*) {
    AudioManager::getInstance()->playGameEffect(eEffect_ButtonTap, false);
    SceneManager::getInstance()->popLayer(this);
}
