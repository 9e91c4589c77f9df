/*
 * Walks a unit to its opponent and lets it strike while their boxes touch. startMoving schedules
 * moveUpdate, which advances a step per tick and on contact ends the walk and starts the attack
 * timer that calls doAttacking; when contact is lost, that method drops the target and the base
 * class searches anew. A zero m_appointFightingPosition means that no meeting point has been
 * agreed.
 */
#include "Battle/BattleStage/FightingStage/Soldier/MeleeSoldier.h"

#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Common/AudioManager.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"

namespace {
constexpr float kMoveStep = 0.0167f;
constexpr float kSpeedPerScale = 75.0f;
constexpr float kStrikeDelay = 0.1f;

bool isMelee(const BaseSoldier* unit) {
    return unit->getType() == eSoldierType_Infantry || unit->getType() == eSoldierType_Cavalry;
}
}  // namespace

bool MeleeSoldier::initMelee(SOLDIER_PLACEMENT* placement, const char* firstFrame, int arm) {
    if (placement == nullptr || !initWithSpriteFrameName(firstFrame)) return false;
    initPlacement(*placement, arm);
    prepareDataBeforeFighting();
    return true;
}

void MeleeSoldier::setAppointFightingPosition(const s2d::Vec2& point) {
    if (point != m_appointFightingPosition) m_isArrived = false;
    m_appointFightingPosition = point;
}

void MeleeSoldier::startMoving() {
    BaseSoldier::startMoving();
    auto* partner = dynamic_cast<MeleeSoldier*>(m_attackTarget);
    // When two melee units have chosen each other, the first to start gets one point for both; the
    // second finds its own already set and asks for no other. In other cases the unit heads for
    // the target itself.
    if (!m_isMovingBack && partner != nullptr && isMelee(partner) && partner->getAttackTarget() == this &&
        m_appointFightingPosition == s2d::Vec2()) {
        const s2d::Vec2 point = SoldierManager::getInstance()->getFreeSpacePosition(getSquadType(), partner->getSquadType());
        setAppointFightingPosition(point);
        partner->setAppointFightingPosition(point);
    }
    unschedule(&MeleeSoldier::moveUpdate);
    schedule(&MeleeSoldier::moveUpdate, kMoveStep);
}

void MeleeSoldier::stopMoving() {
    BaseSoldier::stopMoving();
    unschedule(&MeleeSoldier::moveUpdate);
}

void MeleeSoldier::onSoldierDied(BaseSoldier* dead) {
    BaseSoldier::onSoldierDied(dead);
    stopMoving();
    stopAttackTimer();
    // Cleared so that the next pairing can agree on a new point.
    m_appointFightingPosition = s2d::Vec2();
}

void MeleeSoldier::moveUpdate(float dt) {
    if (!m_isMoving) return;
    float& speed = movingSpeed();
    // A negative speed means not yet measured. At scale 0.8 it becomes 60 points a second, and the
    // step below then covers 60 * 0.0167, about one point.
    if (speed < 0.0f) speed = kSpeedPerScale * getScale();
    s2d::Vec2 destination = m_isMovingBack ? m_initialPosition : m_appointFightingPosition;
    if (destination == s2d::Vec2() && m_attackTarget != nullptr) destination = m_attackTarget->getPosition();
    if (!m_isArrived) {
        const s2d::Vec2 position = getPosition();
        const s2d::Vec2 offset = destination - position;
        const float length = offset.length();
        if (length != 0.0f) setPosition(position + offset * (dt / (length / speed)));
    }
    if (!m_isMovingBack && m_attackTarget != nullptr) {
        if (detectCollisionWithTarget(m_attackTarget)) {
            faceTowards(m_attackTarget);
            stopMoving();
            restartAttackTimer(m_attackInterval);
        } else if (detectCollisionWithPoint(destination)) {
            // At the meeting point: wait for the partner, still moving, no longer advancing.
            m_isArrived = true;
            faceTowards(m_attackTarget);
            setState(eSoldierState_Idle);
        }
    } else if (detectCollisionWithPoint(destination)) {
        m_isArrived = true;
        setState(eSoldierState_Idle);
        setFlippedX(false);
        // Clears m_isArrived again but not m_isMovingBack, which keeps update from sending the
        // unit home a second time.
        stopMoving();
    }
}

void MeleeSoldier::doAttacking(float) {
    if (m_attackTarget == nullptr) return;
    const SoldierState state = randomUnit() < 0.5 ? eSoldierState_Attack2 : eSoldierState_Attack1;
    setState(state);
    // The strike lands on the target it began on, held until then.
    s2d::RefPtr<BaseSoldier> target(m_attackTarget);
    // The blow is an action of the attacker, so dying within the delay cancels it.
    runAction(s2d::Sequence::create(s2d::DelayTime::create(kStrikeDelay),
                                    s2d::CallFunc::create([this, target] { target->beAttacked(this); })));
    // Tested after the blow is queued, so a target that has just stepped away still takes it.
    if (!detectCollisionWithTarget(m_attackTarget)) {
        stopAttacking();
        return;
    }
    if (randomUnit() * 20.0 + 0.5 > 19.0) {
        AudioManager::getInstance()->playGameEffect(randomUnit() < 0.5 ? eEffect_Sword1 : eEffect_Sword2, false);
    }
}
