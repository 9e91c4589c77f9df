/*
 * Draws one store row and carries out its sale. init looks up the record by id and lays out the
 * row; the record's store id then decides the texts, the price and the purchase. A tap runs
 * toggleButton, which checks currency and balance, then exchange, which calls one buy method
 * inside a ledger transaction. Coin rows pay the amount held in shownCoins_, which the coin
 * observer refreshes, while the training row charges reservePrice_. updateButton swaps the button
 * for the finished mark when a training or drum row has nothing left to sell.
 */
#include "Store/ExchangeItem.h"

#include <algorithm>
#include <limits>

#include "Common/AudioManager.h"
#include "Common/FingerSprite.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/GameStatics.h"
#include "GamePlayData/LedgerTransaction.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "Services/BackEndDataHelper.h"
#include "SoldierData/SoldierDataHelper.h"
#include "Store/PurchaseManager.h"
#include "s2d/ActionInterval.h"
#include "s2d/Button.h"
#include "s2d/Label.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kBackground = "ui_shop_bjt.png";
constexpr const char* kButtonPicture = "ui_shop_duihuan2N.png";
constexpr const char* kFinishedPicture = "ui_shop_yiwancheng.png";
constexpr const char* kDiamondIcon = "ui_panel_upgrade_yuanbao.png";
constexpr const char* kFont = "minijianhuali.fnt";
// Title, description and subtitle positions are in the background's unscaled units, because the
// labels are its children and scale with it. kDiamondIconAt is measured inside the button instead.
const s2d::Vec2 kTitleAt(5, 140);
const s2d::Vec2 kDescriptionAt(132, 44);
const s2d::Vec2 kSubtitleAt(132, 85);
const s2d::Vec2 kDiamondIconAt(45, 62);
const s2d::Color3B kTitleColour(252, 219, 73);
const s2d::Color3B kTextColour(81, 68, 57);
const s2d::Color3B kPriceColour(235, 204, 140);
constexpr float kTitleScale = 0.95f;
constexpr float kTextScale = 0.8f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseUp = 0.1f;
constexpr float kPulseDown = 0.05f;
constexpr float kFingerLift = 0.1f;
constexpr float kFingerTime = 0.3f;
constexpr int kTrainingReserveAdvice = 6;  // the lost-battle settlement's advice

// The values are compared directly with record_.storeId, so they must stay equal to the ids in the
// store records.
enum Kind : int {
    kCoins = 1,
    kManyCoins = 2,
    kTrainingReserve = 3,
    kPills = 4,
    kManyPills = 5,
    kDrumUpgrade = 6,
    kDrumRepair = 7,
};
// The two values of record_.currency that toggleButton acts on; with another currency a tap only
// plays the sound and the pulse.
constexpr int kCurrencyDiamonds = 2;
constexpr int kCurrencyItem = 3;

const char* subtitleOf(int kind) {
    switch (kind) {
        case kCoins: return "用元宝兑换铜钱";
        case kManyCoins: return "用元宝兑换大量铜钱";
        case kTrainingReserve: return "蜀国军队后备队";
        case kPills:
        case kManyPills: return "武将升级界面使用";
        case kDrumUpgrade: return "升级鼓战斗更给力";
        case kDrumRepair: return "修好鼓玩的更带劲";
        default: return "";
    }
}

// An arm at this class or above counts as finished, and buyTrainingReserve does not raise it
// further.
constexpr int kTopSoldierClass = 4;
constexpr int kTopDrumLevel = 2;
constexpr SOLDIER_TYPES kArms[] = {eSoldierType_Infantry, eSoldierType_Archer, eSoldierType_Cavalry};
constexpr double kTrainingReserveDiscount = 0.8;

// The purchase report takes an int, so a price outside its range is held at the limit:
// 3,000,000,000 is reported as 2,147,483,647.
int reportPrice(const BigInteger& price) {
    return static_cast<int>(std::clamp<int64_t>(price.toInt64(), std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

void reportItemBuy(BED_ItemName name, int price) {
    BackEndDataHelper::getInstance()->ItemBuy(name, eBEDItemType_Unknown, 1, price, eBEDItemCurrencyType_Diamond);
}

BigInteger diamonds() { return AssetsDiamond::getInstance()->getCurrentDiamondNumber(); }

}  // namespace

ExchangeItem* ExchangeItem::createWithContentWidth(int id, float width) {
    return s2d::create<ExchangeItem>(id, width);
}

bool ExchangeItem::init(int id, float width) {
    if (!s2d::Node::init()) return false;
    // The width is kept in the content size because initLayout takes no argument; the height of 1
    // lasts only until the background's scaled size replaces both.
    setContentSize(s2d::Size(width, 1));
    // The record has to be in place before the layout, which reads the kind, icon, texts and price
    // from it.
    record_ = GamePlayData::getInstance()->findStoreData(id);
    initLayout();
    return true;
}

// The observer list was given this row's address, so the row must leave it before it dies.
// observing_ turns true only at the end of initLayout, so a row whose init stopped early skips the
// removal.
ExchangeItem::~ExchangeItem() {
    if (observing_) AssetsCoin::getInstance()->removeCoinNumberObserver(this);
}

BigInteger ExchangeItem::coinAmount(int kind) {
    return coinAmountFor(kind, AssetsCoin::getInstance()->getKowtowCoinNumber(),
                         AssetsCoin::getInstance()->getCoinYieldSpeed());
}

// Kind 2 uses 5000 kowtows or 10 hours of yield; another kind uses 1000 kowtows or 2 hours. With 3
// coins a kowtow and 1 coin a second, kind 1 compares 3000 with 7200 and pays 7200.
BigInteger ExchangeItem::coinAmountFor(int kind, const BigInteger& kowtowCoins, const BigInteger& yieldPerSecond) {
    const bool many = kind == kManyCoins;
    const BigInteger kowtows = BigInteger(many ? 5000 : 1000) * kowtowCoins;
    const BigInteger yield = BigInteger((many ? 10 : 2) * 3600) * yieldPerSecond;
    return yield > kowtows ? yield : kowtows;
}

// Level n reads costs[n - 1], the price of going from class n to n + 1. A level of 0, or one past
// the end of the list, adds nothing. Advances of 100, 200 and 300 sum to 600 and give a price of
// 480.
BigInteger ExchangeItem::trainingReservePrice() {
    BigInteger sum;
    for (SOLDIER_TYPES arm : kArms) {
        const std::vector<BigInteger> costs = SoldierDataHelper::getInstance()->getSoldierTrainData(arm).advanceCosts;
        const int entry = GameArchiveManager::getInstance()->getSoldierTrainLevel(arm) - 1;
        if (entry >= 0 && static_cast<size_t>(entry) < costs.size()) sum += costs[static_cast<size_t>(entry)];
    }
    return multiBigIntegerWithDouble(sum, kTrainingReserveDiscount);
}

std::string ExchangeItem::coinDescription() const {
    return TextFormatter::format(record_.firstDescription(), ConvertStringByUnit(shownCoins_));
}

void ExchangeItem::initLayout() {
    const int kind = record_.storeId;
    s2d::Sprite* background = ScreenToolkit::addWidthFittedPicture(this, kBackground);
    // bg stays unscaled for placing the background's children, while the row's own content size
    // takes the scale so that a list can stack rows by their visible height.
    const s2d::Size bg = background->getContentSize();
    scaleFactor_ = background->getScale();
    setContentSize(bg * scaleFactor_);

    icon_ = s2d::Sprite::createWithSpriteFrameName(record_.icon);
    // The icon may be missing; the row is then drawn without it, and updateButton tests the
    // pointer again before changing the frame.
    if (icon_ != nullptr) {
        icon_->setAnchorPoint(s2d::Vec2(0, 0));
        icon_->setPosition(0.02f * bg.width, 0.42f * bg.height - icon_->getContentSize().height / 2);
        background->addChild(icon_);
    }

    titleLabel_ = s2d::Label::createWithBMFont(kFont, record_.firstTitle());
    titleLabel_->setScale(kTitleScale);
    titleLabel_->setAnchorPoint(s2d::Vec2(0, 0.5f));
    titleLabel_->setPosition(kTitleAt);
    titleLabel_->setColor(kTitleColour);
    background->addChild(titleLabel_);

    // The amount must be set before the label is created, since coinDescription formats
    // shownCoins_. Other kinds show their description as it is, without filling in a number.
    if (kind == kCoins || kind == kManyCoins) shownCoins_ = coinAmount(kind);
    descriptionLabel_ = s2d::Label::createWithBMFont(
        kFont, kind == kCoins || kind == kManyCoins ? coinDescription() : record_.firstDescription());
    descriptionLabel_->setAnchorPoint(s2d::Vec2(0, 0.5f));
    descriptionLabel_->setScale(kTextScale);
    descriptionLabel_->setPosition(kDescriptionAt);
    descriptionLabel_->setColor(kTextColour);
    background->addChild(descriptionLabel_);

    button_ = ScreenToolkit::pictureButton(kButtonPicture, [this](s2d::Ref* sender) { toggleButton(sender); });
    const s2d::Size button = button_->getContentSize();
    button_->setPosition(s2d::Vec2(bg.width - 0.6f * button.width, 0.5f * bg.height));
    background->addChild(button_);

    // A pointing finger is added to the training row only when the player arrives on that advice.
    // It moves up by a tenth of the button's height and back by the same amount, so the endless
    // loop does not drift.
    if (GameStatics::getInstance()->getBeStrongMenuType() == kTrainingReserveAdvice && kind == kTrainingReserve) {
        FingerSprite* finger = FingerSprite::create(FingerSprite::eFingerDirection_Up, "点击兑换",
                                                    FingerSprite::eHintAlignment_Centre);
        if (finger != nullptr) {
            finger->setPosition(button.width / 2, button.height);
            const s2d::Vec2 lift(0, kFingerLift * button.height);
            finger->runAction(s2d::RepeatForever::create(s2d::Sequence::create(
                s2d::MoveBy::create(kFingerTime, lift), s2d::MoveBy::create(kFingerTime, -lift))));
            button_->addChild(finger);
        }
    }

    // The mark sits exactly where the button is and starts hidden; updateButton shows one in place
    // of the other.
    finishedMark_ = s2d::Sprite::createWithSpriteFrameName(kFinishedPicture);
    finishedMark_->setPosition(button_->getPosition());
    finishedMark_->setVisible(false);
    background->addChild(finishedMark_);

    auto* diamondIcon = s2d::Sprite::createWithSpriteFrameName(kDiamondIcon);
    diamondIcon->setPosition(kDiamondIconAt);
    button_->addChild(diamondIcon);
    priceLabel_ = s2d::Label::createWithBMFont(kFont, bigIntegerToString(record_.price));
    priceLabel_->setAnchorPoint(s2d::Vec2(0, 0.5f));
    priceLabel_->setPosition(kDiamondIconAt.x + 0.55f * diamondIcon->getContentSize().width, kDiamondIconAt.y);
    priceLabel_->setColor(kPriceColour);
    button_->addChild(priceLabel_);

    // The label was created with the record's price; for the training row it is replaced here by
    // the computed one, which also fills reservePrice_.
    if (kind == kTrainingReserve) updateBinQuanPrice();

    auto* subtitle = s2d::Label::createWithBMFont(kFont, subtitleOf(kind));
    subtitle->setAnchorPoint(s2d::Vec2(0, 0.5f));
    subtitle->setScale(kTextScale);
    subtitle->setPosition(kSubtitleAt);
    subtitle->setColor(kTextColour);
    background->addChild(subtitle);

    // This runs after the button, mark, icon and description exist, because updateButton changes
    // them. Registering as an observer comes last for the same reason: a notification writes to
    // descriptionLabel_.
    updateButton();
    AssetsCoin::getInstance()->addCoinNumberObserver(this);
    observing_ = true;
}

// The new coin total is ignored: the amount on offer depends on the kowtow coins and the yield
// speed, which are read afresh. The text and shownCoins_ change together, so the row pays what it
// shows.
void ExchangeItem::onAssetsCoinNumberUpdated(BigInteger) {
    const int kind = record_.storeId;
    if (kind != kCoins && kind != kManyCoins) return;
    shownCoins_ = coinAmount(kind);
    descriptionLabel_->setString(coinDescription());
}

// Drum rows finish at the top drum level, and the training row only when all three arms are at the
// top class. With arms at 4, 4 and 3 the button stays. Other kinds are never finished.
void ExchangeItem::updateButton() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const int kind = record_.storeId;
    bool finished = kind == kDrumUpgrade && archive->getDrumsLevel() >= kTopDrumLevel;
    if (kind == kTrainingReserve) {
        finished = std::all_of(std::begin(kArms), std::end(kArms), [archive](SOLDIER_TYPES arm) {
            return archive->getSoldierTrainLevel(arm) >= kTopSoldierClass;
        });
    }
    // The swap goes one way: nothing here brings the button back, so a finished row stays finished
    // for as long as it exists.
    if (finished) {
        button_->setVisible(false);
        finishedMark_->setVisible(true);
    }
    if (kind != kDrumUpgrade) return;
    // The texts follow the doubling in buyDrumUpgrade: a drum of 100 gains 100 at level 0, gains
    // 200 at level 1, and then stands at 400.
    switch (archive->getDrumsLevel()) {
        case 0: descriptionLabel_->setString("增加100点鼓耐久"); break;
        case 1:
            descriptionLabel_->setString("增加200点鼓耐久");
            if (icon_ != nullptr) icon_->setSpriteFrame("ui_wanfatuijian_7.png");
            break;
        default:
            descriptionLabel_->setString("当前400点鼓耐久");
            if (icon_ != nullptr) icon_->setSpriteFrame("ui_wanfatuijian_9.png");
            break;
    }
}

// The stored price and its label are updated together. The result depends on the arms' current
// levels, so it has to be called again after a level changes.
void ExchangeItem::updateBinQuanPrice() {
    reservePrice_ = trainingReservePrice();
    priceLabel_->setString(bigIntegerToString(reservePrice_));
}

void ExchangeItem::toggleButton(s2d::Ref*) {
    AudioManager::getInstance()->playGameEffect(eEffect_LevelUp, false);
    const float restScale = button_->getScale();
    // A pulse still running is stopped first, so that two scale actions do not work on the button
    // at once.
    button_->stopAllActions();
    button_->runAction(s2d::Sequence::create(s2d::ScaleTo::create(kPulseUp, kPulseScale),
                                             s2d::ScaleTo::create(kPulseDown, restScale)));
    // Item rows leave the whole purchase to PurchaseManager and return before any diamonds are
    // compared or taken. An item number of none does nothing.
    if (record_.currency == kCurrencyItem) {
        const PurchaseItem item = GamePlayData::getStoreItemNumber(record_, 0);
        if (item != ePurchaseItem_None) PurchaseManager::getInstance()->doPurchase(item);
        return;
    }
    if (record_.currency != kCurrencyDiamonds) return;
    // This first test uses the record's price for every diamond row; the training row is tested
    // again against its computed price in buyTrainingReserve.
    if (diamonds() < record_.price) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_DiamondShortage);
        return;
    }
    exchange();
}

void ExchangeItem::exchange() {
    // The transaction is opened before the buy method makes its first change, so that goods and
    // payment are covered by the one commit below. An unknown store id returns without committing.
    LedgerTransaction transaction;
    switch (record_.storeId) {
        case kCoins:
        case kManyCoins: buyCoins(); break;
        case kTrainingReserve: buyTrainingReserve(); break;
        case kPills: buyPills(2); break;
        case kManyPills: buyPills(15); break;
        case kDrumUpgrade: buyDrumUpgrade(); break;
        case kDrumRepair: buyDrumRepair(); break;
        default: return;
    }
    transaction.commit();
}

// There is no balance check here: the caller must already know that the diamonds cover the price,
// or the balance would go below zero. toggleButton checks the record's price and
// buyTrainingReserve its own.
void ExchangeItem::payDiamonds(const BigInteger& price) {
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(diamonds() - price);
}

void ExchangeItem::showMessage(const char* text) {
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, text, "提示", false);
}

void ExchangeItem::buyCoins() {
    AssetsCoin* coins = AssetsCoin::getInstance();
    // Pays the stored amount from the label instead of working it out again, so the player
    // receives the figure that was on screen at the tap.
    coins->setCurrentCoinNumber(coins->getCurrentCoinNumber() + shownCoins_);
    payDiamonds(record_.price);
    const bool many = record_.storeId == kManyCoins;
    reportItemBuy(many ? eBEDItemName_CoinExchangeLarge : eBEDItemName_CoinExchangeSmall, reportPrice(record_.price));
}

void ExchangeItem::buyTrainingReserve() {
    // The price is refreshed before the test because the arms may have advanced elsewhere since
    // the row was drawn. On a shortage the method leaves before any level is touched.
    updateBinQuanPrice();
    if (diamonds() < reservePrice_) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_DiamondShortage);
        return;
    }
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    int atTop = 0;
    // Each arm below the top class goes up by one, so a single purchase can raise three arms. From
    // 4, 3 and 1 the levels become 4, 4 and 2, and atTop is 1.
    for (SOLDIER_TYPES arm : kArms) {
        const int level = archive->getSoldierTrainLevel(arm);
        if (level < kTopSoldierClass) {
            archive->setSoldierTrainLevel(arm, level + 1);
        } else {
            ++atTop;
        }
    }
    // Only when every arm was already at the top is the purchase refused with a message, and then
    // nothing is charged.
    if (atTop == static_cast<int>(std::size(kArms))) {
        showMessage("都已满阶，不可再训练");
    } else {
        // Payment has to come before the price update below: reservePrice_ still holds the price
        // the player saw, and updateBinQuanPrice overwrites it with the one for the new levels.
        payDiamonds(reservePrice_);
        s2d::NotificationCenter::getInstance()->postNotification("NC_REFRESH_SOLDIER");
        updateBinQuanPrice();
        reportItemBuy(eBEDItemName_SoldierTrainReserve, reportPrice(reservePrice_));
    }
    updateButton();
}

// Adds the pills, takes the record's price and then opens a note showing the same number of pills.
// The count comes from exchange: 2 for kind 4 and 15 for kind 5.
void ExchangeItem::buyPills(int pills) {
    AssetsAwakenDan::getInstance()->addTotalAwakenDanNumber(BigInteger(pills));
    payDiamonds(record_.price);
    SceneManager::getInstance()->pushSceneWithDispalySpecialNoteLayer(SpecialNoteData{1, BigInteger(pills)});
    const bool many = record_.storeId == kManyPills;
    reportItemBuy(many ? eBEDItemName_FifteenAwakenPills : eBEDItemName_TwoAwakenPills, many ? 100 : 30);
}

// Below the top level the drum gains a level, its maximum doubles and its life is filled. At the
// top level only a message appears and no diamonds are taken.
void ExchangeItem::buyDrumUpgrade() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const int level = archive->getDrumsLevel();
    if (level < kTopDrumLevel) {
        payDiamonds(record_.price);
        archive->setDrumsLevel(level + 1);
        archive->setMaxDrumsValue(2 * archive->getMaxDrumsValue());
        // The life is set after the maximum has doubled, so it is filled to the new value: a
        // maximum of 200 becomes 400 and the life is 400 too.
        MinisterDataHelper::getInstance()->setDrumsLifeValue(archive->getMaxDrumsValue());
    } else {
        showMessage("鼓已最顶级");
    }
    updateButton();
}

// A repair sets the drum's life to the current maximum and leaves the level and the maximum alone.
void ExchangeItem::buyDrumRepair() {
    payDiamonds(record_.price);
    MinisterDataHelper::getInstance()->setDrumsLifeValue(GameArchiveManager::getInstance()->getMaxDrumsValue());
    showMessage("鼓已修复");
}
