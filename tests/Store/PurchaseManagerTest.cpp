/*
 * Checks how the purchase manager keeps its listeners and tells them about a purchase. The
 * distributer that hands out the goods is itself a listener and is told before those added later,
 * so they see balances that already include the goods. Notices arrive before the purchase call
 * returns, which is why each test can check them on the next line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GamePlayData/AssetsDiamond.h"
#include "Store/PropsDistributer.h"
#include "Store/PurchaseManager.h"
#include "Store/StoreFixture.h"

namespace {

// Remembers every notice with the diamond balance it saw.
class GrantRecorder : public PurchaseProtocol {
public:
    // The manager holds bare pointers, so the recorder takes itself off the list before its memory
    // goes.
    ~GrantRecorder() { PurchaseManager::getInstance()->removePurchaseDelegate(this); }
    void onPurchaseStateChanged(PurchaseItem item, PurchaseState state) override {
        seen.push_back({item, state, AssetsDiamond::getInstance()->getCurrentDiamondNumber()});
    }
    struct Notice {
        PurchaseItem item;
        PurchaseState state;
        BigInteger diamonds;
    };
    std::vector<Notice> seen;
};

using PurchaseManagerTest = StoreTest;

TEST_F(PurchaseManagerTest, TheDistributerIsTheFirstListenerSoAListenerSeesTheGoods) {
    GrantRecorder recorder;
    PurchaseManager::getInstance()->addPurchaseDelegate(&recorder);
    ASSERT_FALSE(PurchaseManager::getInstance()->hasPurchaseDelegate(nullptr));
    EXPECT_TRUE(PurchaseManager::getInstance()->hasPurchaseDelegate(PropsDistributer::getInstance()));
    PurchaseManager::getInstance()->doPurchase(ePurchaseItem_DiamondPack102);
    ASSERT_EQ(recorder.seen.size(), 1u);
    EXPECT_EQ(recorder.seen[0].item, ePurchaseItem_DiamondPack102);
    EXPECT_EQ(recorder.seen[0].state, ePurchaseState_Granted);
    // The balance of 50 plus the doubled first pack of 80 was already in place when the notice
    // arrived.
    EXPECT_EQ(recorder.seen[0].diamonds, 130);
}

TEST_F(PurchaseManagerTest, AListenerAddedTwiceIsToldOnceAndARemovedOneNotAtAll) {
    auto first = std::make_unique<GrantRecorder>();
    GrantRecorder second;
    PurchaseManager* manager = PurchaseManager::getInstance();
    manager->addPurchaseDelegate(first.get());
    manager->addPurchaseDelegate(&second);
    // A repeated add leaves one entry, and null is ignored by both add and remove.
    manager->addPurchaseDelegate(first.get());
    manager->addPurchaseDelegate(nullptr);
    manager->removePurchaseDelegate(nullptr);
    manager->doPurchase(ePurchaseItem_AllCards);
    EXPECT_EQ(first->seen.size(), 1u);
    EXPECT_EQ(second.seen.size(), 1u);

    first.reset();  // leaves in its destructor
    manager->doPurchase(ePurchaseItem_AllCards);
    EXPECT_EQ(second.seen.size(), 2u);
    manager->removePurchaseDelegate(&second);
    // Removing a listener that is no longer registered does nothing, and the distributer keeps its
    // place.
    manager->removePurchaseDelegate(&second);
    manager->doPurchase(ePurchaseItem_AllCards);
    EXPECT_EQ(second.seen.size(), 2u);
    EXPECT_TRUE(manager->hasPurchaseDelegate(PropsDistributer::getInstance()));
}

// A listener that removes another during the broadcast: the removed one is not told.
class RemovingListener : public PurchaseProtocol {
public:
    void onPurchaseStateChanged(PurchaseItem, PurchaseState) override {
        PurchaseManager::getInstance()->removePurchaseDelegate(victim);
        PurchaseManager::getInstance()->removePurchaseDelegate(this);
    }
    PurchaseProtocol* victim = nullptr;
};

TEST_F(PurchaseManagerTest, AListenerRemovedDuringABroadcastIsNotToldLater) {
    RemovingListener remover;
    GrantRecorder victim;
    remover.victim = &victim;
    // The order of adding matters: the remover has to be told first, while the victim is still
    // waiting for the same notice.
    PurchaseManager::getInstance()->addPurchaseDelegate(&remover);
    PurchaseManager::getInstance()->addPurchaseDelegate(&victim);
    PurchaseManager::getInstance()->doPurchase(ePurchaseItem_AllCards);
    EXPECT_TRUE(victim.seen.empty());
}

}  // namespace
