/*
 * Opens the video offer through SceneManager and presses each of its two buttons in turn. Either
 * one closes the layer and counts a single tap, and neither pays diamonds or coins; only the watch
 * button leaves a video type requested in AdsManager.
 */
#include <gtest/gtest.h>

#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "Services/AdsManager.h"
#include "Store/OfferPopupFixture.h"
#include "Store/WatchTvLayer.h"

namespace {

class WatchTvLayerTest : public OfferPopupTest {
protected:
    // The requested type lives in a singleton, so it's cleared here, before the base fixture is
    // taken down.
    void TearDown() override {
        AdsManager::getInstance()->showAdVideo(eAdVideoType_None);
        OfferPopupTest::TearDown();
    }
};

TEST_F(WatchTvLayerTest, WatchAsksForTheLuckyVideoAndCloses_CloseOnlyCloses_NeitherGrants) {
    for (bool watch : {true, false}) {
        SCOPED_TRACE(watch);
        // The watch pass runs first and leaves its type set; without this the close pass would
        // find it and fail.
        AdsManager::getInstance()->showAdVideo(eAdVideoType_None);
        const BigInteger diamonds = AssetsDiamond::getInstance()->getCurrentDiamondNumber();
        const BigInteger coins = AssetsCoin::getInstance()->getCurrentCoinNumber();
        const int tapsBefore = taps();
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_VideoOffer);
        auto* layer = top<WatchTvLayer>();
        ASSERT_NE(layer, nullptr);
        if (watch) {
            layer->toggleSureButton(nullptr);
        } else {
            layer->toggleBackButton(nullptr);
        }
        EXPECT_EQ(AdsManager::getInstance()->getCurrentVideoType(), watch ? eAdVideoType_LuckyEncounter : eAdVideoType_None);
        EXPECT_EQ(openCount(), 0);
        EXPECT_EQ(harness.findFirst<WatchTvLayer>(), nullptr);
        EXPECT_EQ(taps() - tapsBefore, 1);
        EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), diamonds);
        EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), coins);
    }
}

}  // namespace
