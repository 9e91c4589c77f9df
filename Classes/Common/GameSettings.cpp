#include "Common/GameSettings.h"

#include <cstdlib>

GameSettings* GameSettings::getInstance() {
    static GameSettings instance;
    return &instance;
}

GameSettings::GameSettings() : backendHost_(QUINDAR_DEFAULT_BACKEND_HOST) {
    if (const char* host = std::getenv("QUINDAR_BACKEND_HOST"); host && *host) backendHost_ = host;
    if (const char* loopback = std::getenv("QUINDAR_ALLOW_LOOPBACK_HTTP")) {
        allowLoopbackHttp_ = std::string(loopback) == "1";
    }
}

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

bool GameSettings::isAllowedBackendUrl(const std::string& url) const {
    if (startsWith(url, "https://")) return true;
    if (!allowLoopbackHttp_) return false;
    return startsWith(url, "http://127.") || startsWith(url, "http://localhost:") ||
           startsWith(url, "http://localhost/") || url == "http://localhost" || startsWith(url, "http://[::1]");
}
