#pragma once
#include <string>

namespace s2d {
class HttpClient;
class HttpResponse;
}  // namespace s2d

// The game clock's server-time exchange: the request sent at every cold start and return from
// the background, the clock-tamper check against the server, and the settlement of the time
// away (offline coins for at most four hours, every countdown, the territory war, the harem).
// The clock's own operations forward here; its connected flag is the clock's.
class OfflineSettlement {
public:
    static constexpr long long kToleranceSeconds = 120;
    static constexpr long long kOfflineCapSeconds = 14400;
    static const char* const kRequestTag;
    static const char* const kRequestPathAndQuery;

    // The server-time host (the back end, or the local clock where none is set) with the fixed
    // path and query.
    static std::string requestUrl();
    // Sends the request; an address the settings refuse (plain http outside the loopback test
    // switch) is logged and not sent.
    static void sendRequest();
    static void onHttpRequestCompleted(s2d::HttpClient* client, s2d::HttpResponse* response);

    // The reply's steps once the server time is known (seconds since the epoch).
    static void applyServerTime(long long server);
    // Whether the background step may store the moment: once the first reply has taught the
    // difference, so play time after a failed request is never credited again as time away.
    static bool backgroundMomentIsKept();

private:
    static void settle(long long server);
};
