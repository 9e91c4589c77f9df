// The gift-code reply reader over any body; what it accepts keeps to the caps.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Services/GiftCodeReply.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const GiftCodeReply reply = GiftCodeReply::read(fuzz::textOf(data, size));
    if (reply.verdict != GiftCodeReply::Verdict::Accepted) {
        // A reply that is not accepted must carry no rewards, so a caller cannot grant part of a
        // refused one.
        if (!reply.rewards.empty()) std::abort();
        return 0;
    }
    if (reply.rewards.size() > GiftCodeReply::kMaxRewardsPerReply) std::abort();
    long long diamonds = 0;
    long long pills = 0;
    for (const RedemptionReward& reward : reply.rewards) {
        // Diamonds arrive directly or inside a pack, and both count towards one cap: a direct
        // reward of 5 and a pack holding 10 make 15. Checking the sums catches replies whose
        // rewards each fit but together exceed it.
        if (reward.item == GiftCodeReply::kDiamondsItem) diamonds += reward.num;
        if (const GiftPack* pack = GiftCodeReply::findPack(reward.item)) {
            diamonds += pack->diamonds;
            pills += pack->awakenPills;
        }
    }
    if (diamonds > GiftCodeReply::kMaxDiamondsPerReply || pills > GiftCodeReply::kMaxAwakenPillsPerReply) std::abort();
    return 0;
}
