/*
 * Asks a server for the time, checks the local clock against it and pays out the time the game was
 * away. sendRequest hands the request to the HTTP client; the reply comes back through
 * onHttpRequestCompleted, which lets only a usable server_time through to applyServerTime, and
 * that runs settle inside one archive transaction. The archive holds what links one start to the
 * next: the last background moment, the server-minus-local difference and the cheating flag. The
 * order in settle matters, because the clock check has to pass before coins are banked.
 */
#include "GamePlayData/OfflineSettlement.h"

#include <rapidjson/document.h>

#include <cinttypes>
#include <cstdlib>
#include <limits>
#include <memory>

#include "Common/DateHelper.h"
#include "Common/GameSettings.h"
#include "Common/HttpReplyLog.h"
#include "Common/JsonText.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/BigInteger.h"
#include "MainScreen/HaremManager.h"
#include "Map/ForcesWarManager.h"
#include "s2d/HttpClient.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/WallClock.h"

const char* const OfflineSettlement::kRequestTag = "AssetsTimer::getCurrentNetworkTime";
const char* const OfflineSettlement::kRequestPathAndQuery = "/?cmd=login.login&game_id=1";

namespace {

const char* const kTimeBackstage = "NC_TIME_BACKSTAGE";

// Stored epoch-second texts; anything unreadable counts as 0 (never stored).
long long storedSeconds(const std::string& text) {
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // strtoll leaves end at the start when it finds no digits, which tells unreadable text from a
    // number. Text after the digits is ignored, so "120x" reads as 120.
    return end != text.c_str() ? value : 0;
}

std::string secondsText(long long value) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld", value);
    return text;
}

long long nowSeconds() { return storedSeconds(DateHelper::GetTimeNow()); }

bool sameLocalDay(long long a, long long b) {
    const std::tm x = s2d::wallClock().localTime(a);
    const std::tm y = s2d::wallClock().localTime(b);
    // The year is compared too, because tm_yday alone would match the same day number of two
    // different years.
    return x.tm_year == y.tm_year && x.tm_yday == y.tm_yday;
}

}  // namespace

std::string OfflineSettlement::requestUrl() {
    std::string host = GameSettings::getInstance()->getServerTimeHost();
    while (!host.empty() && host.back() == '/') host.pop_back();
    // The path brings its own leading slash, which is why the host's trailing ones are dropped
    // first.
    return host + kRequestPathAndQuery;
}

void OfflineSettlement::sendRequest() {
    // The launch said once that there is none.
    if (GameSettings::getInstance()->getServerTimeHost().empty()) return;
    const std::string url = requestUrl();
    if (!GameSettings::getInstance()->isAllowedBackendUrl(url)) {
        s2d::logWarning("AssetsTimer: the back-end address is not https; no server-time request");
        return;
    }
    auto request = std::make_shared<s2d::HttpRequest>();
    request->setUrl(url);
    request->setRequestType(s2d::HttpRequest::Type::GET);
    request->setTag(kRequestTag);
    request->setMaxResponseBytes(GameSettings::kGameReplyMaxBytes);
    request->setResponseCallback(&OfflineSettlement::onHttpRequestCompleted);
    s2d::HttpClient::getInstance()->send(std::move(request));
}

void OfflineSettlement::onHttpRequestCompleted(s2d::HttpClient* client, s2d::HttpResponse* response) {
    if (!response) return;
    if (!logHttpReply(client, response)) {
        // A failed reply clears the connected flag; the early returns further down leave it as it
        // was.
        AssetsTimer::getInstance()->setIsConnected(false);
        return;
    }
    const std::string body = response->getResponseDataString();
    // The body is outside input: its size is logged, never the text.
    s2d::log("AssetsTimer::onHttpRequestCompleted: %zu bytes", body.size());
    if (body.empty()) return;

    rapidjson::Document document;
    if (!JsonText::parse(document, body)) {
        s2d::logWarning("解析网络时间失败: %s", "HasParseError");
        return;
    }
    // The reply is outside input: only an object with an unsigned 32-bit "server_time" counts.
    const rapidjson::Value* member = document.IsObject() && document.HasMember("server_time")
                                         ? &document["server_time"]
                                         : nullptr;
    // IsUint refuses negative numbers, fractions, quoted numbers and values above 4294967295, so
    // GetUint is reached only with a matching type.
    if (!member || !member->IsUint()) {
        s2d::logWarning("AssetsTimer: the reply has no usable server_time");
        return;
    }
    const unsigned server = member->GetUint();
    s2d::log("server_time: %u", server);
    // Set before the settlement, so the flag says that a usable time arrived, whatever settle
    // decides about the clock.
    AssetsTimer::getInstance()->setIsConnected(true);
    applyServerTime(server);
}

// One commit: offline coins banked without the new background moment would be banked again at
// the next start.
void OfflineSettlement::applyServerTime(long long server) {
    ArchiveTransaction scope;
    settle(server);
    if (!scope.commit()) s2d::log("OfflineSettlement: the settlement was not stored; the next start settles again");
}

void OfflineSettlement::settle(long long server) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    AssetsTimer* timer = AssetsTimer::getInstance();
    const long long now = nowSeconds();
    const long long last = storedSeconds(archive->getLastAppEnterBackgroundTime());

    // First contact only learns the difference.
    if (last <= 0) {
        // The difference is positive when the server is ahead: server 1005 and local 1000 store 5.
        archive->setNetworkAndLocalDifftime(secondsText(server - now));
        return;
    }
    // A clock moved back gives no time away: nothing runs over it, nothing is lengthened.
    const long long away = now - last;
    const bool cheating = archive->getIsCheating();
    // These two get the full absence and run before the clock check, unlike the countdowns at the
    // end, which get the capped time.
    if (away > 0) {
        // A new day's offer is not ended by the night away.
        if (sameLocalDay(last, now)) timer->updatePreferentialTimes(away);
        ForcesWarManager::getInstance()->updateForcesWarCooldownTimes(away);
    }

    // The stored difference predicts local time from server time. With a difference of 5, server
    // 2005 predicts 2000: a local clock at 2000 deviates by 0, one at 5600 by 3600. While the
    // cheating flag is set the difference counts as 0, so the local clock must agree with the
    // server itself to clear it.
    const long long diff = cheating ? 0 : storedSeconds(archive->getNetworkAndLocalDifftime());
    const long long deviation = std::llabs(now - (server - diff));
    // A deviation of 119 passes and 120 does not. The return leaves the stored difference alone,
    // so a moved clock does not become the new reference.
    if (deviation >= kToleranceSeconds) {
        archive->setIsCheating(true);
        return;
    }
    // Renewed at each accepted reply, so slow drift is measured from the last one and does not
    // build up over many starts.
    archive->setNetworkAndLocalDifftime(secondsText(server - now));
    // The reply that clears the flag banks no coins; it only restores the reference.
    if (cheating) {
        archive->setIsCheating(false);
        return;
    }
    if (away <= 0) return;

    // 20000 seconds away count as 14400, while 3600 stay 3600.
    const long long offline = std::min(away, kOfflineCapSeconds);
    const BigInteger coins = AssetsCoin::getOnHookCoinCount(offline, AssetsCoin::getInstance()->getCoinYieldSpeed());
    archive->setOnHookCoinTotal(archive->getOnHookCoinTotal() + coins);
    // Moves the start of the next absence to now, so the seconds just paid are not counted again.
    archive->setLastAppEnterBackgroundTime(DateHelper::GetTimeNow());
    s2d::NotificationCenter::getInstance()->postNotification(kTimeBackstage);
    s2d::log("后台时间：%lld %s", offline, bigIntegerToString(coins).c_str());

    // The countdowns get the capped time as well: after ten hours away each is told of four.
    timer->updateMinisterWuHuangWanSuiCooldownTimes(offline);
    timer->updateMinisterYuZhiWeiLaiCooldownTimes(offline);
    timer->updateMinisterZhongQinZhuWoCooldownTimes(offline);
    timer->updateReduceEnemyDefCooldownTimes(offline);
    timer->updateAddMyDefCooldownTimes(offline);
    timer->updateReduceEnemyAtkCooldownTimes(offline);
    timer->updateAddMyAtkCooldownTimes(offline);
    timer->updateDrumsRepairTimes(offline);
    HaremManager::getInstance()->onUpdateBackgroundTimes(offline);
}

bool OfflineSettlement::backgroundMomentIsKept() {
    // With neither a connection nor an earlier moment the answer is no, so settle still treats the
    // next reply as first contact.
    return AssetsTimer::getInstance()->getIsConnected() ||
           storedSeconds(GameArchiveManager::getInstance()->getLastAppEnterBackgroundTime()) > 0;
}
