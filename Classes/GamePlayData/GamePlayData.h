#pragma once
#include <vector>

#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"

// The in-memory catalogue of the game data. Stand-in until the catalogue is built: it holds the
// minister and runner rows, the values of the running game and the military command read at
// load; its other lookups answer empty records and its rules work on what the archive holds.
class GamePlayData {
public:
    static GamePlayData* getInstance();
    static void resetInstance();
    virtual ~GamePlayData() = default;

    void loadDataFromGamePlay();

    virtual bool getIsFirstPlay() const { return m_isFirstPlay; }
    virtual void setIsFirstPlay(bool first) { m_isFirstPlay = first; }
    virtual std::vector<int> getSkillUpgGeneral() const { return m_skillUpgGenerals; }
    virtual void setSkillUpgGeneral(std::vector<int> generals) { m_skillUpgGenerals = std::move(generals); }

    // Ministers and runners: positions are ids. An id outside the table is a failed hard check
    // answered by a default row.
    MinisterData getMinisterData(int id) const;
    int getMinisterDataCount() const { return static_cast<int>(m_ministerDatas.size()); }
    RunnersData getRunnersData(int id) const;
    int getRunnersDataCount() const { return static_cast<int>(m_runnersDatas.size()); }

    int getCurrentBuyBinQuanValue() const { return m_buyBinQuanValue; }
    void setCurrentBuyBinQuanValue(int value) { m_buyBinQuanValue = value; }

    StateInfo& getStateInfo(int id);
    CityInfo& getCityInfo(int id);
    std::vector<TeamInfo>& getAllTeamInfo() { return m_teamInfos; }
    TeamInfo& getInitTeamInfo(TeamType team);
    std::vector<int> getInitHistoryPlayerTeamInfo(TeamType team);
    long long TeamNextFightTime(TeamType team) const;
    int getDefDataSize(DefType) const { return 0; }
    float getDefenceFailProbability(int) const { return 0.0f; }
    HaremData getHaremData(HaremType) const { return {}; }
    int getHaremTypeInCity(int) const { return eHaremType_None; }

private:
    GamePlayData() = default;

    std::vector<StateInfo> m_stateInfos;
    std::vector<CityInfo> m_cityInfos;
    std::vector<TeamInfo> m_teamInfos;
    StateInfo m_noState;
    CityInfo m_noCity;
    TeamInfo m_noTeam;
    std::vector<MinisterData> m_ministerDatas;
    std::vector<RunnersData> m_runnersDatas;
    int m_buyBinQuanValue = 0;
    bool m_isFirstPlay = true;
    std::vector<int> m_skillUpgGenerals;
};
