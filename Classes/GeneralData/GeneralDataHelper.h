#pragma once
#include <vector>

#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/BigInteger.h"

// The general rule tables. Stand-in until those rules are built: it holds no tables yet, so its
// lookups answer empty rows and no skill levels.
class GeneralDataHelper {
public:
    static GeneralDataHelper* getInstance();
    static void resetInstance();

    // The first overview row whose id is the general.
    MyGeneralOverviewData& getMyGeneralOverviewData(GENERAL_TYPES general);
    // The experience needed to leave a skill level: row level - 1, the last row past the end.
    BigInteger getMyGeneralSkillUpgData(int level) const;
    // The number of skill levels of the general: the length of its skill ladder.
    int getMyGeneralSkillUpgSize(GENERAL_TYPES general) const;

private:
    GeneralDataHelper() = default;
    std::vector<MyGeneralOverviewData> m_myGeneralOverviewDatas;
    std::vector<GeneralSkillUpgData> m_skillUpgDatas;
    MyGeneralOverviewData m_noGeneral;
};
