/*
 * Logs how a request ended and tells the caller whether it succeeded; a null reply returns false
 * with nothing logged.
 */
#include "Common/HttpReplyLog.h"

#include <string>

#include "s2d/HttpClient.h"
#include "s2d/HttpResponse.h"
#include "s2d/Log.h"

bool logHttpReply(s2d::HttpClient* client, s2d::HttpResponse* response) {
    if (!response) return false;
    const std::string& tag = response->getHttpRequest()->getTag();
    if (!tag.empty()) s2d::log("%s completed", tag.c_str());
    if (response->isSucceed()) return true;
    s2d::logWarning("response failed");
    // The reply's own error buffer is used only when no client was passed.
    s2d::logWarning("error buffer: %s", client ? client->getErrorBuffer().c_str() : response->getErrorBuffer().c_str());
    return false;
}
