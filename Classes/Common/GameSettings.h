#pragma once
#include <string>

// Deployment settings: built-in defaults, overridden by the environment, then by the host's
// options. Nothing here is game rules; those come from the game data.
class GameSettings {
public:
    static GameSettings* getInstance();

    // Scheme and host of the back end, HTTPS by default ("QUINDAR_BACKEND_HOST").
    const std::string& getBackendHost() const { return backendHost_; }
    void setBackendHost(const std::string& host) { backendHost_ = host; }

    // Plain HTTP is accepted only for loopback addresses and only when this is on
    // ("QUINDAR_ALLOW_LOOPBACK_HTTP" = "1"); tests switch it on.
    bool allowsLoopbackHttp() const { return allowLoopbackHttp_; }
    void setAllowsLoopbackHttp(bool allow) { allowLoopbackHttp_ = allow; }

    // Whether a back-end address may be requested under the rules above.
    bool isAllowedBackendUrl(const std::string& url) const;

private:
    GameSettings();
    std::string backendHost_;
    bool allowLoopbackHttp_ = false;
};
