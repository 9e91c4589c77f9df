#pragma once
#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "s2d/Node.h"

class FightingStageGrid;

// The on-screen node of one battle. Least form until the fighting screen is built: it holds the
// battle's grid as the full screen places it, opens the line-up on its first entry, takes the
// enemy counts the battle host forwards without showing them, and posts "NC_FIGHT_OVER" when it
// is destroyed.
class FightingStage : public s2d::Node {
public:
    static FightingStage* create(s2d::Size size, int levelId, FightingType type, bool normal, int extra);
    using s2d::Node::init;
    bool init(s2d::Size size, int levelId, FightingType type, bool normal, int extra);
    ~FightingStage() override;
    void onEnter() override;

    void onAliveEnemySoldierTotalNum(int) {}
    FightingStageGrid* getGrid() const { return m_grid; }
    int getLevelId() const { return m_levelId; }
    std::string getTypeName() const override { return "FightingStage"; }

private:
    bool m_firstEnterPending = false;
    FightingType m_type = eFightingType_Normal;
    int m_extra = 0;
    FightingStageGrid* m_grid = nullptr;
    LevelInfo m_levelInfo;
    int m_levelId = 0;
    bool m_normal = true;
};
