#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/AssetsBattlePrepareAttackProtocol.h"
#include "Common/AssetsBattleResultProtocol.h"
#include "Common/SceneManager.h"
#include "Data/GameDataRecords.h"
#include "Generals/GeneralsFixture.h"
#include "testkit/Visuals.h"

// Records the battle hub's level announcements and results while it lives.
class BattleHubRecorder : public AssetsBattlePrepareAttackProtocol, public AssetsBattleResultProtocol {
public:
    BattleHubRecorder();
    ~BattleHubRecorder() override;
    void onLevelPrepareAttack(int level, bool normal) override { prepared.emplace_back(level, normal); }
    void onBattleResult(bool won) override { results.push_back(won); }
    std::vector<std::pair<int, bool>> prepared;
    std::vector<bool> results;
};

// The battle-flow screens on the packaged game data (92 cities of six levels, three elite levels
// each, 21 generals, the story file), a fresh archive per test, recorded audio and a running
// 512 x 768 scene; the hub's announcements and results are recorded.
class BattleFlowTest : public GeneralsTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    template <class T>
    T* top() const {
        return dynamic_cast<T*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
    static CityInfo city(int id);
    void tapOn(const s2d::Node* node);
    int taps();
    // Makes the level the battle's current one, as the preparation dialog does.
    static void makeCurrent(const LevelInfo& level);
    static void setLanes(int lane0, int lane1, int lane2);
    // The frame a sprite shows, or a picture item's normal picture.
    static std::string frameOf(const s2d::Node* node);
    // Opens the preparation dialog for the city through the dispatcher and runs a frame.
    class BattlePrepareLayer* openDialog(int cityId);

    std::unique_ptr<s2d::testkit::ScopedRecordingAudio> audio_;
    std::unique_ptr<BattleHubRecorder> hub_;
};
