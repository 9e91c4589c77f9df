#pragma once
#include <string>
#include <vector>

#include "Battle/BattleStage/FightingStage/SoldierBattleAnimationBundle.h"
#include "Battle/BattleStage/FightingStage/SoldierPlacement.h"
#include "Common/BaseSoldierProtocol.h"
#include "Common/GameTypes.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Sprite.h"

namespace s2d {
class ActionManager;
class Scheduler;
}  // namespace s2d

// One fighter on the battlefield, a plain soldier or a general of one arm, side and lane. It runs
// on a clock of its own (doubled under the speed-up buff): it searches a target through the unit
// registry, walks or charges to it, strikes on its arm's interval, takes damage by the battle's
// damage rule and dies. Only the arm classes are placed on the field.
class BaseSoldier : public s2d::Sprite, public BaseSoldierProtocol {
public:
    // The key of every unit's attack timer, so that it can be cancelled by name.
    static const std::string m_doAttackingScheduleKey;
    // The tag of the action that plays the current state's animation.
    static constexpr int kStateAnimationTag = 12011;

    BaseSoldier();
    ~BaseSoldier() override;

    virtual void setAttackTarget(BaseSoldier* target);
    virtual BaseSoldier* getAttackTarget() const { return m_attackTarget; }
    virtual void setAttackTargetNull();
    virtual void setState(SoldierState state);
    virtual void attack(BaseSoldier* target);
    // The damage rule: the attacker's attack through buffs, defence, critical hits and restraint.
    virtual void beAttacked(BaseSoldier* attacker);
    virtual void beAttackedByAtk(BigInteger damage);
    virtual void died();
    virtual BigInteger getATK() const { return m_ATK; }
    virtual BigInteger getDef() const { return m_DEF; }
    virtual bool hasAttackTarget() const { return m_attackTarget != nullptr; }
    virtual bool getIsAttackingEnemy() const { return m_isAttackingEnemy; }
    virtual void prepareDataBeforeFighting() {}
    virtual void startMoving();
    virtual void stopMoving();
    void onSoldierDied(BaseSoldier* dead) override;
    virtual void doAttacking(float) {}
    virtual void stopAttacking();
    virtual void clearAttackMeEnemys();
    virtual void goingToDied();

    void setPosition(float x, float y) override;
    void setPosition(const s2d::Vec2& position) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void setInitialPosition(const s2d::Vec2& position) { m_initialPosition = position; }
    const s2d::Vec2& getInitialPosition() const { return m_initialPosition; }
    void moveBack2InitialPosition();
    void addHP(const BigInteger& amount);
    void addTargetMeEnemy(BaseSoldierProtocol* enemy);
    void removeTargetMeEnemy(BaseSoldierProtocol* enemy);

    BigInteger getHP() const { return m_HP; }
    BigInteger getInitialHP() const { return m_initialHP; }
    SOLDIER_SIDE getSide() const { return m_placement.side; }
    int getType() const { return m_type; }
    SquadType getSquadType() const { return m_placement.lane; }
    bool isGeneral() const { return m_placement.isGeneral; }
    SOLDIER_PLACEMENT getGeneralPlacement() const { return m_placement; }
    const SOLDIER_PLACEMENT& getSoldierPlacement() const { return m_placement; }
    SoldierState getState() const { return m_state; }
    bool isDied() const { return m_isDied; }
    bool isMoving() const { return m_isMoving; }
    bool isArrived() const { return m_isArrived; }
    bool isMovingBack() const { return m_isMovingBack; }
    const std::vector<BaseSoldierProtocol*>& getAttackMeEnemys() const { return m_attackMeEnemys; }
    s2d::Scheduler* getOwnScheduler() const { return m_scheduler; }

    // The central half of the node's bounding box in its parent's space.
    static s2d::Rect coreBox(const s2d::Node* node);
    bool detectCollisionWithTarget(const s2d::Node* target) const;
    bool detectCollisionWithPoint(const s2d::Vec2& point) const;

    std::string getTypeName() const override { return "BaseSoldier"; }
    std::string describeContent() const override;

protected:
    // The figures at the start of the fight (hit points, attack, defence) by side and kind of
    // unit, and the animation keys of the arm's record; then the first idle frame is shown.
    void loadFigures(const SoldierBattleAnimationBundle& ownBundle, const SoldierBattleAnimationBundle& enemyBundle);
    // Copies the placement, names a general after the general, sets the arm.
    void initPlacement(const SOLDIER_PLACEMENT& placement, int arm);
    void faceTowards(const s2d::Node* target) { setFlippedX(target->getPositionX() > getPositionX()); }
    // Starts striking every `interval` seconds under the attack timer's key, from scratch.
    void restartAttackTimer(float interval);
    void stopAttackTimer();
    static double randomUnit();

    bool m_isFirstEnter = true;
    SoldierState m_state = eSoldierState_Idle;
    float m_lastPositionX = 0.0f;
    s2d::Scheduler* m_scheduler = nullptr;
    s2d::ActionManager* m_actionManager = nullptr;
    BaseSoldier* m_attackTarget = nullptr;
    std::string m_attack1;
    std::string m_attack2;
    std::string m_charge;
    std::string m_hurt;
    std::string m_dead;
    std::string m_idle;
    std::string m_pose;
    SOLDIER_PLACEMENT m_placement;
    int m_type = 0;
    BigInteger m_initialHP;
    BigInteger m_HP;
    BigInteger m_ATK;
    BigInteger m_DEF;
    std::vector<BaseSoldierProtocol*> m_attackMeEnemys;
    bool m_isAttackingEnemy = false;
    bool m_isMoving = false;
    bool m_isArrived = false;
    bool m_isDied = false;
    s2d::Vec2 m_initialPosition;
    bool m_isMovingBack = false;

private:
    const std::string& keyOfState(SoldierState state) const;
    void showHitFlash();
    // The scheduler that ticks this unit's own clock.
    s2d::Scheduler* m_clockHost = nullptr;
};
