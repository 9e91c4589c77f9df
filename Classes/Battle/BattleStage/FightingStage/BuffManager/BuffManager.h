#pragma once
#include "Common/GameTypes.h"
#include "s2d/Node.h"

// The battle buffs some generals bring onto the field: invincibility, doubled attack and doubled
// speed for a side, and the one-off strikes (half of one enemy arm, every enemy general). Each
// own buff lasts 10 s from its latest start, on the manager's own actions: it is in no scene, so
// pausing a battle does not stop the count, and the flags outlast a battle. Every own buff and
// every strike shows its general's effect through "NC_BATTLE_GENERAL_SKILL_EFFECTS"; the enemy's
// buffs are silent and never run out.
class BuffManager : public s2d::Node {
public:
    static BuffManager* getInstance();
    static void destroyInstance();

    void enterInvincibleState(SOLDIER_SIDE side);
    void exitInvincibleState(SOLDIER_SIDE side);
    // Only sides 1 and 2 are valid: any other fails the hard check and answers false.
    bool isInvincibleState(SOLDIER_SIDE side) const;

    void enterAtkUp(SOLDIER_SIDE side);
    void exitAtkUp(SOLDIER_SIDE side);
    // 1.0 for a side other than 1 or 2.
    float getAtkUpMultiValue(SOLDIER_SIDE side) const;

    // Only the player's side speeds up.
    void enterSpeedUp(SOLDIER_SIDE side);
    void exitSpeedUp(SOLDIER_SIDE side);
    bool isInSpeedUp(SOLDIER_SIDE side) const;

    void killHalfOfArcher();
    void killHalfOfCavalry();
    void killHalfOfInfantry();
    void killAllGenerals();

    std::string getTypeName() const override { return "BuffManager"; }

    // Tags of the own side's timers.
    static constexpr int kInvincibleActionTag = 100001;
    static constexpr int kAtkUpActionTag = 100003;
    static constexpr int kSpeedUpActionTag = 100006;
    static constexpr float kBuffSeconds = 10.0f;
    static constexpr float kAtkUpMultiplier = 2.0f;

    // The general whose effect each buff and strike shows.
    static constexpr int kInvincibleEffect = 20;
    static constexpr int kAtkUpEffect = 17;
    static constexpr int kSpeedUpEffect = 15;
    static constexpr int kHalfOfArcherEffect = 13;
    static constexpr int kHalfOfCavalryEffect = 14;
    static constexpr int kHalfOfInfantryEffect = 16;
    static constexpr int kAllGeneralsEffect = 18;

private:
    BuffManager();
    // A 10 s wait, then the exit of the player's side; a running timer of the tag starts anew.
    void restartTimer(int tag, void (BuffManager::*exit)(SOLDIER_SIDE));

    bool ourInvincible_ = false;
    bool enemyInvincible_ = false;
    float ourAtkMultiplier_ = 1.0f;
    float enemyAtkMultiplier_ = 1.0f;
    bool ourSpeedUp_ = false;
};
