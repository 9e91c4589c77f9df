/*
 * Checks the popup that pays back a general's weapon in diamonds. Each test stores who owns what
 * and a diamond balance, opens the popup through the scene manager, and presses OK or close by
 * calling the handler with no sender. It then compares the balance, the ownership flag and the
 * number of open popups. The expected refund is read from the same overview data that holds the
 * weapon prices, so the tests don't depend on a fixed price.
 */
#include <gtest/gtest.h>

#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Generals/GeneralsFixture.h"
#include "Generals/RefundLayer.h"
#include "s2d/Label.h"

namespace {

GENERAL_TYPES general(int id) { return static_cast<GENERAL_TYPES>(id); }

class RefundLayerTest : public GeneralsTest {
protected:
    RefundLayer* open(int id, int slot) {
        SceneManager::getInstance()->pushSceneWithDispalyRefundLayer(general(id), slot);
        harness_->advanceFrames(1);
        // Gives null when the popup on top is of another type, which is why the callers check the
        // result before using it.
        return dynamic_cast<RefundLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
    int price(int id, int slot) {
        // at() throws for a slot without a price, so this is called with slots that have one.
        return GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general(id)).weaponPrices.at(
            static_cast<size_t>(slot));
    }
};

TEST_F(RefundLayerTest, OkReturnsTheWholePriceStoresTheSlotUnownedAndCloses) {
    archive_->setGeneralBuy(general(1), 1);
    archive_->setGeneralWeaponHave(general(1), 0, 1);
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(500);
    RefundLayer* popup = open(1, 0);
    ASSERT_NE(popup, nullptr);
    const int paid = price(1, 0);
    EXPECT_EQ(popup->getPriceLabel()->getString(), std::to_string(paid));
    const std::string name = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general(1)).name;
    // rfind with position 0 matches at the start only, so the label must begin with the general's
    // name and 的; what follows is not checked.
    EXPECT_EQ(popup->getWeaponLabel()->getString().rfind(name + "的", 0), 0u);

    popup->toggleOkButton(nullptr);
    // With a price of 80 this would be 580. The same sum is then looked up in the stored values,
    // so a refund that changed only the balance in memory would fail.
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), 500 + paid);
    EXPECT_EQ(stored("kCurrentDiamond"), std::to_string(500 + paid));
    EXPECT_EQ(stored("General_1_EquipHave_0"), "0");
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 0);
}

TEST_F(RefundLayerTest, ASecondOkOrAnUnownedSlotOrTheCloseButtonRefundsNothing) {
    archive_->setGeneralWeaponHave(general(1), 1, 1);
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(500);
    // Two popups for the one weapon (a second OK): the weapon is paid back once.
    RefundLayer* first = open(1, 1);
    RefundLayer* second = open(1, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The popup opened last is on top and goes first. Its OK clears the ownership, so the OK of
    // the one beneath finds nothing to pay back: at a price of 80 the balance ends at 580, not
    // 660.
    second->toggleOkButton(nullptr);
    first->toggleOkButton(nullptr);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), 500 + price(1, 1));

    // OK on a slot that is not owned, close on an owned one, then OK on 3 and -1, which lie
    // outside the slots 0 to 2.
    const struct {
        int slot;
        bool owned;
        bool ok;
    } cases[] = {{2, false, true}, {2, true, false}, {3, true, true}, {-1, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        // Ownership is written for real slots only; for 3 and -1 the owned column has no effect.
        if (c.slot >= 0 && c.slot < 3) archive_->setGeneralWeaponHave(general(1), c.slot, c.owned ? 1 : 0);
        const BigInteger before = AssetsDiamond::getInstance()->getCurrentDiamondNumber();
        RefundLayer* other = open(1, c.slot);
        ASSERT_NE(other, nullptr);
        if (c.ok) {
            other->toggleOkButton(nullptr);
        } else {
            other->toggleCloseButton(nullptr);
        }
        EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), before);
        if (c.slot == 2) {
            // Neither button may alter the flag here: unowned stays 0 after OK, and owned stays 1
            // after close.
            EXPECT_EQ(archive_->isGeneralWeaponHave(general(1), 2), c.owned ? 1 : 0);
        }
        EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 0);
    }
}

}  // namespace
