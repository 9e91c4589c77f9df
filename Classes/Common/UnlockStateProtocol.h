#pragma once

// Told when the conquest opens a new state.
class UnlockStateProtocol {
public:
    virtual ~UnlockStateProtocol() = default;
    virtual void onUnlockStateUpdated(int state) = 0;
};
