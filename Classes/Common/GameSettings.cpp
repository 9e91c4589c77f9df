/*
 * Collects the deployment settings from built-in defaults and environment variables, and decides
 * which URLs may be used. The constructor reads the environment once, at the first getInstance, so
 * later changes to the variables go unnoticed. The URL checks parse first and refuse what does not
 * parse; plain http passes only for a loopback host with the switch on. Without a configured list,
 * the user-info hosts are derived from the back end's address.
 */
#include "Common/GameSettings.h"

#include <cctype>
#include <cstdlib>

#include "s2d/HttpClient.h"
#include "s2d/HttpUrl.h"

GameSettings* GameSettings::getInstance() {
    // Built on the first call; C++ guarantees a single construction even when several threads
    // arrive together.
    static GameSettings instance;
    return &instance;
}

namespace {

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to the empty text counts as unset, so it cannot blank out a default.
    return value && *value ? value : nullptr;
}

// A positive whole number of milliseconds from the environment, else the fallback.
std::chrono::milliseconds millisecondsFrom(const char* name, std::chrono::milliseconds fallback) {
    const char* text = environment(name);
    if (!text) return fallback;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    // The whole text must be a number: "500" is taken, while "500ms", "0" and "-5" give the
    // fallback.
    return (*end == '\0' && value > 0) ? std::chrono::milliseconds(value) : fallback;
}

// Two lines naming no person and no number.
constexpr const char* kDefaultRightsNotice = "本游戏版权归其开发者所有\n客服请见应用商店中的本游戏页面";

}  // namespace

GameSettings::GameSettings()
    : backendHost_(QUINDAR_DEFAULT_BACKEND_HOST),
      shareAppKey_(QUINDAR_DEFAULT_SHARE_APP_KEY),
      rightsNotice_(kDefaultRightsNotice) {
    if (const char* notice = environment("QUINDAR_RIGHTS_NOTICE")) rightsNotice_ = notice;
    if (const char* host = environment("QUINDAR_BACKEND_HOST")) backendHost_ = host;
    // Read with getenv directly, so a variable set to the empty text also counts: only exactly "1"
    // switches loopback http on, any other value switches it off.
    if (const char* loopback = std::getenv("QUINDAR_ALLOW_LOOPBACK_HTTP")) {
        allowLoopbackHttp_ = std::string(loopback) == "1";
    }
    connectTimeout_ = millisecondsFrom("QUINDAR_HTTP_CONNECT_TIMEOUT_MS", connectTimeout_);
    readTimeout_ = millisecondsFrom("QUINDAR_HTTP_READ_TIMEOUT_MS", readTimeout_);
    if (const char* ca = environment("QUINDAR_CA_FILE")) caFile_ = ca;
    if (const char* key = environment("QUINDAR_SHARE_APP_KEY")) shareAppKey_ = key;
    if (const char* hosts = environment("QUINDAR_USER_INFO_HOSTS")) {
        std::string entry;
        for (const char* c = hosts;; ++c) {
            // The terminator closes an entry just as a comma does, so the last host is stored too.
            // Blanks are dropped and empty entries skipped: "a.example, ,b.example" gives two
            // hosts.
            if (*c == ',' || *c == '\0') {
                if (!entry.empty()) userInfoHosts_.push_back(entry);
                entry.clear();
                if (*c == '\0') break;
            } else if (*c != ' ') {
                entry.push_back(*c);
            }
        }
    }
}

namespace {

bool isNumericHost(const std::string& host) {
    // Digits and dots alone mean an IPv4 address, a colon an IPv6 one. Such hosts have no parent
    // domain to cut down to.
    return host.find_first_not_of("0123456789.") == std::string::npos || host.find(':') != std::string::npos;
}

// "api.quindar.example" gives "quindar.example"; two labels or an address stay as they are.
std::string domainOf(const std::string& host) {
    if (isNumericHost(host)) return host;
    const size_t firstDot = host.find('.');
    if (firstDot == std::string::npos || host.find('.', firstDot + 1) == std::string::npos) return host;
    return host.substr(firstDot + 1);
}

// True for the allowed host itself and for names below it. With "quindar.example" allowed,
// "api.quindar.example" passes, but "notquindar.example" fails because the character before the
// match is not a dot. The length test keeps that index in range, and a numeric address must match
// exactly.
bool hostWithin(const std::string& host, const std::string& allowed) {
    if (host == allowed) return true;
    return !isNumericHost(allowed) && host.size() > allowed.size() + 1 &&
           host.compare(host.size() - allowed.size(), allowed.size(), allowed) == 0 &&
           host[host.size() - allowed.size() - 1] == '.';
}

}  // namespace

std::vector<std::string> GameSettings::getUserInfoHosts() const {
    // A configured list replaces the derived domain and does not add to it.
    if (!userInfoHosts_.empty()) return userInfoHosts_;
    const auto backend = s2d::parseHttpUrl(backendHost_);
    // With no usable back-end address the list is empty, so isAllowedUserInfoUrl then accepts no
    // host by name.
    if (!backend) return {};
    return {domainOf(backend->host)};
}

bool GameSettings::isAllowedUserInfoUrl(const std::string& url) const {
    const auto parsed = s2d::parseHttpUrl(url);
    if (!parsed) return false;
    // Plain http is settled here and never reaches the host list, so listing a host does not open
    // it to http.
    if (parsed->scheme == "http") return allowLoopbackHttp_ && s2d::isLoopbackHost(parsed->host);
    for (const std::string& allowed : getUserInfoHosts()) {
        std::string lowered = allowed;
        // hostWithin compares exact characters, so the configured entry is lowered first. The cast
        // to unsigned char is needed because tolower is undefined for negative values.
        for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (hostWithin(parsed->host, lowered)) return true;
    }
    return false;
}

bool GameSettings::isAllowedBackendUrl(const std::string& url) const {
    const auto parsed = s2d::parseHttpUrl(url);
    if (!parsed) return false;
    // For https the scheme alone decides; the host list applies only to user-info URLs.
    if (parsed->scheme == "https") return true;
    return allowLoopbackHttp_ && s2d::isLoopbackHost(parsed->host);
}

// Copies the values into the client at the time of the call, so it must run before the first
// request that should obey them.
void GameSettings::configureHttpClient(s2d::HttpClient& client) const {
    client.setTimeoutForConnect(connectTimeout_);
    client.setTimeoutForRead(readTimeout_);
    client.setSslCaFile(caFile_);
}
