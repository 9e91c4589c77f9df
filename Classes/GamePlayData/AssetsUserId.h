#pragma once
#include <string>

namespace s2d {
class HttpClient;
class HttpResponse;
}  // namespace s2d

// Fetches the logged-in user's information from the address the Java side hands over and passes
// the six fields back to the activity, joined with "-". The address, the reply and the id can
// identify the player: only sizes and statuses are logged.
class AssetsUserId {
public:
    static AssetsUserId* getInstance();

    // Sends the request, unless the address is not https on an allowed host (see GameSettings).
    void getCurrentUserId(const std::string& address);
    void onHttpRequestCompleted(s2d::HttpClient* client, s2d::HttpResponse* response);

private:
    AssetsUserId() = default;
};
