/*
 * Abstract callbacks for a countdown: one passes the remaining time, one reports the end.
 */
#pragma once

// The war-drum repair countdown.
class drumsLifeProtocol {
public:
    virtual ~drumsLifeProtocol() = default;
    virtual void onDrumsLifeCDUpdate(long long& remaining) = 0;
    virtual void onDrumsLifeCDFinished() = 0;
};
