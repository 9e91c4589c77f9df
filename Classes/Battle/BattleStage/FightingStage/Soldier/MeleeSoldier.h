#pragma once
#include "Battle/BattleStage/FightingStage/Soldier/BaseSoldier.h"

// What cavalry and infantry share: they charge to their target or, when two melee units have
// chosen each other, to one meeting point of the field, and strike while their figures touch.
// The two arms differ only in their first frame, arm record and strike interval.
class MeleeSoldier : public BaseSoldier {
public:
    void attack(BaseSoldier* target) override { BaseSoldier::attack(target); }
    void startMoving() override;
    void stopMoving() override;
    void onSoldierDied(BaseSoldier* dead) override;
    void doAttacking(float dt) override;

    void moveUpdate(float dt);
    // A new point also makes the unit walk on to it.
    void setAppointFightingPosition(const s2d::Vec2& point);
    const s2d::Vec2& getAppointFightingPosition() const { return m_appointFightingPosition; }
    float getAttackInterval() const { return m_attackInterval; }

protected:
    bool initMelee(SOLDIER_PLACEMENT* placement, const char* firstFrame, int arm);
    // The walking speed of the arm, taken once per run from its first unit that walks.
    virtual float& movingSpeed() const = 0;

    float m_attackInterval = 1.0f;
    s2d::Vec2 m_appointFightingPosition;
};
