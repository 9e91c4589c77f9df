#pragma once
#include <vector>

#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"

// The in-memory catalogue of the game data. Stand-in until the catalogue is built: it holds no
// tables yet, only the values of the running game and the military command read at load; its
// lookups answer empty records and its rules work on what the archive holds.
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

    int getMinisterDataCount() const { return 0; }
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
    int m_buyBinQuanValue = 0;
    bool m_isFirstPlay = true;
    std::vector<int> m_skillUpgGenerals;
};
