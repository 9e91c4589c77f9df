#pragma once

// Told whether the leaderboard service is available. No platform of this build has one.
class GameCenterHelperProtocol {
public:
    virtual void onGameCenterAvailability(bool available) = 0;

protected:
    ~GameCenterHelperProtocol() = default;
};
