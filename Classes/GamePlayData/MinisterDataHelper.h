#pragma once
#include <vector>

#include "Data/GameDataRecords.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Node.h"

// The idle economy's rules about ministers, the court and the war drums: what a minister yields
// and costs at a level, the court-level and court-step rows, the runners' bonus, and the drums'
// durability while the game runs (the full save writes it). Tables are loaded once.
class MinisterDataHelper : public s2d::Node {
public:
    static MinisterDataHelper* getInstance();
    static void destroyInstance();

    // Coins per second of one minister: 0 for the ruler (minister 0) and for level 0, otherwise
    // the yield of ladder row level - 1 (a level beyond the ladder reads its last row).
    BigInteger getMinisterYield(int minister, int level) const;
    // Coins to raise a minister from level to level + 1: its summon price at level 0, otherwise
    // the cost of ladder row level - 1.
    BigInteger getMinisterConsume(int minister, int level) const;
    bool isMinisterConsumeLevelFull(int minister) const;
    bool tryUpgradeMinister(int minister) const;

    const std::vector<SodrunOfficeData>& getSodrunOfficeData() const { return officeTitles_; }
    // Row level - 1 taken unsigned: 0, negative values and values past the table read the last row.
    CourtLevelData getCourtLevelData(int level) const;
    bool isCourtLevelFull() const;
    CourtStepData getCourtStepData(int step) const;
    bool isCourtStepFull() const;

    // 0.4 for every runner owned, summed in single precision.
    float getRunnersAddtion() const;

    const std::vector<DrumsDatas>& getSodrunDrumsData() const { return drumRows_; }
    float getDrumsLifeValue() const { return drumsLife_; }
    // Kept within 0 and the drums' maximum.
    void setDrumsLifeValue(float value);

    int getLadderSize(int minister) const;

    static constexpr float kRunnerBonus = 0.4f;

private:
    MinisterDataHelper();
    const MinisterConsumeData* ladderRow(int minister, int level) const;

    std::vector<std::vector<MinisterConsumeData>> ladders_;
    std::vector<SodrunOfficeData> officeTitles_;
    std::vector<CourtLevelData> courtLevels_;
    std::vector<CourtStepData> courtSteps_;
    std::vector<DrumsDatas> drumRows_;
    float drumsLife_ = 0.0f;
};
