#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Common/GameTypes.h"
#include "GamePlayData/EconomyFixture.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"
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

// The store's screens on a running scene of the game's window, with the audio recorded.
class StoreScreenTest : public StoreTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Closes every popup the test opened.
    void closePopups() const;
    static bool requested(SMDisplayLayerType type);
    // A node's centre in window coordinates.
    static s2d::Vec2 centreOf(const s2d::Node* node);
    // Adds a node to the running scene, so it enters.
    void show(s2d::Node* node) const;

    std::unique_ptr<s2d::testkit::Harness> harness_;
    std::unique_ptr<s2d::testkit::ScopedRecordingAudio> audio_;
    int popupsBefore_ = 0;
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
