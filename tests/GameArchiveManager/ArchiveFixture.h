#pragma once
#include <string>

#include <gtest/gtest.h>

#include "Data/DatabaseFixture.h"

class GameArchiveManager;

// A fresh archive beside a small game-data file, and raw access to the archive row behind the
// archive manager's back (to see what was written and to change it without the caches knowing).
class ArchiveTest : public ::testing::Test {
protected:
    // "T_Assets" with the starting figures; more tables may follow in `extraGamePlaySql`.
    static std::string assetsSql();

    void SetUp() override;
    void TearDown() override;

    // Opens the files again and makes a new archive manager, as a new run does.
    void restart();
    // The stored text of a column, "<none>" when it was never written.
    std::string stored(const std::string& key) const;
    void storeRaw(const std::string& key, const std::string& value) const;

    virtual std::string extraGamePlaySql() const { return ""; }

    DatabaseFixture files_;
    GameArchiveManager* archive_ = nullptr;
};
