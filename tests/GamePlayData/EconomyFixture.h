#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/DatabaseFixture.h"

class GameArchiveManager;

// The economy over a small game data: four ministers (0 the ruler) with ladders of 5 levels,
// 20 court levels, 5 court steps and 6 runners, on a fresh archive per test. The packaged file is
// written once per suite; every test starts from a new archive and new singletons.
//
// Ladder of minister m at level L (row L - 1): cost m * 1000 + L * 10, yield m * 100 + L.
// Court level L: prestige threshold L * 100, kowtow coins L * 5. Summon price of minister m: m * 7.
class EconomyTest : public ::testing::Test {
protected:
    static constexpr int kMinisters = 4;
    static constexpr int kLadderLevels = 5;
    static constexpr int kCourtLevels = 20;
    static constexpr int kCourtSteps = 5;
    static constexpr int kRunners = 6;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Forgets every economy singleton (and the archive and catalogue) without touching the files.
    static void resetSingletons();
    // A new run over the same files.
    void restart();
    // Raw archive text of a key, "<none>" when never written.
    std::string stored(const std::string& key) const;
    // The archive statements the step ran, in order.
    static std::vector<std::string> archiveStatementsOf(const std::function<void()>& step);
    // Whether they are one transaction: BEGIN, the writes, one COMMIT.
    static bool isOneCommit(const std::vector<std::string>& statements);

    static std::string gamePlaySql();

    static std::unique_ptr<DatabaseFixture> files_;
    GameArchiveManager* archive_ = nullptr;
};
