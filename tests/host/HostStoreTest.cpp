/*
 * Runs one scripted purchase in the store and checks it twice: the dump, taken before the save,
 * must show the store and its goods, and the archive must hold the purchase and the new balance.
 */
#include <gtest/gtest.h>

#include "HostRun.h"

namespace {

// From the main screen (after the loading screen): the store button, the diamonds tab, pack 102's
// buy button.
TEST(HostStoreTest, TheStoreSellsPack102FromTheMainScreen) {
    HostRun host;
    const HostRun::Result result = host.run({"--archive-set", "kTutorialCount=26"},
                                            "wait 6\n"
                                            "tap 333 48\n"
                                            "wait 0.5\n"
                                            "tap 254 614\n"
                                            "wait 0.2\n"
                                            "tap 386 520\n"
                                            "wait 0.2\n"
                                            "dump\n"
                                            "save\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("StoreLayer"), std::string::npos);
    EXPECT_NE(result.output.find("GoldItem"), std::string::npos);
    EXPECT_EQ(host.archiveValue("isBuyDiamond_102"), "1");
    // A new archive starts with 50 diamonds, as the offers test counts them, so the purchase
    // accounts for 80.
    EXPECT_EQ(host.archiveValue("kCurrentDiamond"), "130");
}

}  // namespace
