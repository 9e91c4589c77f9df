#pragma once
#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Node.h"
#include "s2d/Vector.h"

class BaseSoldier;
class FightingStageGrid;

// One lane of one side in a battle: it places the lane's general and soldiers on the grid, takes
// in the units that join during the fight, keeps the living in two lists and takes skill damage
// as a whole. A node only for reference counting; never in the scene.
class Squad : public s2d::Node {
public:
    static Squad* create(SquadType lane, SOLDIER_SIDE side, LevelInfo level);
    using s2d::Node::init;
    bool init(SquadType lane, SOLDIER_SIDE side, LevelInfo level);
    ~Squad() override;

    void prepareBattle(FightingStageGrid* grid);
    // Drum soldiers walking in from the left edge at their slots' heights.
    void addNormalSoldier(SquadType lane, int count);
    void addOurGeneral(SquadType lane, GENERAL_TYPES general);
    // Every qualifying reinforcement general of the level joins at the right edge.
    void addEnemyGeneral(SquadType lane);
    // The pool goes soldier by soldier, each taking what is left; the generals share the rest.
    void attEnemyForOneSquad(BigInteger damage);
    void attEnemyForAllSquad(BigInteger damage);
    bool isAnyAliveSoldier() const { return !soldiers_.empty() || !generals_.empty(); }
    void onSoldierDied(BaseSoldier* unit);
    void clear();

    SquadType getLane() const { return lane_; }
    SOLDIER_SIDE getSide() const { return side_; }
    const s2d::Vector<BaseSoldier*>& getSoldiers() const { return soldiers_; }
    const s2d::Vector<BaseSoldier*>& getGenerals() const { return generals_; }
    std::string getTypeName() const override { return "Squad"; }

private:
    void prepareOwnLane();
    void prepareEnemyLane();
    static void showSkillHurt(BaseSoldier* soldier);

    SquadType lane_ = eSquadType_0;
    SOLDIER_SIDE side_ = eSoldierSide_Player;
    LevelInfo level_;
    s2d::Vector<BaseSoldier*> soldiers_;
    s2d::Vector<BaseSoldier*> generals_;
    // Held while the squad lives, so a call after the fighting screen went reaches no freed grid.
    s2d::RefPtr<FightingStageGrid> grid_;
    bool notPrepared_ = true;
};
