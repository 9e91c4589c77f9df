#pragma once
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace s2d {
class HttpClient;
}

// Deployment settings: built-in defaults, overridden by the environment, then by the host's
// options. Nothing here is game rules; those come from the game data.
class GameSettings {
public:
    static GameSettings* getInstance();

    // Scheme and host of the back end ("QUINDAR_BACKEND_HOST"); empty when none is set, and then
    // no request goes to a back end.
    const std::string& getBackendHost() const { return backendHost_; }
    bool hasBackendHost() const { return !backendHost_.empty(); }
    void setBackendHost(const std::string& host) { backendHost_ = host; }

    // Where the server-time question goes: the back end, or, where none is set, the origin of
    // a clock answering for it in this process (the desktop host's, from this machine's clock;
    // empty elsewhere, and then the question is not asked).
    const std::string& getServerTimeHost() const { return hasBackendHost() ? backendHost_ : localClockHost_; }
    bool hasLocalClockHost() const { return !localClockHost_.empty(); }
    void setLocalClockHost(const std::string& origin) { localClockHost_ = origin; }

    // Plain HTTP is accepted only for loopback addresses and only when this is on
    // ("QUINDAR_ALLOW_LOOPBACK_HTTP" = "1"); tests switch it on.
    bool allowsLoopbackHttp() const { return allowLoopbackHttp_; }
    void setAllowsLoopbackHttp(bool allow) { allowLoopbackHttp_ = allow; }

    // Whether a back-end address may be requested under the rules above: https to any host, or
    // http to a loopback host while the switch is on. The host is the one the transfer reaches.
    bool isAllowedBackendUrl(const std::string& url) const;

    // Hosts from which the user information handed over by the Java side may be fetched: each
    // entry allows itself and its subdomains, over https ("QUINDAR_USER_INFO_HOSTS", comma
    // separated). By default the back-end host's domain.
    std::vector<std::string> getUserInfoHosts() const;
    void setUserInfoHosts(std::vector<std::string> hosts) { userInfoHosts_ = std::move(hosts); }
    // https to an allowed host, or http to a loopback host while the loopback switch is on.
    bool isAllowedUserInfoUrl(const std::string& url) const;

    // HTTP client limits ("QUINDAR_HTTP_CONNECT_TIMEOUT_MS", "QUINDAR_HTTP_READ_TIMEOUT_MS") and
    // the certificate authorities to trust instead of the system's ("QUINDAR_CA_FILE").
    std::chrono::milliseconds getHttpConnectTimeout() const { return connectTimeout_; }
    void setHttpConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
    std::chrono::milliseconds getHttpReadTimeout() const { return readTimeout_; }
    void setHttpReadTimeout(std::chrono::milliseconds timeout) { readTimeout_ = timeout; }
    const std::string& getCaFile() const { return caFile_; }
    void setCaFile(const std::string& path) { caFile_ = path; }
    // The largest reply the game's own requests take (the client's default is 1 MiB).
    static constexpr size_t kGameReplyMaxBytes = 64 * 1024;
    // Hands the limits and the authorities to the engine's client; run at launch.
    void configureHttpClient(s2d::HttpClient& client) const;

    // The share kit's application key, a build setting ("QUINDAR_SHARE_APP_KEY"); empty when
    // the build has none.
    const std::string& getShareAppKey() const { return shareAppKey_; }
    void setShareAppKey(const std::string& key) { shareAppKey_ = key; }

    // The rights notice of the help popup on the EGame channel, two lines
    // ("QUINDAR_RIGHTS_NOTICE"); the default names no person and no number.
    const std::string& getRightsNotice() const { return rightsNotice_; }
    void setRightsNotice(const std::string& notice) { rightsNotice_ = notice; }

private:
    GameSettings();
    std::string backendHost_;
    std::string localClockHost_;
    bool allowLoopbackHttp_ = false;
    std::chrono::milliseconds connectTimeout_{std::chrono::seconds(10)};
    std::chrono::milliseconds readTimeout_{std::chrono::seconds(20)};
    std::string caFile_;
    std::string shareAppKey_;
    std::vector<std::string> userInfoHosts_;  // empty: the back-end host's domain
    std::string rightsNotice_;
};
