/*
 * Turns a granted store item into goods: diamonds, coins, pills, generals, weapons and the archive
 * flags that mark a purchase. A grant enters through onPurchaseStateChanged, is counted, and is
 * then looked up by grant, first among the packs, then among the gifts, and last as one of two
 * single items. The tables hold the amounts, and grantPack and grantGift carry them out. The shop
 * rows and the offer popup read the flags set here, so this listener must run before them.
 */
#include "Store/PropsDistributer.h"

#include <algorithm>
#include <initializer_list>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/LedgerTransaction.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "s2d/NotificationCenter.h"

namespace {

constexpr const char* kRefreshGeneralInfo = "NC_REFRESH_GENERALINFO";

// A diamond pack pays double until its first-time flag (the store row's id) is set.
struct PackGrant {
    PurchaseItem item;
    StoreDiamondType flag;
    // The amount from the second purchase on. The first pays twice this, so pack 102 gives 80
    // diamonds once and 40 each time after.
    int laterDiamonds;
};
constexpr PackGrant kPacks[] = {
    {ePurchaseItem_DiamondPack102, static_cast<StoreDiamondType>(102), 40},
    {ePurchaseItem_DiamondPack103, static_cast<StoreDiamondType>(103), 110},
    {ePurchaseItem_DiamondPack104, static_cast<StoreDiamondType>(104), 200},
    {ePurchaseItem_DiamondPack105, static_cast<StoreDiamondType>(105), 440},
    {ePurchaseItem_DiamondPack106, static_cast<StoreDiamondType>(106), 1200},
};

constexpr GENERAL_TYPES general(int id) { return static_cast<GENERAL_TYPES>(id); }
constexpr GiftBagType bag(int id) { return static_cast<GiftBagType>(id); }
constexpr GiftBagType kNoBag = static_cast<GiftBagType>(0);
constexpr GENERAL_TYPES kEquippedGeneral = general(16);
constexpr int kWeaponSlots = 3;

// The goods of the gift items, granted in the order of the fields.
struct GiftGrant {
    PurchaseItem item;
    // The list does not own its elements. Those of kGifts last as long as the table, but a list
    // built inside a function must not be kept past it.
    std::initializer_list<GENERAL_TYPES> generals;
    bool weaponsOfGeneral16;
    int pills;
    int diamonds;
    int coins;
    GiftBagType bag;
    bool refreshGenerals;
};
// An empty field grants nothing. The super-value gift, for example, adds 10 pills, 500 diamonds
// and 1000000 coins, but marks no bag and so never reads as owned.
const GiftGrant kGifts[] = {
    {ePurchaseItem_NewbieGift, {general(16)}, false, 2, 80, 0, bag(201), true},
    {ePurchaseItem_EquipmentGift, {}, true, 0, 0, 0, bag(202), true},
    {ePurchaseItem_GeneralsGift204, {general(20), general(17), general(15)}, false, 0, 0, 0, bag(204), true},
    {ePurchaseItem_SuperValueGift, {}, false, 10, 500, 1000000, kNoBag, false},
    {ePurchaseItem_GeneralsGift206, {general(9), general(8)}, false, 0, 0, 0, bag(206), true},
    {ePurchaseItem_GeneralsGift203, {general(18), general(7)}, false, 0, 100, 0, bag(203), true},
};

// The diamond ledger is given a new total, not a difference, so the current number is read first:
// 100 held plus 80 granted is written as 180.
void addDiamonds(int amount) {
    AssetsDiamond* diamonds = AssetsDiamond::getInstance();
    diamonds->setCurrentDiamondNumber(diamonds->getCurrentDiamondNumber() + BigInteger(amount));
}

// A general already recruited keeps his mark and never loses levels; a new one is recruited at
// the stage.
void recruitAtStage(GENERAL_TYPES id, int stage) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    if (archive->isGeneralBuy(id) == 0) archive->setGeneralBuy(id, stage);
    // At stage 40 a general of level 12 rises to 40, while one of level 55 stays at 55.
    archive->setGeneralLevel(id, std::max(archive->getGeneralLevel(id), stage));
}

void grantGift(const GiftGrant& gift) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    if (gift.generals.size() > 0) {
        const int stage = archive->getCurrentStageID();
        for (GENERAL_TYPES id : gift.generals) recruitAtStage(id, stage);
    }
    if (gift.weaponsOfGeneral16) {
        // Marks slots 0 to 2 as held, whether or not the general himself has been recruited.
        for (int slot = 0; slot < kWeaponSlots; ++slot) archive->setGeneralWeaponHave(kEquippedGeneral, slot, 1);
    }
    if (gift.pills > 0) AssetsAwakenDan::getInstance()->addTotalAwakenDanNumber(BigInteger(gift.pills));
    if (gift.diamonds > 0) addDiamonds(gift.diamonds);
    if (gift.coins > 0) AssetsCoin::getInstance()->addTotalCoinNumbers(BigInteger(gift.coins));
    if (gift.bag != kNoBag) archive->setBoughtPackage(gift.bag, 1);
    // Posted last, so whoever refreshes on it reads generals and weapons that are already written.
    if (gift.refreshGenerals) s2d::NotificationCenter::getInstance()->postNotification(kRefreshGeneralInfo);
}

void grantPack(const PackGrant& pack) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // The flag is tested before it is set, since it decides the amount: pack 103 pays 220 on the
    // first grant, sets its flag, and pays 110 on later ones.
    if (archive->isBuyDiamond(pack.flag) == 0) {
        addDiamonds(2 * pack.laterDiamonds);
        archive->setIsBuyDiamond(pack.flag, 1);
        return;
    }
    addDiamonds(pack.laterDiamonds);
}

}  // namespace

PropsDistributer* PropsDistributer::getInstance() {
    static PropsDistributer* instance = [] {
        PropsDistributer* distributer = s2d::create<PropsDistributer>();
        // The node is not added to a scene here, so onEnter is called by hand, and the extra
        // retain keeps it alive without a parent.
        distributer->onEnter();
        distributer->retain();
        return distributer;
    }();
    return instance;
}

void PropsDistributer::onPurchaseStateChanged(PurchaseItem item, PurchaseState state) {
    if (state != ePurchaseState_Granted) return;
    AchievementManager::getInstance()->setCurrentConsumeNum(BigInteger(1));
    ActiveEventManager::getInstance()->setCurrentPayMoneyNum(BigInteger(1));
    // The balances go with the flags: a pack's flag is never kept without its diamonds.
    LedgerTransaction transaction;
    grant(item);
    transaction.commit();
}

// An item stands in at most one place, so the first match ends the search. An item found nowhere
// changes neither balances nor flags.
void PropsDistributer::grant(PurchaseItem item) {
    for (const PackGrant& pack : kPacks) {
        if (pack.item == item) return grantPack(pack);
    }
    for (const GiftGrant& gift : kGifts) {
        if (gift.item == item) return grantGift(gift);
    }
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    if (item == ePurchaseItem_Preferential) {
        addDiamonds(kPreferentialDiamonds);
        // PreferentialLayer reads this flag and answers a further tap with a message instead of a
        // purchase.
        archive->setIsPreferential(1);
        AssetsTimer::getInstance()->resetPreferentialCooldown();
    } else if (item == ePurchaseItem_KingStyle) {
        archive->setIsBuyKingStyle(1);
    }
}
