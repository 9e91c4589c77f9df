#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "Services/RedemptionCodesManager.h"

// What a gift pack (items 2 to 6) grants: the generals it recruits, its awakening pills and
// diamonds, the gift bag it marks bought (0 none), whether it holds Zhao Yun's three weapons,
// and its line of the result text.
struct GiftPack {
    int item;
    std::vector<int> generals;
    int awakenPills;
    int diamonds;
    int bag;
    bool zhaoYunWeapons;
    const char* line;
};

// A reply of the gift-code service, read whole: an object with an integer "code"; when it is
// not 0, "data" if present is an array of objects with integer "item" and "num", diamonds
// (item 1) between 1 and 100,000 a reward. Only the first 20 rewards are read (the rest are
// dropped and logged); rewards that together grant more than 200,000 diamonds or 20 awakening
// pills put the reply over the caps, and nothing of it is granted.
struct GiftCodeReply {
    enum class Verdict { Unreadable, Declined, OverCaps, Accepted };
    static constexpr int kDiamondsItem = 1;
    static constexpr int kMaxDiamondsPerReward = 100000;
    static constexpr size_t kMaxRewardsPerReply = 20;
    static constexpr long long kMaxDiamondsPerReply = 200000;
    static constexpr long long kMaxAwakenPillsPerReply = 20;

    static GiftCodeReply read(const std::string& body);
    // Null for diamonds and for an item no pack is.
    static const GiftPack* findPack(int item);

    Verdict verdict = Verdict::Unreadable;
    std::string message;  // the service's words on a declined code
    std::vector<RedemptionReward> rewards;  // when accepted
};
