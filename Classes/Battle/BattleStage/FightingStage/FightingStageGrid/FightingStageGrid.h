#pragma once
#include <array>
#include <vector>

#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "s2d/Node.h"

class BaseSoldier;
struct SOLDIER_PLACEMENT;

// The battlefield every unit stands on: 12 columns by 9 rows laid over the content, the fixed
// places of each side's generals and soldiers per lane, the meeting bands handed to the unit
// registry and the scale of every unit. It starts the battle when the line-up is confirmed and
// stages the entrance of a general called by the war drums.
class FightingStageGrid : public s2d::Node {
public:
    static FightingStageGrid* create(s2d::Size size, LevelInfo level, FightingType kind, int extra);
    using s2d::Node::init;
    bool init(s2d::Size size, LevelInfo level, FightingType kind, int extra);
    ~FightingStageGrid() override;

    // The top edge and horizontal centre of the cell (column, row), in the grid's space.
    s2d::Vec2 convertGridPositionToNodePosition(const s2d::Vec2& gridPosition) const;
    const std::vector<s2d::Vec2>& getMySoldierPositions(SquadType lane) const;
    const std::vector<s2d::Vec2>& getEnemySoldierPositions(SquadType lane) const;
    const s2d::Vec2& getMyGeneralPosition(SquadType lane) const;
    const s2d::Vec2& getEnemyGeneralPosition(SquadType lane) const;

    // A plain soldier of either side; null for an arm other than 1, 2, 3.
    BaseSoldier* addNewSoldier(SOLDIER_TYPES arm, SquadType lane, s2d::Vec2 position, SOLDIER_SIDE side);
    BaseSoldier* addMyNewGeneral(int general, SOLDIER_TYPES arm, SquadType lane, s2d::Vec2 position);
    BaseSoldier* addEnemyNewGeneral(int general, SOLDIER_TYPES arm, SquadType lane, s2d::Vec2 position, bool reinforcement);

    void onStartFight(s2d::Ref* sender);
    void addGeneral(s2d::Ref* sender);
    // The called general's show and skill, when it reaches the middle of the field.
    void playDrumsGeneralEntrance(GENERAL_TYPES general);

    float getUnitScale() const { return m_unitScale; }
    float getCellWidth() const { return m_cellWidth; }
    float getCellHeight() const { return m_cellHeight; }
    const LevelInfo& getLevelInfo() const { return m_levelInfo; }
    std::string getTypeName() const override { return "FightingStageGrid"; }

    static constexpr int kColumns = 12;
    static constexpr int kRows = 9;
    static constexpr int kSlotsPerLane = 12;
    static constexpr int kDrumsGeneralZOrder = 2000;

private:
    void initGrid();
    void initFreeSpaces();
    void initPlaces();
    BaseSoldier* addUnit(SOLDIER_PLACEMENT& placement, s2d::Vec2 position);
    // The generals the drums may call: those not bought, else the last three.
    static std::vector<int> drumsCandidates();

    LevelInfo m_levelInfo;
    FightingType m_kind = eFightingType_Normal;
    int m_extra = 0;
    float m_cellWidth = 0.0f;
    float m_cellHeight = 0.0f;
    float m_unitScale = 1.0f;
    s2d::Size m_gridSize;
    // Own lanes 0 to 2, then the enemy's.
    std::array<std::vector<s2d::Vec2>, 6> m_soldierPositions;
    std::array<s2d::Vec2, 6> m_generalPositions;
    // Fixed for this grid at its first conversion.
    bool m_offsetsSet = false;
    s2d::Vec2 m_conversionOffset;
};
