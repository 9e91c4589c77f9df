/*
 * Runs the popup where a player types a gift code, has it checked and receives the goods. The
 * state goes from Entry to Waiting when a well-formed code is sent to RedemptionCodesManager, then
 * to Success or Failure when the manager calls back; the retry button leads from Failure to Entry.
 * The layout methods set texts and buttons for an outcome, and showResultState then hides the
 * input and the waiting text. Accepted rewards are granted inside one archive transaction, and the
 * success layout appears only once it has committed. Closing shrinks the panel first and pops the
 * layer afterwards.
 */
#include "Services/ExchangeLayer.h"

#include <algorithm>
#include <climits>

#include "Common/GameScale.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsDiamond.h"
#include "Services/GiftCodeReply.h"
#include "s2d/ActionEase.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kPanelPicture = "ui_lipingma_bj.png";
const s2d::Rect kPanelInsets(265, 70, 1, 40);
constexpr float kPanelHeight = 425;
constexpr const char* kTitlePicture = "ui_lipingma_biaotizi.png";
constexpr float kTitleBelowTop = 44;
constexpr const char* kFramePicture = "ui_lipingma_zi.png";
constexpr const char* kTextBoxPicture = "ui_lipingma_kuang.png";
constexpr float kTextBoxY = 127;
constexpr const char* kPlaceholder = "在此输入兑换码(区分大小写)...";
constexpr const char* kFont = "Arial";
constexpr float kFieldFontSize = 24;
constexpr float kLabelFontSize = 35;
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
constexpr const char* kConfirmPicture = "ui_briefing_confirm.png";
constexpr const char* kSuccessPicture = "dialog_btn_ok.png";
const s2d::Vec2 kResultAt(0.5f, 0.6f);   // panel fractions
const s2d::Vec2 kWaitingAt(0.5f, 0.15f);
const s2d::Vec2 kCloseAt(0.98f, 0.95f);
const s2d::Vec2 kOKAt(0.5f, 0.15f);
constexpr uint8_t kBackdropOpacity = 125;
constexpr float kBackdropFade = 1.0f;
constexpr float kPanelMove = 0.2f;
constexpr float kPanelShrink = 0.3f;
constexpr int kTimeoutStatus = 504;
constexpr const char* kRefreshGeneralsNotice = "NC_REFRESH_GENERALINFO";

constexpr int kZhaoYun = 16;
constexpr int kZhaoYunWeaponSlots = 3;

// The item in a menu of its own placed at `at`, as the popup's buttons are.
s2d::Menu* menuAt(s2d::MenuItem* item, const s2d::Vec2& at) {
    auto* menu = s2d::Menu::create({item});
    menu->setPosition(at);
    return menu;
}

// Reads the balance, adds and writes it back; the sum is made in BigInteger, so a balance beyond
// int's range is kept.
void addDiamonds(int amount) {
    AssetsDiamond* diamonds = AssetsDiamond::getInstance();
    diamonds->setCurrentDiamondNumber(diamonds->getCurrentDiamondNumber() + BigInteger(amount));
}

// A general already recruited keeps his mark and is not counted again; either way his level
// becomes at least the stage's.
void recruit(GENERAL_TYPES general) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // The stage is also stored as the recruit mark, where 0 means not recruited, so it has to be
    // at least 1. At stage 12 a general of level 5 rises to 12, and one of level 20 stays at 20.
    const int stage = std::max(1, archive->getCurrentStageID());
    if (archive->isGeneralBuy(general) == 0) archive->setGeneralBuy(general, stage);
    archive->setGeneralLevel(general, std::max(archive->getGeneralLevel(general), stage));
}

void refreshGenerals() { s2d::NotificationCenter::getInstance()->postNotification(kRefreshGeneralsNotice); }

}  // namespace

ExchangeLayer* ExchangeLayer::create() { return s2d::create<ExchangeLayer>(); }

// The manager holds one delegate, so from here on its answers go to this popup, replacing whoever
// was registered before.
ExchangeLayer::ExchangeLayer() { RedemptionCodesManager::sharedManager()->setDelegate(this); }

ExchangeLayer::~ExchangeLayer() {
    RedemptionCodesManager* manager = RedemptionCodesManager::sharedManager();
    // Another popup may have registered since; its registration must survive this one's end.
    if (manager->getDelegate() == this) manager->setDelegate(nullptr);
    // The field is created only in initInterface, so it is tested before use. Dropping the
    // delegate keeps the field from calling a layer that is gone.
    if (textField_) textField_->setDelegate(nullptr);
}

bool ExchangeLayer::init() {
    if (!s2d::Layer::init()) return false;
    // Keys are heard but none is handled here: the back key stays the main screen's.
    setKeyboardEnabled(true);
    initInterface();
    return true;
}

void ExchangeLayer::initInterface() {
    // Added first so that it lies behind the panel, and fully transparent until onEnter fades it
    // in.
    backdrop_ = s2d::LayerColor::create(s2d::Color4B(0, 0, 0, 0));
    addChild(backdrop_);

    panel_ = ScreenToolkit::addPopupPanel(this, kPanelPicture, kPanelInsets, kPanelHeight);
    const s2d::Size panel = panel_->getContentSize();

    auto* title = s2d::Sprite::createWithSpriteFrameName(kTitlePicture);
    title->setPosition(panel.width / 2, panel.height - kTitleBelowTop);
    panel_->addChild(title);
    auto* frame = s2d::Sprite::createWithSpriteFrameName(kFramePicture);
    frame->setPosition(panel.width / 2, panel.height * 0.5f);
    frame->setCascadeOpacityEnabled(false);
    panel_->addChild(frame);

    textBoxButton_ = ScreenToolkit::pictureItem(kTextBoxPicture, [this](s2d::Ref* sender) { toggleTextInputButton(sender); });
    frame->addChild(menuAt(textBoxButton_, s2d::Vec2(frame->getContentSize().width * 0.5f, kTextBoxY)));
    textField_ = s2d::TextFieldTTF::textFieldWithPlaceHolder(kPlaceholder, kFont, kFieldFontSize);
    textField_->setColorSpaceHolder(s2d::Color3B(255, 255, 255));
    const s2d::Size box = textBoxButton_->getContentSize();
    textField_->setPosition(box.width / 2, box.height / 2);
    textField_->setDelegate(this);
    // The field is a child of the box button, so hiding the button in showResultState takes the
    // typed text off the screen too.
    textBoxButton_->addChild(textField_);

    resultLabel_ = s2d::Label::createWithSystemFont(kSuccessTitle, kFont, kLabelFontSize, s2d::Size::ZERO,
                                                     s2d::TextHAlignment::CENTER);
    resultLabel_->setTextColor(s2d::Color4B(0, 0, 0, 255));
    resultLabel_->setPosition(panel.width * kResultAt.x, panel.height * kResultAt.y);
    resultLabel_->setVisible(false);
    panel_->addChild(resultLabel_);

    waitingLabel_ = s2d::Label::createWithSystemFont(kWaitingText, kFont, kLabelFontSize);
    waitingLabel_->setScale(1.0f / g_IMAGE_SCALE);
    waitingLabel_->setPosition(panel.width * kWaitingAt.x, panel.height * kWaitingAt.y);
    waitingLabel_->setVisible(false);
    panel_->addChild(waitingLabel_);

    closeButton_ = ScreenToolkit::pictureItem(kClosePicture, [this](s2d::Ref* sender) { toggleCancleButton(sender); });
    panel_->addChild(menuAt(closeButton_, s2d::Vec2(panel.width * kCloseAt.x, panel.height * kCloseAt.y)));
    okButton_ = ScreenToolkit::pictureItem(kConfirmPicture, [this](s2d::Ref* sender) { toggleOKButton(sender); });
    panel_->addChild(menuAt(okButton_, s2d::Vec2(panel.width * kOKAt.x, panel.height * kOKAt.y)));
    // Same picture and place as the OK button. The two must not be visible together, so code that
    // shows one hides the other or relies on it being hidden already.
    retryButton_ = ScreenToolkit::pictureItem(kConfirmPicture, [this](s2d::Ref* sender) { toggleRetryButton(sender); });
    retryButton_->setVisible(false);
    panel_->addChild(menuAt(retryButton_, s2d::Vec2(panel.width * kOKAt.x, panel.height * kOKAt.y)));
}

void ExchangeLayer::onEnter() {
    s2d::Layer::onEnter();
    // onEnter may run again when the layer returns to the stage; the flag lets the opening
    // animation play only once.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
    backdrop_->runAction(s2d::EaseSineInOut::create(s2d::FadeTo::create(kBackdropFade, kBackdropOpacity)));
}

void ExchangeLayer::toggleTextInputButton(s2d::Ref*) {
    const float windowHeight = s2d::Director::getInstance()->getWinSize().height;
    // Disabled while the keyboard is up, so a second tap cannot start the move again; the detach
    // callback enables it.
    textBoxButton_->setEnabled(false);
    // Half the scaled panel height below the window's top, which puts the panel's upper edge there
    // if it is anchored at its centre. With a window 640 high and a panel 425 high at scale 1, the
    // target is 427.5.
    const float top = windowHeight - panel_->getContentSize().height * panel_->getScale() / 2;
    panel_->runAction(s2d::MoveTo::create(kPanelMove, s2d::Vec2(panel_->getPositionX(), top)));
    textField_->attachWithIME();
}

void ExchangeLayer::toggleOKButton(s2d::Ref*) {
    const std::string code = textField_->getString();
    // A malformed code is turned down here and never reaches the manager. showFailedLayout sets
    // the text and the retry button; showResultState is still needed to hide the text box.
    if (!RedemptionCodesManager::isWellFormedCode(code)) {
        showFailedLayout(kMalformedCodeText);
        showResultState(State::Failure);
        return;
    }
    // State, button and label change before the check is sent, so an answer delivered from within
    // checkCode would not be overwritten afterwards. Waiting also stops the keyboard's detach
    // callback from showing the OK button again.
    state_ = State::Waiting;
    okButton_->setVisible(false);
    waitingLabel_->setVisible(true);
    RedemptionCodesManager::sharedManager()->checkCode(code.c_str());
}

// Undoes what a failure left on screen; the waiting label was already hidden by showResultState.
// The old code is cleared, so the player starts from an empty field.
void ExchangeLayer::toggleRetryButton(s2d::Ref*) {
    state_ = State::Entry;
    resultLabel_->setVisible(false);
    textBoxButton_->setVisible(true);
    textField_->setString("");
    retryButton_->setVisible(false);
    okButton_->setVisible(true);
}

void ExchangeLayer::toggleCancleButton(s2d::Ref* sender) {
    // Disabling the tapped item keeps a second tap during the 0.3 second shrink from queueing
    // another removal. Both the close button and the success button arrive here.
    if (auto* item = dynamic_cast<s2d::MenuItem*>(sender)) item->setEnabled(false);
    // The layer is removed only by the callback at the end of the sequence, so the shrink is seen
    // in full before popLayer runs.
    panel_->runAction(s2d::Sequence::create(s2d::EaseBackIn::create(s2d::ScaleTo::create(kPanelShrink, 0)),
                                            s2d::CallFunc::create([this] { removeCurrentScene(); })));
    backdrop_->runAction(s2d::EaseSineInOut::create(s2d::FadeTo::create(kBackdropFade, 0)));
    textField_->detachWithIME();
}

void ExchangeLayer::removeCurrentScene() { SceneManager::getInstance()->popLayer(this); }

bool ExchangeLayer::onTextFieldAttachWithIME(s2d::TextFieldTTF*) { return false; }

// The OK button comes back only in the entry state: while a check waits a second tap would
// send a second check.
bool ExchangeLayer::onTextFieldDetachWithIME(s2d::TextFieldTTF*) {
    const float windowHeight = s2d::Director::getInstance()->getWinSize().height;
    textBoxButton_->setEnabled(true);
    // Brings the panel back to mid-height, undoing the move made in toggleTextInputButton.
    panel_->runAction(s2d::MoveTo::create(kPanelMove, s2d::Vec2(panel_->getPositionX(), windowHeight / 2)));
    if (state_ == State::Entry) okButton_->setVisible(true);
    return false;
}

bool ExchangeLayer::onTextFieldInsertText(s2d::TextFieldTTF*, const char*, size_t) { return false; }

bool ExchangeLayer::onTextFieldDeleteBackward(s2d::TextFieldTTF*, const char*, size_t) { return false; }

// Handles a check that brought no reply to read; a reply that declines the code goes to
// onRedemptionCodeCheckResult instead. The status picks one of three texts, with
// kReceiveFailedText for any value not named here.
void ExchangeLayer::onRedemptionCodeCheckFailed(int status) {
    const char* text = status == kTimeoutStatus                            ? kTimeoutText
                       : status == RedemptionCodesManager::kNoBackEnd ? kNoServerText
                                                                       : kReceiveFailedText;
    resultLabel_->setString(text);
    retryButton_->setVisible(true);
    showResultState(State::Failure);
}

void ExchangeLayer::onRedemptionCodeCheckResult(const char* body) {
    // Emptied before the reply is read, so rewards of an earlier code cannot remain after a
    // refusal.
    rewards_.clear();
    // A null body is read as empty text, because building a std::string from null is undefined.
    const GiftCodeReply reply = GiftCodeReply::read(body ? body : "");
    switch (reply.verdict) {
        case GiftCodeReply::Verdict::Accepted:
            rewards_ = reply.rewards;
            showSuccessLayout();
            break;
        case GiftCodeReply::Verdict::OverCaps: showFailedLayout(kReceiveFailedText); break;
        case GiftCodeReply::Verdict::Declined: showFailedLayout(reply.message); break;
        case GiftCodeReply::Verdict::Unreadable: showFailedLayout(""); break;
    }
    // Passes on the state the layout has just set rather than one derived from the verdict: an
    // accepted reply whose rewards could not be stored is in Failure by now.
    showResultState(state_);
}

void ExchangeLayer::showSuccessLayout() {
    state_ = State::Success;
    resultLabel_->setString(kSuccessTitle);
    okButton_->setVisible(false);
    retryButton_->setVisible(false);
    waitingLabel_->setVisible(false);

    // The goods and a full save are stored together or not at all.
    const BigInteger diamondsBefore = AssetsDiamond::getInstance()->getCurrentDiamondNumber();
    // Both balances are noted before any grant, so that they can be put back by hand if the commit
    // fails.
    const BigInteger pillsBefore = AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber();
    std::string text;
    bool recruited = false;
    // Opened ahead of the first grant, so that the grants and the full save below both happen
    // within its scope.
    ArchiveTransaction scope;
    for (const RedemptionReward& reward : rewards_) {
        const std::string line = grant(reward);
        // An empty line means the item was not recognised and nothing was granted; it is left out
        // so the text gets no blank row.
        if (line.empty()) continue;
        if (!text.empty()) text += "\n";
        text += line;
        // Becomes true for any known pack, even one that lists no generals; a reward of plain
        // diamonds leaves it unchanged.
        recruited = recruited || GiftCodeReply::findPack(reward.item) != nullptr;
    }
    // The save has to come before commit() to be part of the same transaction.
    GameArchiveManager::getInstance()->save();
    if (!scope.commit()) {
        s2d::logError("ExchangeLayer: the rewards could not be stored");
        AssetsDiamond::getInstance()->setCurrentDiamondNumber(diamondsBefore);
        AssetsAwakenDan::getInstance()->setCurrentAwakenDanNumber(pillsBefore);
        rewards_.clear();
        // The empty message selects the general error text and sets the state to Failure, which
        // the caller then keeps. The return skips the refresh notice and the success button.
        showFailedLayout("");
        return;
    }
    resultLabel_->setString(text);
    // Sent only after the commit, so listeners are never told of generals whose storing failed.
    if (recruited) refreshGenerals();

    // The OK button sits in a menu of its own and that menu carries the place on the panel, so the
    // parent's position is the one to copy.
    const s2d::Vec2 at = okButton_->getParent()->getPosition();
    successButton_ = ScreenToolkit::pictureItem(kSuccessPicture, [this](s2d::Ref* sender) { toggleCancleButton(sender); });
    panel_->addChild(menuAt(successButton_, at));
}

// An empty message stands for "no particular reason" and is replaced by kErrorText. The text box
// is not touched here; callers follow up with showResultState.
void ExchangeLayer::showFailedLayout(const std::string& message) {
    state_ = State::Failure;
    resultLabel_->setString(message.empty() ? kErrorText : message);
    resultLabel_->setVisible(true);
    okButton_->setVisible(false);
    retryButton_->setVisible(true);
    waitingLabel_->setVisible(false);
}

// Leaves the retry button alone, so whoever reports a failure must have shown it; otherwise the
// player would have no way back to Entry.
void ExchangeLayer::showResultState(State state) {
    state_ = state;
    resultLabel_->setVisible(true);
    textBoxButton_->setVisible(false);
    okButton_->setVisible(false);
    waitingLabel_->setVisible(false);
}

// Gives out one reward and returns the line to show for it. A diamonds reward with num 50 adds 50
// and returns "获得：元宝 X 50". For packs the contents come from the pack's table entry and `num` is
// not used.
std::string ExchangeLayer::grant(const RedemptionReward& reward) {
    if (reward.item == GiftCodeReply::kDiamondsItem) {
        addDiamonds(reward.num);
        s2d::log("Get exchange gold1:%d", reward.num);
        return "获得：元宝 X " + std::to_string(reward.num);
    }
    const GiftPack* pack = GiftCodeReply::findPack(reward.item);
    // An unknown item changes nothing and returns an empty text, which the caller skips; the other
    // rewards of the reply are still granted.
    if (pack == nullptr) return "";
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    for (const int general : pack->generals) recruit(static_cast<GENERAL_TYPES>(general));
    if (pack->zhaoYunWeapons) {
        // Marks slots 0, 1 and 2 as owned.
        for (int slot = 0; slot < kZhaoYunWeaponSlots; ++slot) {
            archive->setGeneralWeaponHave(static_cast<GENERAL_TYPES>(kZhaoYun), slot, 1);
        }
    }
    if (pack->awakenPills > 0) AssetsAwakenDan::getInstance()->addTotalAwakenDanNumber(BigInteger(pack->awakenPills));
    if (pack->diamonds > 0) addDiamonds(pack->diamonds);
    // A bag value of 0 means the pack has no gift bag to mark as bought.
    if (pack->bag != 0) archive->setBoughtPackage(static_cast<GiftBagType>(pack->bag), 1);
    return pack->line;
}
