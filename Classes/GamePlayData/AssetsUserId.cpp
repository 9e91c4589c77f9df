/*
 * Sends a GET request to an accepted address and, once the reply arrives in the callback, picks
 * six text fields out of its JSON object and hands them to the activity as one string. A failed
 * check on the way ends the exchange without calling the activity.
 */
#include "GamePlayData/AssetsUserId.h"

#include <rapidjson/document.h>

#include <memory>

#include "Common/GameSettings.h"
#include "Common/HttpReplyLog.h"
#include "Common/JsonText.h"
#include "phone/JavaBridge.h"
#include "s2d/HttpClient.h"
#include "s2d/Log.h"

namespace {

const char* const kRequestTag = "AssetsUserId::getCurrentUserId";
// The order here is the order of the joined values, and the first entry is the one whose length is
// logged.
const char* const kFields[] = {"id", "name", "avatar", "sex", "area", "nick"};

}  // namespace

AssetsUserId* AssetsUserId::getInstance() {
    static AssetsUserId instance;
    return &instance;
}

void AssetsUserId::getCurrentUserId(const std::string& address) {
    if (!GameSettings::getInstance()->isAllowedUserInfoUrl(address)) {
        s2d::logWarning("AssetsUserId::getCurrentUserId refused an address of %zu bytes", address.size());
        return;
    }
    auto request = std::make_shared<s2d::HttpRequest>();
    request->setUrl(address);
    request->setRequestType(s2d::HttpRequest::Type::GET);
    request->setTag(kRequestTag);
    request->setMaxResponseBytes(GameSettings::kGameReplyMaxBytes);
    // The bare this stays valid while the reply is awaited because the instance is a
    // function-local static.
    request->setResponseCallback(
        [this](s2d::HttpClient* client, s2d::HttpResponse* response) { onHttpRequestCompleted(client, response); });
    s2d::log("AssetsUserId::getCurrentUserId = (%zu bytes)", address.size());
    s2d::HttpClient::getInstance()->send(std::move(request));
}

void AssetsUserId::onHttpRequestCompleted(s2d::HttpClient* client, s2d::HttpResponse* response) {
    if (!logHttpReply(client, response)) return;
    const std::string body = response->getResponseDataString();
    s2d::log("AssetsUserId::onHttpRequestCompleted: %zu bytes", body.size());
    if (body.empty()) return;

    rapidjson::Document document;
    if (!JsonText::parse(document, body) || !document.IsObject()) {
        s2d::logWarning("AssetsUserId: the reply is not a JSON object");
        return;
    }
    std::string joined;
    for (const char* field : kFields) {
        const auto member = document.FindMember(field);
        // A number such as 7 for "id" fails here like a missing field, while an empty text passes
        // and leaves its place blank between the hyphens.
        if (member == document.MemberEnd() || !member->value.IsString()) {
            s2d::logWarning("AssetsUserId: the reply lacks the text \"%s\"", field);
            return;
        }
        // Comparing pointers is enough, since field is copied from the array itself.
        if (field != kFields[0]) joined += "-";
        joined.append(member->value.GetString(), member->value.GetStringLength());
        if (field == kFields[0]) s2d::log("userId: (%u bytes)", member->value.GetStringLength());
    }
    phone::callActivityStringMethod("getUserInfo", joined);
}
