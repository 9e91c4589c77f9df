/*
 * Sends a gift code to the back end and passes the outcome to the delegate. The device id lives in
 * a locked slot outside the manager, and checkCode takes a copy of it, refuses what cannot be
 * sent, then keeps the request in pending_. onHttpRequestCompleted delivers a reply only if it
 * belongs to that request, and clears pending_ before the delegate hears of it.
 */
#include "Services/RedemptionCodesManager.h"

#include <algorithm>
#include <mutex>

#include "Common/GameSettings.h"
#include "Common/HttpReplyLog.h"
#include "phone/JavaBridge.h"
#include "s2d/HttpClient.h"
#include "s2d/HttpUrl.h"
#include "s2d/Log.h"

namespace {

constexpr const char* kCheckQuery = "/?act=gitbag.exchange&game_id=1002&login_id=";
constexpr const char* kCodeMember = "&code=";

bool isPrintableAscii(const std::string& text) {
    // Bytes of non-ASCII UTF-8 text fail whether char is signed (below 0x20) or unsigned (above
    // 0x7e). Empty text passes, which is why setDeviceId tests for it separately.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

// The id arrives from the Java side, possibly before the manager exists.
struct DeviceIdSlot {
    std::mutex mutex;
    std::string id;
};

DeviceIdSlot& deviceIdSlot() {
    // Built on first use, so an id can be stored before the manager is made.
    static DeviceIdSlot slot;
    return slot;
}

// Returns a copy made under the lock, so callers never hold a reference to text that setDeviceId
// may change.
std::string deviceId() {
    std::lock_guard<std::mutex> lock(deviceIdSlot().mutex);
    return deviceIdSlot().id;
}

}  // namespace

RedemptionCodesManager* RedemptionCodesManager::sharedManager() {
    static RedemptionCodesManager* instance = [] {
        // The creator's reference keeps it for the whole run.
        auto* manager = new RedemptionCodesManager();
        manager->askForDeviceId();
        return manager;
    }();
    return instance;
}

void RedemptionCodesManager::setDeviceId(const std::string& id) {
    // A refused id leaves the one stored earlier in place.
    if (id.empty() || id.size() > kMaxDeviceIdBytes || !isPrintableAscii(id)) {
        s2d::logWarning("RedemptionCodesManager: a device id of %zu bytes was refused", id.size());
        return;
    }
    std::lock_guard<std::mutex> lock(deviceIdSlot().mutex);
    deviceIdSlot().id = id;
}

bool RedemptionCodesManager::hasDeviceId() { return !deviceId().empty(); }

void RedemptionCodesManager::forgetDeviceId() {
    std::lock_guard<std::mutex> lock(deviceIdSlot().mutex);
    deviceIdSlot().id.clear();
}

bool RedemptionCodesManager::isWellFormedCode(const std::string& code) {
    return code.size() <= kMaxCodeLength && isPrintableAscii(code);
}

void RedemptionCodesManager::askForDeviceId() {
    // deviceId() has let go of the lock by the time the Java side is called, so an answer that
    // calls setDeviceId at once does not deadlock.
    if (hasDeviceId()) return;
    phone::callActivityVoidMethod("checkAndroidDeviceID");
}

void RedemptionCodesManager::fail(int status) {
    if (delegate_) delegate_->onRedemptionCodeCheckFailed(status);
}

void RedemptionCodesManager::checkCode(const char* code) {
    const std::string text = code ? code : "";
    const std::string id = deviceId();
    // The order of the checks picks the status: with neither an id nor a back end the delegate
    // gets 0, not -1. Asking again here gives a later retry an id to work with.
    if (id.empty()) {
        s2d::log("RedemptionCodesManager: no device id yet; the check is not sent");
        askForDeviceId();
        fail(kNotSent);
        return;
    }
    if (!isWellFormedCode(text)) {
        s2d::log("RedemptionCodesManager: a malformed code of %zu bytes is not sent", text.size());
        fail(kNotSent);
        return;
    }
    if (!GameSettings::getInstance()->hasBackendHost()) {
        s2d::log("RedemptionCodesManager: no back end is set; the check is not sent");
        fail(kNoBackEnd);
        return;
    }
    // Both values are percent-encoded because printable ASCII includes the query's own signs: a
    // code "A&B" travels as "A%26B" and does not end the member early.
    const std::string url = GameSettings::getInstance()->getBackendHost() + kCheckQuery + s2d::percentEncode(id) +
                            kCodeMember + s2d::percentEncode(text);
    if (!GameSettings::getInstance()->isAllowedBackendUrl(url)) {
        s2d::logWarning("RedemptionCodesManager: the back-end address is refused; the check is not sent");
        fail(kNotSent);
        return;
    }
    auto request = std::make_shared<s2d::HttpRequest>();
    request->setUrl(url);
    request->setRequestType(s2d::HttpRequest::Type::GET);
    request->setTag(kRequestTag);
    request->setMaxResponseBytes(GameSettings::kGameReplyMaxBytes);
    request->setResponseCallback(
        [this](s2d::HttpClient* client, s2d::HttpResponse* response) { onHttpRequestCompleted(client, response); });
    // Replacing the pointer is what supersedes an earlier check. The refusals above return before
    // this line, so they leave a check in flight current.
    pending_ = request;
    s2d::log("RedemptionCodesManager: check sent (code of %zu bytes)", text.size());
    s2d::HttpClient::getInstance()->send(std::move(request));
}

void RedemptionCodesManager::onHttpRequestCompleted(s2d::HttpClient* client, s2d::HttpResponse* response) {
    if (!response) return;
    const bool succeeded = logHttpReply(client, response);
    const int status = static_cast<int>(response->getResponseCode());
    const size_t size = response->getResponseData().size();
    s2d::log("HTTP Status Code: %d, tag = %s, %zu bytes", status, response->getHttpRequest()->getTag().c_str(), size);
    // A reply to a check that was superseded, or one delivered again, goes no further.
    if (!pending_ || response->getHttpRequest() != pending_.get()) {
        s2d::log("RedemptionCodesManager: a reply to no current check is dropped");
        return;
    }
    // Cleared before the delegate is called, so a new check started from its callback is not wiped
    // out, and a second delivery of this reply is dropped.
    pending_.reset();
    if (!delegate_) {
        s2d::log("RedemptionCodesManager: no screen waits for the reply; it is dropped");
        return;
    }
    // The body is not judged here: a code the service declines in a successful reply goes to
    // onRedemptionCodeCheckResult, not to fail.
    if (!succeeded) {
        fail(status);
        return;
    }
    delegate_->onRedemptionCodeCheckResult(response->getResponseDataString().c_str());
}
