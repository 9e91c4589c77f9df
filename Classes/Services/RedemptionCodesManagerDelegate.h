#pragma once

// The gift-code screen's side of a check: a failed transfer with its HTTP status, or the body
// of a completed one.
class RedemptionCodesManagerDelegate {
public:
    virtual ~RedemptionCodesManagerDelegate() = default;
    virtual void onRedemptionCodeCheckFailed(int status) = 0;
    virtual void onRedemptionCodeCheckResult(const char* body) = 0;
};
