#include "GamePlayData/GamePlayData.h"

#include <algorithm>

#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "s2d/Assert.h"

namespace {
GamePlayData* s_catalogue = nullptr;
}  // namespace

GamePlayData* GamePlayData::getInstance() {
    if (s_catalogue == nullptr) s_catalogue = new GamePlayData();
    return s_catalogue;
}

void GamePlayData::resetInstance() {
    delete s_catalogue;
    s_catalogue = nullptr;
}

void GamePlayData::loadDataFromGamePlay() {
    GameDatabase* database = GameDatabase::getInstance();
    m_ministerDatas = database->getMinisterDatas();
    m_runnersDatas = database->getRunnersDatas();
    m_isFirstPlay = true;
    m_buyBinQuanValue = GameArchiveManager::getInstance()->getCurrentBuyBinQuanValue();
}

StateInfo& GamePlayData::getStateInfo(int id) {
    for (StateInfo& state : m_stateInfos) {
        if (state.stateId == id) return state;
    }
    return m_noState;
}

CityInfo& GamePlayData::getCityInfo(int id) {
    for (CityInfo& city : m_cityInfos) {
        if (city.cityId == id) return city;
    }
    return m_noCity;
}

TeamInfo& GamePlayData::getInitTeamInfo(TeamType team) {
    for (TeamInfo& info : m_teamInfos) {
        if (info.teamId == team) return info;
    }
    return m_noTeam;
}

std::vector<int> GamePlayData::getInitHistoryPlayerTeamInfo(TeamType team) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    std::vector<int> cities;
    if (team == eTeamType_Player) {
        const int frontier = archive->getCurrentUnlockedCityID(archive->getCurrentUnlockedStateID());
        for (int city = 1; city < frontier; ++city) cities.push_back(city);
    } else {
        const std::vector<int> held = archive->getTeamOccupiedCities(eTeamType_Player);
        for (int city : getInitTeamInfo(team).initialCityIds) {
            if (std::find(held.begin(), held.end(), city) == held.end()) cities.push_back(city);
        }
    }
    if (!cities.empty()) archive->setTeamOccupiedCities(team, cities);
    return cities;
}

// 1200 seconds less a minute for every city the force holds.
long long GamePlayData::TeamNextFightTime(TeamType team) const {
    const long long cities = static_cast<long long>(GameArchiveManager::getInstance()->getTeamOccupiedCities(team).size());
    return 1200 - 60 * cities;
}

MinisterData GamePlayData::getMinisterData(int id) const {
    if (!S2D_ASSERT(id >= 0 && static_cast<size_t>(id) < m_ministerDatas.size())) return MinisterData{};
    return m_ministerDatas[static_cast<size_t>(id)];
}

RunnersData GamePlayData::getRunnersData(int id) const {
    if (!S2D_ASSERT(id >= 0 && static_cast<size_t>(id) < m_runnersDatas.size())) return RunnersData{};
    return m_runnersDatas[static_cast<size_t>(id)];
}
