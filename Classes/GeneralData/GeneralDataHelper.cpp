#include "GeneralData/GeneralDataHelper.h"

#include <algorithm>

#include "Data/GameDatabase.h"
#include "s2d/Assert.h"

namespace {
GeneralDataHelper* s_helper = nullptr;
}  // namespace

GeneralDataHelper* GeneralDataHelper::getInstance() {
    if (s_helper == nullptr) s_helper = new GeneralDataHelper();
    return s_helper;
}

void GeneralDataHelper::resetInstance() {
    delete s_helper;
    s_helper = nullptr;
}

GeneralDataHelper::GeneralDataHelper()
    : m_myGeneralOverviews(GameDatabase::getInstance()->getMyGeneralOverviewDatas()),
      m_skillUpgDatas(GameDatabase::getInstance()->getGeneralSkillUpgData()) {}

MyGeneralOverviewData GeneralDataHelper::getMyGeneralOverviewData(GENERAL_TYPES general) const {
    for (const MyGeneralOverviewData& row : m_myGeneralOverviews) {
        if (row.generalId == general) return row;
    }
    S2D_ASSERT(false);
    return {};
}

BigInteger GeneralDataHelper::getMyGeneralSkillUpgData(int level) const {
    if (m_skillUpgDatas.empty()) return BigInteger(0);
    // The row index taken as unsigned: level 0 and levels past the table give the last row.
    const size_t row = static_cast<size_t>(static_cast<unsigned int>(level - 1));
    return m_skillUpgDatas[std::min(row, m_skillUpgDatas.size() - 1)].cost;
}

int GeneralDataHelper::getMyGeneralSkillUpgSize(GENERAL_TYPES general) const {
    if (!S2D_ASSERT(general >= 0 && static_cast<size_t>(general) < m_myGeneralOverviews.size())) return 0;
    return static_cast<int>(m_myGeneralOverviews[static_cast<size_t>(general)].skillLadder.size());
}
