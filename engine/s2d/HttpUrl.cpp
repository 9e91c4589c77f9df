/*
 * Splits an address with libcurl's own URL parser, tells whether a host is loopback, and encodes
 * text for a query. parseHttpUrl hands back the host lowered and without brackets, which is the
 * form isLoopbackHost compares against, so an address is parsed first and its host tested after.
 * No state is kept between calls.
 */
#include "s2d/HttpUrl.h"

#include <curl/curl.h>

#include <algorithm>
#include <arpa/inet.h>

namespace s2d {
namespace {

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// One URL part, or nothing when it is absent.
std::optional<std::string> part(CURLU* url, CURLUPart which, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK || !text) return std::nullopt;
    // libcurl allocates the text, so it is copied out and then given back with curl_free.
    std::string out(text);
    curl_free(text);
    return out;
}

}  // namespace

std::optional<HttpUrl> parseHttpUrl(const std::string& url) {
    CURLU* handle = curl_url();
    if (!handle) return std::nullopt;
    std::optional<HttpUrl> out;
    // With no flags a missing scheme is not guessed, so "example.com/a" fails here and yields
    // nothing.
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        const auto scheme = part(handle, CURLUPART_SCHEME);
        const auto host = part(handle, CURLUPART_HOST);
        const bool hasUser = part(handle, CURLUPART_USER) || part(handle, CURLUPART_PASSWORD);
        if (scheme && host && !host->empty() && !hasUser) {
            HttpUrl parsed;
            parsed.scheme = lowered(*scheme);
            parsed.host = lowered(*host);
            if (parsed.host.size() > 2 && parsed.host.front() == '[' && parsed.host.back() == ']') {
                parsed.host = parsed.host.substr(1, parsed.host.size() - 2);
            }
            // The flag fills in the scheme's own port, so https without one gives 443.
            if (const auto port = part(handle, CURLUPART_PORT, CURLU_DEFAULT_PORT)) parsed.port = std::stoi(*port);
            parsed.pathAndQuery = part(handle, CURLUPART_PATH).value_or("/");
            if (const auto query = part(handle, CURLUPART_QUERY)) parsed.pathAndQuery += "?" + *query;
            if (parsed.scheme == "http" || parsed.scheme == "https") out = parsed;
        }
    }
    curl_url_cleanup(handle);
    return out;
}

bool isLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
    return (ntohl(address.s_addr) >> 24) == 127;
}

std::string percentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Taken as unsigned so that c >> 4 stays within 0 to 15 for bytes above 0x7F: 0xC3 becomes
    // "%C3".
    for (const unsigned char c : text) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (alnum || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

}  // namespace s2d
