#pragma once
#include <string>
#include <vector>

#include "Common/GameTypes.h"
#include "Services/GameCenterHelperProtocol.h"

// The leaderboards a score can be reported to.
enum LeaderboardType : int { eLeaderboard_None = 0 };

// The place of a leaderboard-and-achievements service. This platform has none: every operation
// does nothing and answers that the service is not available.
class GameCenterHelper {
public:
    static GameCenterHelper* getInstance();

    bool checkGameCenterAvailability() { return false; }
    void addGameCenterAvailabilityObserver(GameCenterHelperProtocol*) {}
    void removeGameCenterAvailabilityObserver(GameCenterHelperProtocol*) {}
    void messageAllGameCenterAvailabilityObservers(bool) {}
    void onGameCenterAvailability(bool) {}
    void presentLeaderboards() {}
    void presentAchievements() {}
    void saveAndReportScore(int, LeaderboardType) {}
    void saveAndReportAchievement(AchievementType, float) {}
    float progressForAchievement(AchievementType) { return 0.0f; }
    std::string getAchievementID(AchievementType) { return ""; }

private:
    GameCenterHelper() = default;
    std::vector<GameCenterHelperProtocol*> observers_;  // never filled here
};
