#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "Common/GameDefUpgProtocol.h"
#include "Common/OccupyACityProtocol.h"
#include "Common/UnlockStateProtocol.h"
#include "GameArchiveManager/ArchiveFixture.h"

// A small map beside the archive: 13 states over 16 cities of six levels each (state 1 holds
// cities 1-3, state 2 cities 4-5, states 3 to 13 one city each, 6 to 16). Force 2 starts with
// cities 1-6, force 4 with 7-8, force 3 with 9-16. City 2 grants 30 pills and 4 fragments of
// general 5 and holds harem lady 0; city 3 grants 2 fragments of general 6 and no pills; city 4
// grants 5 pills. General 5 has three skill levels, costing 100 and 120 to leave 1 and 2.
// Defence rows: level 1 all strengths 0, level 2 strong with a weak wall, level 3 all below.
class MapTest : public ArchiveTest {
protected:
    std::string extraGamePlaySql() const override;
    void SetUp() override;
    void TearDown() override;
    // Reloads the catalogue and the general tables from the game data.
    void loadCatalogue();
};

// Records every broadcast with the level index of the city as it was while being told.
class OccupyRecorder : public OccupyACityProtocol {
public:
    struct Call {
        int state;
        int city;
        bool taken;
        int indexSeen;
    };
    void onOccupyACityUpdated(int state, int city, bool takenByPlayer) override;
    std::vector<Call> calls;
};

class UnlockRecorder : public UnlockStateProtocol {
public:
    void onUnlockStateUpdated(int state) override { states.push_back(state); }
    std::vector<int> states;
};

class DefenceRecorder : public GameDefUpgProtocol {
public:
    void onGameDefUpg(int city, int rate) override { calls.emplace_back(city, rate); }
    std::vector<std::pair<int, int>> calls;
};
