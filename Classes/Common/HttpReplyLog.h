#pragma once

namespace s2d {
class HttpClient;
class HttpResponse;
}  // namespace s2d

// The game's HTTP handlers all log a reply the same way: "<tag> completed", and for a failed
// one "response failed" and the error buffer. True when the reply succeeded.
bool logHttpReply(s2d::HttpClient* client, s2d::HttpResponse* response);
