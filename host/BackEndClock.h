#pragma once
#include "s2d/HttpClient.h"

// Where no back end is set, this machine answers the game's server-time question itself, as
// the host's Java side answers the device-id question: the game still sends its request through
// the engine's HTTP client, and the reply carries the wall clock's epoch second. Nothing else of
// a back end is stood in for (gift codes still find no server).
namespace BackEndClock {

// Never a reachable host: a request can only be answered in this process.
constexpr const char* kOrigin = "https://clock.quindar-host.invalid";

// Answers for kOrigin and names it the game's server-time host, unless a back end is set.
void installUnlessBackEndSet();
// {"server_time":N} to the server-time request's path and query, 404 to anything else.
s2d::HttpClient::LocalReply answer(const s2d::HttpRequest& request);

}  // namespace BackEndClock
