/*
 * Callbacks for the offer's countdown and its end; the remaining time arrives by non-const
 * reference, so listeners share the caller's variable.
 */
#pragma once

// The limited-time offer countdown.
class LimitedTimePreferentialProtocol {
public:
    virtual ~LimitedTimePreferentialProtocol() = default;
    virtual void onLimitedTimePreferentialCooldownUpdate(long long& remaining) = 0;
    virtual void onLimitedTimePreferentialCooldowndownFinished() = 0;
};
