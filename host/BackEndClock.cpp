/*
 * Answers the server-time request inside the process from the wall clock, and registers that
 * answer with the HTTP client and the game settings unless a back end is already set.
 */
#include "BackEndClock.h"

#include <string>

#include "Common/GameSettings.h"
#include "GamePlayData/OfflineSettlement.h"
#include "s2d/WallClock.h"

namespace BackEndClock {

namespace {
constexpr long kNotFound = 404;
}

s2d::HttpClient::LocalReply answer(const s2d::HttpRequest& request) {
    // The whole address must match, query included.
    if (request.getUrl() != std::string(kOrigin) + OfflineSettlement::kRequestPathAndQuery) return {kNotFound, ""};
    return {200, "{\"server_time\":" + std::to_string(s2d::wallClock().nowSeconds()) + "}"};
}

void installUnlessBackEndSet() {
    GameSettings* settings = GameSettings::getInstance();
    if (settings->hasBackendHost()) return;
    s2d::HttpClient::getInstance()->setLocalServer(kOrigin, &answer);
    settings->setLocalClockHost(kOrigin);
}

}  // namespace BackEndClock
