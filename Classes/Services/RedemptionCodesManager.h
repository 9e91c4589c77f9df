#pragma once
#include <memory>
#include <string>

#include "Services/RedemptionCodesManagerDelegate.h"
#include "s2d/Ref.h"

namespace s2d {
class HttpClient;
class HttpRequest;
class HttpResponse;
}  // namespace s2d

// One reward of a gift-code reply: the kind (1 diamonds, 2 to 6 gift packs) and the amount.
struct RedemptionReward {
    int item = 0;
    int num = 0;
};

// Checks a gift code with the back end over HTTPS and hands the outcome to the one delegate.
// The player is named by the phone's device id, asked of the Java side when the manager is
// made; until it arrives no check is sent. One check counts at a time: a new one supersedes the
// one in flight, and only the first reply to the current check is delivered. Neither the code,
// the id, the address nor the body is ever logged.
class RedemptionCodesManager : public s2d::Ref {
public:
    static constexpr const char* kRequestTag = "CheckCode";
    static constexpr size_t kMaxCodeLength = 64;
    static constexpr size_t kMaxDeviceIdBytes = 128;
    // Status handed to the delegate when nothing could be sent.
    static constexpr int kNotSent = 0;
    // Status handed to the delegate when no back end is set, so there is nowhere to send.
    static constexpr int kNoBackEnd = -1;

    static RedemptionCodesManager* sharedManager();

    // What the Java side reports; an id over 128 bytes, empty, or with a character that is not
    // printable ASCII is ignored. May arrive before the manager exists.
    static void setDeviceId(const std::string& deviceId);
    static bool hasDeviceId();
    // Back to a process that was never told its id. For tests.
    static void forgetDeviceId();
    // At most 64 printable ASCII characters (space included); an empty code is well formed.
    static bool isWellFormedCode(const std::string& code);

    void setDelegate(RedemptionCodesManagerDelegate* delegate) { delegate_ = delegate; }
    RedemptionCodesManagerDelegate* getDelegate() const { return delegate_; }

    // Sends the check, or, when it cannot be sent (no device id, a malformed code, an address
    // the settings refuse), tells the delegate of a failure with status 0; kNoBackEnd when no
    // back end is set.
    void checkCode(const char* code);
    bool isCheckPending() const { return pending_ != nullptr; }
    const std::shared_ptr<s2d::HttpRequest>& getPendingRequest() const { return pending_; }
    void onHttpRequestCompleted(s2d::HttpClient* client, s2d::HttpResponse* response);

private:
    RedemptionCodesManager() = default;
    void askForDeviceId();
    void fail(int status);

    RedemptionCodesManagerDelegate* delegate_ = nullptr;
    std::shared_ptr<s2d::HttpRequest> pending_;  // the current check, until its reply arrives
};
