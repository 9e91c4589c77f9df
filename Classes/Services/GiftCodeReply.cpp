/*
 * Turns the body of a gift-code reply into a verdict and a list of rewards. A reply starts out
 * Unreadable, and read() returns at the first check that fails, so a later verdict is reached only
 * through the earlier checks. The rewards are first checked one by one, then weighed together
 * against the caps with the help of the pack table. A reply that fails either step leaves with an
 * empty list.
 */
#include "Services/GiftCodeReply.h"

#include "Common/JsonText.h"
#include "s2d/Log.h"

namespace {

constexpr int kZhaoYun = 16;
// Columns follow GiftPack: item, generals, pills, diamonds, bag, weapons, line. Item 2 thus
// recruits general 16, gives 2 pills and 80 diamonds and marks bag 201. findPack hands out
// pointers into this table.
const GiftPack kGiftPacks[] = {
    {2, {kZhaoYun}, 2, 80, 201, false, "获得：新手礼包"},
    {3, {20, 17, 15}, 0, 0, 204, false, "获得：桃园结义礼包"},
    {4, {}, 0, 0, 202, true, "获得：赵云装备礼包"},
    {5, {18, 7}, 0, 100, 0, false, "获得：卧龙凤雏礼包"},
    {6, {9, 8}, 0, 0, 0, false, "获得：女武神礼包"},
};

bool intMember(const rapidjson::Value& object, const char* name, int& out) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsInt()) return false;
    out = member->value.GetInt();
    return true;
}

// The first rewards of "data", or false when one of them is malformed.
bool readRewards(const rapidjson::Value& data, std::vector<RedemptionReward>& rewards) {
    const auto entries = data.GetArray();
    if (entries.Size() > GiftCodeReply::kMaxRewardsPerReply) {
        s2d::logWarning("GiftCodeReply: %zu rewards of a reply beyond the first %zu are dropped",
                 static_cast<size_t>(entries.Size()) - GiftCodeReply::kMaxRewardsPerReply, GiftCodeReply::kMaxRewardsPerReply);
    }
    for (const auto& entry : entries) {
        // Stops before entry 21 is looked at, so a malformed entry past the cap does not spoil the
        // reply.
        if (rewards.size() == GiftCodeReply::kMaxRewardsPerReply) break;
        RedemptionReward reward;
        // Rewards already pushed stay in the list on failure; the caller clears it.
        if (!entry.IsObject() || !intMember(entry, "item", reward.item) || !intMember(entry, "num", reward.num)) return false;
        const bool diamonds = reward.item == GiftCodeReply::kDiamondsItem;
        if (diamonds && (reward.num < 1 || reward.num > GiftCodeReply::kMaxDiamondsPerReward)) return false;
        rewards.push_back(reward);
    }
    return true;
}

// A pack counts once per entry, whatever its num. Two rewards of 100,000 diamonds just pass;
// adding item 2 makes 200,080 and fails. Ten of item 2 give 20 pills and pass, eleven give 22 and
// fail.
bool withinCaps(const std::vector<RedemptionReward>& rewards) {
    long long diamonds = 0;
    long long pills = 0;
    for (const RedemptionReward& reward : rewards) {
        if (reward.item == GiftCodeReply::kDiamondsItem) diamonds += reward.num;
        if (const GiftPack* pack = GiftCodeReply::findPack(reward.item)) {
            diamonds += pack->diamonds;
            pills += pack->awakenPills;
        }
    }
    if (diamonds <= GiftCodeReply::kMaxDiamondsPerReply && pills <= GiftCodeReply::kMaxAwakenPillsPerReply) return true;
    s2d::logWarning("GiftCodeReply: a reply granting %lld diamonds and %lld awakening pills is over the caps; nothing is granted",
             diamonds, pills);
    return false;
}

}  // namespace

const GiftPack* GiftCodeReply::findPack(int item) {
    for (const GiftPack& pack : kGiftPacks) {
        if (pack.item == item) return &pack;
    }
    return nullptr;
}

GiftCodeReply GiftCodeReply::read(const std::string& body) {
    GiftCodeReply reply;
    rapidjson::Document document;
    if (!JsonText::parse(document, body) || !document.IsObject()) {
        s2d::logWarning("GiftCodeReply: the reply is not a JSON object");
        return reply;
    }
    const auto code = document.FindMember("code");
    if (code == document.MemberEnd() || !code->value.IsInt64()) return reply;
    const auto message = document.FindMember("message");
    if (message != document.MemberEnd() && message->value.IsString()) {
        reply.message.assign(message->value.GetString(), message->value.GetStringLength());
    }
    if (code->value.GetInt64() == 0) {
        reply.verdict = Verdict::Declined;
        return reply;
    }
    const auto data = document.FindMember("data");
    // A missing "data" is accepted with no rewards, while a "data" that is no array, null
    // included, leaves the reply Unreadable.
    if (data != document.MemberEnd() && (!data->value.IsArray() || !readRewards(data->value, reply.rewards))) {
        reply.rewards.clear();
        return reply;
    }
    if (!withinCaps(reply.rewards)) {
        reply.rewards.clear();
        reply.verdict = Verdict::OverCaps;
        return reply;
    }
    reply.verdict = Verdict::Accepted;
    return reply;
}
