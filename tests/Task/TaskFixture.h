#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/AchieveProgressProtocol.h"
#include "Common/ActiveProgressProtocol.h"
#include "Data/DatabaseFixture.h"

class GameArchiveManager;
class AchievementManager;
class ActiveEventManager;

// The task managers on the packaged game data and a fresh archive per test, with every
// singleton they reach forgotten before and after. `gamePlaySql()` may replace the packaged
// game data with a small one (the schema is always there).
class TaskTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new run over the same archive: singletons forgotten, files opened, managers loaded.
    void restart();
    // Raw archive text of a key, "<none>" when never written.
    std::string stored(const std::string& key) const;
    // Writes behind the caches' backs; seen after restart().
    void storeRaw(const std::string& key, const std::string& value) const;
    long long archiveAccesses() const;
    // Fails every COMMIT until the test ends, as a failing disk would.
    static void failCommits();

    static void resetSingletons();
    // Empty: the packaged game data.
    virtual std::string gamePlaySql() const { return ""; }
    static std::string schemaSql();

    std::unique_ptr<DatabaseFixture> files_;
    GameArchiveManager* archive_ = nullptr;
    AchievementManager* achievements_ = nullptr;
    ActiveEventManager* daily_ = nullptr;
};

// Records every notice as "achieve N" / "active N".
class TaskRecorder : public AchieveProgressProtocol, public ActiveProgressProtocol {
public:
    void onAchieveSuccess(AchievementType kind) override { log.push_back("achieve " + std::to_string(kind)); }
    void onActiveSuccess(ActiveEventType kind) override { log.push_back("active " + std::to_string(kind)); }
    std::vector<std::string> log;
};
