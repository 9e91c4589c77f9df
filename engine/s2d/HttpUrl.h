#pragma once
#include <optional>
#include <string>

namespace s2d {

// The parts of an absolute http or https address, as libcurl itself reads them, so that a check
// on the host sees the host the transfer will really reach.
struct HttpUrl {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // lower case; IPv6 without brackets
    int port = 0;        // the scheme's default when none is given
    std::string pathAndQuery;
};

// Nothing for an address that is not absolute http(s), has user information or no host.
std::optional<HttpUrl> parseHttpUrl(const std::string& url);

// 127.0.0.0/8 in dotted form, "localhost" or "::1".
bool isLoopbackHost(const std::string& host);

// Percent-encodes all but RFC 3986's unreserved characters, for one query value.
std::string percentEncode(const std::string& text);

}  // namespace s2d
