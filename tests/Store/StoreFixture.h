#pragma once
#include <memory>
#include <string>
#include <vector>

#include "GamePlayData/EconomyFixture.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Ref.h"

// The economy's small game data with the store table and the card rows of the packaged data, on
// a fresh archive per test.
class StoreTest : public EconomyTest {
protected:
    static void SetUpTestSuite();
    static std::string storeSql();

    // Writes an archive key behind the caches' back and starts a new run that reads it.
    void storeAndRestart(const std::vector<std::pair<std::string, std::string>>& keys);
};

// Counts the posts of one notification while it lives.
class NotificationCounter : public s2d::Ref {
public:
    explicit NotificationCounter(std::string name);
    ~NotificationCounter() override;
    int count() const { return count_; }

private:
    std::string name_;
    int count_ = 0;
};
