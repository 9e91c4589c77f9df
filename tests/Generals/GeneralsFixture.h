#pragma once
#include <memory>
#include <string>
#include <vector>

#include "GamePlayData/EconomyFixture.h"
#include "s2d/Ref.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

// The generals and army screens on the packaged game data (21 generals, the cities with their
// fragments, the soldier and technology tables), a fresh archive per test and a running scene
// of the design size.
class GeneralsTest : public EconomyTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Adds a node to the running scene and runs a frame, so it has entered.
    void show(s2d::Node* node);
    // The popup numbers asked for since the test began (or the last clear).
    std::vector<int> requested() const;
    void clearRequested() const;

    std::unique_ptr<s2d::testkit::Harness> harness_;
    // Pictures at the sizes of the packaged placeholder atlases.
    std::unique_ptr<s2d::testkit::ScopedPlaceholderFrames> frames_;
};

// Keeps the tag of each post of one notification while it lives.
class TagRecorder : public s2d::Ref {
public:
    explicit TagRecorder(std::string name);
    ~TagRecorder() override;
    const std::vector<int>& tags() const { return tags_; }
    int count() const { return static_cast<int>(tags_.size()); }

private:
    std::string name_;
    std::vector<int> tags_;
};
