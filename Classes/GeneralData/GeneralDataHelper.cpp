#include "GeneralData/GeneralDataHelper.h"

#include <algorithm>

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

MyGeneralOverviewData& GeneralDataHelper::getMyGeneralOverviewData(GENERAL_TYPES general) {
    for (MyGeneralOverviewData& row : m_myGeneralOverviewDatas) {
        if (row.generalId == general) return row;
    }
    return m_noGeneral;
}

BigInteger GeneralDataHelper::getMyGeneralSkillUpgData(int level) const {
    if (m_skillUpgDatas.empty()) return BigInteger(0);
    // The row index taken as unsigned: level 0 and levels past the table give the last row.
    const size_t row = static_cast<size_t>(static_cast<unsigned int>(level - 1));
    return m_skillUpgDatas[std::min(row, m_skillUpgDatas.size() - 1)].cost;
}

int GeneralDataHelper::getMyGeneralSkillUpgSize(GENERAL_TYPES general) const {
    if (general < 0 || static_cast<size_t>(general) >= m_myGeneralOverviewDatas.size()) return 0;
    return static_cast<int>(m_myGeneralOverviewDatas[static_cast<size_t>(general)].skillLadder.size());
}
