/*
 * Lays out the dealt cards face down, lets the player touch one and then opens them all. The win
 * is fixed by the deal: cards_[0] is the player's card and is moved to whichever place he touches.
 * After the opening there are two separate ways to be paid: a completed card-flip video pays card
 * 0, and a granted all-cards purchase pays the others. Each has its own flag, so neither pays
 * twice. The surrounding screen learns of the buttons and of the end through the SHOW_BTN and
 * CARD_CLOSE notifications.
 */
#include "GamePlayData/LedgerTransaction.h"
#include "Store/CardReward.h"

#include "Common/AudioManager.h"
#include "Common/ScreenToolkit.h"
#include "GamePlayData/GamePlayData.h"
#include "Services/AdsManager.h"
#include "Store/CardSprite.h"
#include "Store/PurchaseManager.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/ClippingNode.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"
#include "s2d/Label.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/Touch.h"

namespace {

constexpr const char* kBackFrame = "ui_briefing_card_back.png";
constexpr const char* kFaceFrame = "ui_briefing_card_face.png";
constexpr const char* kDiamondFaceFrame = "ui_fanbai_jinpai.png";
constexpr const char* kTouchHint = "ui_briefing_card_click.png";
constexpr const char* kGetAllPicture = "ui_fanpai_yijianlingqu.png";
constexpr const char* kSelectionFrame = "ui_fanbai_xuanzhong.png";
constexpr const char* kCongratulation = "ui_briefing_card_gongxi.png";
constexpr const char* kSpark = "ui_spark.png";
constexpr const char* kFont = "minijianhuali.fnt";
constexpr const char* kShowButtons = "SHOW_BTN";
constexpr const char* kCardClose = "CARD_CLOSE";
constexpr float kBelowTable = -30;
constexpr float kHolderXShare = 0.45f;
constexpr float kGetAllYShare = -0.17f;
const s2d::Color3B kResultTitleColour(40, 22, 10);
const s2d::Color3B kResultNameColour(187, 82, 27);
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.2f;
constexpr float kGetAllPulseTime = 0.3f;
constexpr float kFlourishFadeIn = 0.8f;
constexpr float kSparkWait = 0.8f;
constexpr float kSparkMove = 1.5f;
constexpr float kClipThreshold = 0.5f;
constexpr int kButtonsZOrder = 1;

const CardAttributes* cardRow(CARD_TYPES kind) {
    for (const CardAttributes& row : GamePlayData::getInstance()->getCardDatas()) {
        if (row.cardId == kind) return &row;
    }
    return nullptr;
}

}  // namespace

CardReward* CardReward::createWithRect(int rows, int columns, const std::vector<CARD_TYPES>& deal) {
    return s2d::create<CardReward>(rows, columns, deal);
}

bool CardReward::init(int rows, int columns, const std::vector<CARD_TYPES>& deal) {
    if (!s2d::Node::init()) return false;
    PurchaseManager::getInstance()->addPurchaseDelegate(this);
    listening_ = true;
    // Has to be set before initWithRect, which reads it for the card kinds and the result name.
    deal_ = deal;
    return initWithRect(rows, columns);
}

CardReward::~CardReward() {
    // Set only after the base init succeeded and the purchase delegate was added, so a node that
    // failed earlier skips the removal.
    if (!listening_) return;
    PurchaseManager::getInstance()->removePurchaseDelegate(this);
    AdsManager::getInstance()->removeQXAdsDelegate(this);
}

bool CardReward::initWithRect(int rows, int columns) {
    // A deal that does not fill the grid leaves an empty node but still counts as created: no
    // cards, no button and no touch listener. The test for positive sizes also protects the
    // division by columns below.
    if (rows <= 0 || columns <= 0 || deal_.size() != static_cast<size_t>(rows) * static_cast<size_t>(columns)) {
        s2d::logWarning("cardAttributes个数不对");
        return true;
    }
    s2d::SpriteFrame* back = s2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(kBackFrame);
    const s2d::Size cell = back != nullptr ? back->getOriginalSize() * kCellScale : s2d::Size::ZERO;
    const s2d::Size table(cell.width * columns, cell.height * rows);
    setContentSize(table);
    for (size_t k = 0; k < deal_.size(); ++k) {
        const int i = static_cast<int>(k) / columns;
        const int j = static_cast<int>(k) % columns;
        CardSprite* card = CardSprite::createCard(kBackFrame, deal_[k] == eCardType_Diamonds ? kDiamondFaceFrame : kFaceFrame,
                                                  deal_[k]);
        if (card == nullptr) return false;
        // Cards run left to right from the top row, and y grows upwards, hence rows - i. In a 2 by
        // 3 grid, k = 4 gives i = 1 and j = 1, so its centre is at 1.5 cell widths and 0.5 cell
        // heights, the middle of the bottom row.
        card->setPosition(cell.width * (j + 0.5f), cell.height * (rows - i - 0.5f));
        addChild(card);
        cards_.pushBack(card);
    }
    initCardsAction();

    touchHint_ = s2d::Sprite::createWithSpriteFrameName(kTouchHint);
    touchHint_->setPosition(table.width * 0.5f, kBelowTable);
    addChild(touchHint_);

    resultHolder_ = s2d::Sprite::create();
    resultHolder_->setPosition(table.width * kHolderXShare, kBelowTable);
    auto* title = s2d::Label::createWithBMFont(kFont, "恭喜您获得：");
    title->setColor(kResultTitleColour);
    // The result line is built now but stays transparent, so it does not give the prize away;
    // showCardButtons finds both labels by their tags and fades them in.
    title->setOpacity(0);
    resultHolder_->addChild(title, 0, kResultTitleTag);
    // The name can be set before any touch, because the first entry of the deal is what the player
    // gets wherever he touches.
    const CardAttributes* row = cardRow(deal_.front());
    auto* name = s2d::Label::createWithBMFont(kFont, row != nullptr ? row->picture1 : std::string());
    name->setColor(kResultNameColour);
    name->setAnchorPoint(s2d::Vec2(0, 0.5f));
    name->setPosition(title->getContentSize().width * 0.5f, 0);
    name->setOpacity(0);
    resultHolder_->addChild(name, 0, kResultNameTag);
    addChild(resultHolder_);

    getAllButton_ = ScreenToolkit::pictureItem(kGetAllPicture, kGetAllPicture,
                                               [this](s2d::Ref* sender) { toggleGetAllBtn(sender); });
    getAllButton_->setPosition(table.width * 0.5f, table.height * kGetAllYShare);
    getAllButton_->setOpacity(0);
    // An item with opacity 0 would still take presses, so it is also disabled until
    // fadeInCardButton.
    getAllButton_->setEnabled(false);
    auto* grow = s2d::ScaleBy::create(kGetAllPulseTime, kPulseScale);
    getAllButton_->runAction(s2d::RepeatForever::create(s2d::Sequence::create(grow, grow->reverse())));
    auto* menu = s2d::Menu::create({getAllButton_});
    menu->setPosition(0, 0);
    addChild(menu, kButtonsZOrder);

    touchListener_ = s2d::EventListenerTouchOneByOne::create();
    // A touch for which onTouchBegan returns true goes no further, so nodes behind the table do
    // not react to it.
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](s2d::Touch* touch, s2d::Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);

    AdsManager::getInstance()->addQXAdsDelegate(this);
    return true;
}

void CardReward::initCardsAction() {
    const float n = static_cast<float>(cards_.size());
    for (size_t i = 0; i < cards_.size(); ++i) {
        const float at = static_cast<float>(i);
        // The waits before and after the pulse always add up to n steps, so every card's cycle is
        // equally long and the wave across the table never drifts apart. With six cards, card 2
        // waits two steps, pulses for 0.4 seconds and waits four more.
        cards_.at(i)->runAction(s2d::RepeatForever::create(s2d::Sequence::create(
            s2d::DelayTime::create(kPulseStep * at), s2d::ScaleTo::create(kPulseTime, kPulseScale),
            s2d::ScaleTo::create(kPulseTime, 1.0f), s2d::DelayTime::create(kPulseStep * (n - at)))));
    }
}

void CardReward::stopCardsAction() {
    for (CardSprite* card : cards_) card->stopAllActions();
}

int CardReward::cardAt(const s2d::Vec2& point) const {
    // Boxes are in this node's coordinates, so the point must be converted first. A point between
    // the cards gives -1, and where boxes overlap the lowest index wins.
    for (size_t k = 0; k < cards_.size(); ++k) {
        if (cards_.at(k)->getBoundingBox().containsPoint(point)) return static_cast<int>(k);
    }
    return -1;
}

bool CardReward::onTouchBegan(s2d::Touch* touch, s2d::Event*) {
    // The flag is down while a touch is being handled. A touch that finds it down is dropped and
    // raises it again, so the next one gets through.
    if (!touchFlag_) {
        touchFlag_ = true;
        return false;
    }
    if (cards_.empty()) return false;
    const s2d::Vec2 point = convertToNodeSpace(touch->getLocation());
    // Read before the swap below overwrites it.
    const s2d::Vec2 firstPlace = cards_.at(0)->getPosition();
    touchFlag_ = false;
    const int touched = cardAt(point);
    if (touched < 0) {
        touchFlag_ = true;
        return false;
    }
    // opened_ is set by the first valid touch, before the other cards have turned. From then on
    // the player's own card only absorbs the touch, and any other card counts as pressing the
    // get-all button.
    if (opened_) {
        if (touched == 0) {
            touchFlag_ = true;
        } else {
            toggleGetAllBtn(nullptr);
        }
        return true;
    }
    CardSprite* player = cards_.at(0);
    CardSprite* other = cards_.at(static_cast<size_t>(touched));
    // The two cards trade places on screen but keep their indexes. Touching card 4 puts card 0
    // where card 4 lay and card 4 in the first place, while cards_[0] is still the one he wins. If
    // he touches card 0 itself, nothing moves.
    player->setPosition(other->getPosition());
    other->setPosition(firstPlace);
    // The endless pulses must stop before the cards turn.
    stopCardsAction();
    player->openCard(true);
    auto* selection = s2d::Sprite::createWithSpriteFrameName(kSelectionFrame);
    if (selection != nullptr) {
        // As a child of the card, centred on its content size, the frame moves and scales with it.
        selection->setPosition(player->getContentSize().width * 0.5f, player->getContentSize().height * 0.5f);
        player->addChild(selection);
    }
    openOtherCardsAllAtOnce(touched, kRevealDelay);
    return true;
}

void CardReward::openOtherCardsAllAtOnce(int, float delay) {
    opened_ = true;
    // One sequence on the table itself keeps the order: wait, open the cards, wait kButtonsDelay,
    // then show the buttons. It ends with the node, so the callbacks do not outlive it.
    runAction(s2d::Sequence::create(s2d::DelayTime::create(delay), s2d::CallFunc::create([this] { revealAllCards(); }),
                                    s2d::DelayTime::create(kButtonsDelay),
                                    s2d::CallFunc::create([this] { showCardButtons(); })));
    touchFlag_ = true;
}

void CardReward::openOtherCardsOneByOne(int touched, float first, float step) {
    getEventDispatcher()->removeEventListenersForTarget(this);
    touchListener_ = nullptr;
    const int n = static_cast<int>(cards_.size());
    for (int k = 1; k < n; ++k) {
        float delay = first;
        // The touched index is left out of the count so that it makes no gap. With touched = 3,
        // first = 1 and step = 0.5, card 3 opens at 1.0, cards 1 and 2 at 1.5 and 2.0, and cards 4
        // and 5 at 2.5 and 3.0 seconds.
        if (k < touched) delay = static_cast<float>(k) * step + first;
        if (k > touched) delay = static_cast<float>(k - 1) * step + first;
        cards_.at(static_cast<size_t>(k))
            ->runAction(s2d::Sequence::create(s2d::DelayTime::create(delay),
                                              s2d::CallFunc::create([this, k] { revealNextCard(k); })));
        // The button appears a further `first` seconds after the last index has opened.
        if (k == n - 1) {
            runAction(s2d::Sequence::create(s2d::DelayTime::create(delay + first),
                                            s2d::CallFunc::create([this] { fadeInCardButton(); })));
        }
    }
}

void CardReward::revealAllCards() {
    for (CardSprite* card : cards_) card->openCard(false);
}

void CardReward::revealNextCard(int card) {
    if (card >= 0 && static_cast<size_t>(card) < cards_.size()) cards_.at(static_cast<size_t>(card))->openCard(false);
}

void CardReward::showCardButtons() {
    s2d::NotificationCenter::getInstance()->postNotification(kShowButtons);
    // The hint and the result line lie at the same height below the table, so the hint goes before
    // the labels fade in.
    touchHint_->setVisible(false);
    fadeInCardButton();
    for (int tag : {kResultTitleTag, kResultNameTag}) {
        if (s2d::Node* label = resultHolder_->getChildByTag(tag)) label->runAction(s2d::FadeIn::create(kFadeIn));
    }
}

void CardReward::fadeInCardButton() {
    // Enabled at once, so the button takes presses while it is still fading in.
    getAllButton_->setEnabled(true);
    getAllButton_->runAction(s2d::FadeIn::create(kFadeIn));
}

void CardReward::toggleGetAllBtn(s2d::Ref*) {
    // Raised before the early return, because onTouchBegan leaves the flag down when it passes a
    // touch on to this method.
    touchFlag_ = true;
    if (getAllChosen_) return;
    // The button and a touch on another card both lead here, and this flag keeps them from
    // starting a second purchase. Nothing is paid yet; that waits for the grant in
    // onPurchaseStateChanged.
    getAllChosen_ = true;
    AudioManager::getInstance()->playGameEffect(eEffect_LevelUp, false);
    PurchaseManager::getInstance()->doPurchase(ePurchaseItem_AllCards);
}

void CardReward::onPurchaseStateChanged(PurchaseItem item, PurchaseState state) {
    // The manager also reports other items and states. Only a grant of the all-cards item counts,
    // only if this table asked for it, and only the first time.
    if (state != ePurchaseState_Granted || item != ePurchaseItem_AllCards || !getAllChosen_ || prizesPaid_) return;
    putAllPrize();
}

void CardReward::putAllPrize() {
    // Set before the rewards are given, so a grant reported again meanwhile is ignored.
    prizesPaid_ = true;
    getAllButton_->setVisible(false);
    {
        // Every card of the bought set is stored in one step.
        LedgerTransaction step;
        // Starts at 1 because the player's own card is not part of the bought set;
        // onVideoCompleted pays it.
        for (size_t k = 1; k < cards_.size(); ++k) cards_.at(k)->getReward();
        step.commit();
    }

    auto* stencil = s2d::Sprite::createWithSpriteFrameName(kCongratulation);
    auto* banner = s2d::Sprite::createWithSpriteFrameName(kCongratulation);
    auto* spark = s2d::Sprite::createWithSpriteFrameName(kSpark);
    // A missing picture costs only the flourish: the prizes are already stored, and the close
    // notification still goes out.
    if (stencil == nullptr || banner == nullptr || spark == nullptr) {
        closeCardReward();
        return;
    }
    // The same picture is loaded twice because a stencil is not drawn itself. It only limits the
    // spark to places where its alpha is above the threshold, so the light seems to run over the
    // banner.
    auto* clip = s2d::ClippingNode::create(stencil);
    clip->setAlphaThreshold(kClipThreshold);
    const s2d::Size a = stencil->getContentSize();
    const float sparkWidth = spark->getContentSize().width;
    // The clip sits at the banner's centre, so x runs from minus to plus half its width. A stencil
    // 200 wide and a spark 40 wide give a path from -140 to 140, which hides the spark completely
    // at both ends.
    const s2d::Vec2 sparkStart(-sparkWidth - a.width * 0.5f, a.height * 0.5f);
    spark->setPosition(sparkStart);
    clip->addChild(spark);
    const s2d::Size b = banner->getContentSize();
    clip->setPosition(b.width * 0.5f, b.height * 0.5f);
    banner->addChild(clip);
    banner->setPosition(getAllButton_->getPosition());
    banner->setOpacity(0);
    addChild(banner, kButtonsZOrder);
    banner->runAction(s2d::FadeIn::create(kFlourishFadeIn));
    // One round takes 0.8 + 1.5 + 1.5 = 3.8 seconds and ends by posting the close notification. It
    // repeats for as long as the node lives, so an observer can hear the notification more than
    // once.
    spark->runAction(s2d::RepeatForever::create(s2d::Sequence::create(
        s2d::DelayTime::create(kSparkWait), s2d::MoveTo::create(kSparkMove, s2d::Vec2(a.width * 0.5f + sparkWidth, a.height * 0.5f)),
        s2d::MoveTo::create(kSparkMove, sparkStart), s2d::CallFunc::create([this] { closeCardReward(); }))));
}

// Only announces the end; the table does not remove itself, so that is left to whoever observes
// the notification.
void CardReward::closeCardReward() { s2d::NotificationCenter::getInstance()->postNotification(kCardClose); }

void CardReward::onVideoCompleted(bool completed, AdVideoType type) {
    // A video that was broken off, one of another type or a second completion pays nothing, and an
    // empty table has no card 0 to read.
    if (!completed || type != eAdVideoType_CardFlip || videoPaid_ || cards_.empty()) return;
    videoPaid_ = true;
    cards_.at(0)->getReward();
    getAllButton_->setVisible(false);
}
