#include "Common/GameSettings.h"

#include <cstdlib>

#include "s2d/HttpClient.h"
#include "s2d/HttpUrl.h"

GameSettings* GameSettings::getInstance() {
    static GameSettings instance;
    return &instance;
}

namespace {

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// A positive whole number of milliseconds from the environment, else the fallback.
std::chrono::milliseconds millisecondsFrom(const char* name, std::chrono::milliseconds fallback) {
    const char* text = environment(name);
    if (!text) return fallback;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    return (*end == '\0' && value > 0) ? std::chrono::milliseconds(value) : fallback;
}

}  // namespace

GameSettings::GameSettings() : backendHost_(QUINDAR_DEFAULT_BACKEND_HOST), shareAppKey_(QUINDAR_DEFAULT_SHARE_APP_KEY) {
    if (const char* host = environment("QUINDAR_BACKEND_HOST")) backendHost_ = host;
    if (const char* loopback = std::getenv("QUINDAR_ALLOW_LOOPBACK_HTTP")) {
        allowLoopbackHttp_ = std::string(loopback) == "1";
    }
    connectTimeout_ = millisecondsFrom("QUINDAR_HTTP_CONNECT_TIMEOUT_MS", connectTimeout_);
    readTimeout_ = millisecondsFrom("QUINDAR_HTTP_READ_TIMEOUT_MS", readTimeout_);
    if (const char* ca = environment("QUINDAR_CA_FILE")) caFile_ = ca;
    if (const char* key = environment("QUINDAR_SHARE_APP_KEY")) shareAppKey_ = key;
}

bool GameSettings::isAllowedBackendUrl(const std::string& url) const {
    const auto parsed = s2d::parseHttpUrl(url);
    if (!parsed) return false;
    if (parsed->scheme == "https") return true;
    return allowLoopbackHttp_ && s2d::isLoopbackHost(parsed->host);
}

void GameSettings::configureHttpClient(s2d::HttpClient& client) const {
    client.setTimeoutForConnect(connectTimeout_);
    client.setTimeoutForRead(readTimeout_);
    client.setSslCaFile(caFile_);
}
