/*
 * Gives a fighter its figures, its private clock, its bond with a target and its life from
 * placement to corpse. The per-frame update looks for a target, registers with it and starts the
 * walk; the derived arms move and strike by calling beAttacked on the target, which works out the
 * damage and passes it through beAttackedByAtk to died. Two links must agree: m_attackTarget
 * points at the prey, while the prey's m_attackMeEnemys lists its hunters, so that a death can
 * release them. The placement has to be set before the figures are loaded, and the clock exists
 * only after the first onEnter.
 */
#include "Battle/BattleStage/FightingStage/Soldier/BaseSoldier.h"

#include <algorithm>
#include <cstdio>

#include "Battle/BattleStage/FightingStage/BuffManager/BuffManager.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/AnimationManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GeneralData/GeneralDataHelper.h"
#include "GeneralData/GeneralSkillHelper.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/GamePlayData.h"
#include "SoldierData/SoldierDataHelper.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/ActionManager.h"
#include "s2d/Animate.h"
#include "s2d/Animation.h"
#include "s2d/Director.h"
#include "s2d/Random.h"
#include "s2d/Scheduler.h"

const std::string BaseSoldier::m_doAttackingScheduleKey = "kDoAttackingScheduleKey";

namespace {
constexpr const char* kSkillHurtKey = "ANI_battle_InAr_skill_hurt";
constexpr const char* kCavalrySkillHurtKey = "ANI_battle_Ca_skill_hurt";
constexpr const char* kHitFlashKey = "ANI_battle_fire";
constexpr float kSkillHurtHold = 1.0f;
constexpr float kDeathBlinkSeconds = 0.7f;
constexpr int kDeathBlinks = 5;
constexpr float kDeathFadeSeconds = 0.5f;
constexpr float kHurtChance = 0.05f;
constexpr float kSpeedUpTimeScale = 2.0f;
constexpr float kSearchSkipChance = 0.8f;
// Collision's second test widens both boxes by this many points to the left and below.
constexpr float kCollisionSlack = 2.0f;
// Single-precision constants of the damage rule, widened to double.
constexpr float kFifth = 0.2f;
constexpr float kRestraintFactor = 1.2f;
constexpr int kBuffLevelPenalty = 5;
// The defence that halves a hit: damage is scaled by 100 / (defence + 100), so 0 lets all of it
// through, 100 half and 300 a quarter.
constexpr int kDefenceBase = 100;

float windowHeight() {
    static const float height = s2d::Director::getInstance()->getWinSize().height;
    return height;
}

bool isActive(const long long* remaining) { return remaining != nullptr && *remaining > 0; }
}  // namespace

BaseSoldier::BaseSoldier() = default;

BaseSoldier::~BaseSoldier() {
    // A unit that never entered a scene has neither host nor clock, hence the null checks. The
    // host must drop the private scheduler before the reference to it is given up, or it would go
    // on ticking an object that may be gone.
    if (m_clockHost != nullptr) {
        m_clockHost->unscheduleUpdate(m_scheduler);
        m_clockHost->release();
    }
    if (m_scheduler != nullptr) m_scheduler->unscheduleUpdate(m_actionManager);
    // The node releases its own references on both when its base is destroyed.
    if (m_actionManager != nullptr) m_actionManager->release();
    if (m_scheduler != nullptr) m_scheduler->release();
}

double BaseSoldier::randomUnit() { return s2d::Random::getInstance()->unitClosed(); }

std::string BaseSoldier::describeContent() const {
    char text[96];
    std::snprintf(text, sizeof text, "side %d lane %d arm %d%s state %d", static_cast<int>(getSide()),
                  static_cast<int>(getSquadType()), m_type, isGeneral() ? " general" : "", static_cast<int>(m_state));
    return text;
}

// ---- setup ----------------------------------------------------------------------------------

void BaseSoldier::initPlacement(const SOLDIER_PLACEMENT& placement, int arm) {
    m_placement = placement;
    // The name is more than a label: SoldierArcher chooses the kind of shot from it.
    if (m_placement.isGeneral) {
        m_placement.name = GamePlayData::getInstance()->getArcherGeneralData(m_placement.generalId, m_placement.side).name;
    }
    m_type = arm;
}

void BaseSoldier::loadFigures(const SoldierBattleAnimationBundle& ownBundle,
                              const SoldierBattleAnimationBundle& enemyBundle) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    SoldierDataHelper* soldiers = SoldierDataHelper::getInstance();
    SquadBattleManager* squads = SquadBattleManager::getInstance();
    const auto arm = static_cast<SOLDIER_TYPES>(m_type);
    const auto general = static_cast<GENERAL_TYPES>(m_placement.generalId);
    // Bonus of one technology at the level held in the archive, as a fraction: 0.1 turns 200 hit
    // points into 220 below.
    const auto technology = [&](StateTechnologyType kind) {
        return soldiers->getStateTechnologyData(kind, archive->getStateTechnologyLevel(kind)).bonus;
    };
    if (m_placement.side == eSoldierSide_Player && !m_placement.isGeneral) {
        const SoldierBaseData row = soldiers->getSoldierBaseData(arm, archive->getSoldierLevel(arm));
        m_HP = multiBigIntegerWithDouble(row.hp, technology(eStateTechnology_SoldierHp) + 1.0f);
        m_ATK = multiBigIntegerWithDouble(row.attack, technology(eStateTechnology_SoldierAttack) + 1.0f);
        m_DEF = row.defence;
    } else if (m_placement.side == eSoldierSide_Player) {
        const MyGeneralPropertyData row =
            GeneralDataHelper::getInstance()->getMyGeneralPropertyData(general, archive->getGeneralLevel(general));
        m_HP = soldiers->getSoldierHpAddtion(general, row.hp, 0);
        m_ATK = soldiers->getSoldierAtkAddtion(general, row.attack, 0);
        m_DEF = soldiers->getSoldierDefAddtion(general, row.defence);
    } else if (!m_placement.isGeneral) {
        const SoldierBaseData row = soldiers->getSoldierBaseData(arm, squads->getEnemySoldierLevel(getSquadType()));
        m_HP = row.hp;
        m_ATK = row.attack;
        m_DEF = row.defence;
    } else {
        GeneralDataHelper* generals = GeneralDataHelper::getInstance();
        // A reinforcement is looked up by its own id, a regular enemy general by its lane, so
        // generalId has no influence on the regular one's figures.
        const EnemyGeneralPropertyData row =
            m_placement.isReinforcement
                ? generals->getEnemyReinforcementsGeneralPropertyData(
                      m_placement.generalId, squads->getEnemyReinforcementsGeneralLevel(m_placement.generalId))
                : generals->getEnemyGeneralPropertyData(getSquadType(), squads->getEnemyGeneralLevel(getSquadType()));
        m_HP = row.hp;
        m_ATK = row.attack;
        m_DEF = row.defence;
    }
    m_initialHP = m_HP;

    // Only plain enemy soldiers wear the enemy bundle. An enemy general uses the first one; for
    // archers that record was already picked by side.
    const bool ownLook = m_placement.side == eSoldierSide_Player || m_placement.isGeneral;
    const SoldierBattleAnimationBundle& bundle = ownLook ? ownBundle : enemyBundle;
    m_attack1 = bundle.attack1;
    m_attack2 = bundle.attack2;
    m_charge = bundle.charge;
    m_hurt = bundle.hurt;
    m_dead = bundle.dead;
    m_idle = bundle.idle;
    m_pose = bundle.pose;

    s2d::Animation* idle = m_idle.empty() ? nullptr : AnimationManager::getInstance()->getAnimation(m_idle.c_str());
    if (idle != nullptr && !idle->getFrames().empty()) setSpriteFrame(idle->getFrames().front()->getSpriteFrame());
}

// ---- the unit's own clock -------------------------------------------------------------------

void BaseSoldier::onEnter() {
    s2d::Sprite::onEnter();
    if (m_isFirstEnter) {
        m_isFirstEnter = false;
        // Taken before setScheduler below, which changes what getScheduler returns.
        m_clockHost = getScheduler();
        m_clockHost->retain();
        m_scheduler = new s2d::Scheduler();
        // The host ticks the private scheduler, which ticks the private action manager. The time
        // scale of m_scheduler therefore speeds up the callbacks, timers and actions of this unit
        // alone.
        m_clockHost->scheduleUpdate(m_scheduler, 0, false);
        setScheduler(m_scheduler);
        m_actionManager = new s2d::ActionManager();
        m_scheduler->scheduleUpdate(m_actionManager, 0, false);
        setActionManager(m_actionManager);
    }
    // Comes after setScheduler, so that update is registered with the private clock.
    scheduleUpdate();
}

void BaseSoldier::onExit() {
    unscheduleUpdate();
    s2d::Sprite::onExit();
}

void BaseSoldier::update(float) {
    if (m_isDied) return;
    if (!m_isAttackingEnemy) {
        // A searching unit acts in about one frame of five.
        if (randomUnit() < kSearchSkipChance) return;
        if (m_attackTarget == nullptr) setAttackTarget(SoldierManager::getInstance()->searchTarget(this));
        if (m_attackTarget != nullptr) {
            // A found target ends the walk home. The registration below must go with the choice,
            // since setAttackTarget only undoes the old one; without it the target's death would
            // leave a stale pointer here.
            m_isMovingBack = false;
            m_attackTarget->addTargetMeEnemy(this);
            attack(m_attackTarget);
        } else if (getSide() == eSoldierSide_Enemy && !m_isMovingBack) {
            // Only the enemy side goes home when it finds nobody. m_isMovingBack stays set after
            // arrival, so later searches do not give the order again.
            moveBack2InitialPosition();
        }
    }
    m_scheduler->setTimeScale(BuffManager::getInstance()->isInSpeedUp(getSide()) ? kSpeedUpTimeScale : 1.0f);
}

// ---- targets --------------------------------------------------------------------------------

void BaseSoldier::setAttackTarget(BaseSoldier* target) {
    if (m_attackTarget != nullptr) m_attackTarget->removeTargetMeEnemy(this);
    m_attackTarget = target;
}

// Does not touch the target's list: stopAttacking leaves it beforehand, and on a death the dying
// unit empties it itself.
void BaseSoldier::setAttackTargetNull() {
    m_attackTarget = nullptr;
    m_isAttackingEnemy = false;
}

void BaseSoldier::addTargetMeEnemy(BaseSoldierProtocol* enemy) {
    if (enemy == nullptr) return;
    if (std::find(m_attackMeEnemys.begin(), m_attackMeEnemys.end(), enemy) == m_attackMeEnemys.end()) {
        m_attackMeEnemys.push_back(enemy);
    }
}

void BaseSoldier::removeTargetMeEnemy(BaseSoldierProtocol* enemy) {
    auto it = std::find(m_attackMeEnemys.begin(), m_attackMeEnemys.end(), enemy);
    if (it != m_attackMeEnemys.end()) m_attackMeEnemys.erase(it);
}

void BaseSoldier::onSoldierDied(BaseSoldier*) { setAttackTargetNull(); }

// The argument is not used; m_attackTarget must already be set. stopMoving comes first to clear
// the arrived flag and to leave the charge state, because setState ignores a request for the
// current state and the charge animation would not start anew.
void BaseSoldier::attack(BaseSoldier*) {
    m_isAttackingEnemy = true;
    stopMoving();
    startMoving();
}

void BaseSoldier::startMoving() {
    m_isMoving = true;
    setState(eSoldierState_Charge);
}

void BaseSoldier::stopMoving() {
    m_isMoving = false;
    m_isArrived = false;
    setState(eSoldierState_Idle);
}

void BaseSoldier::moveBack2InitialPosition() {
    // Set before startMoving, because the melee version reads the flag and then arranges no
    // meeting point.
    m_isMovingBack = true;
    startMoving();
}

void BaseSoldier::stopAttacking() {
    stopAttackTimer();
    if (m_attackTarget != nullptr) m_attackTarget->removeTargetMeEnemy(this);
    setAttackTargetNull();
}

void BaseSoldier::restartAttackTimer(float interval) {
    // Dropping the old timer discards the time it had gathered, so the first strike comes one full
    // interval from now. On the doubled clock an interval of 1.0 takes half a second.
    stopAttackTimer();
    schedule([this](float dt) { doAttacking(dt); }, interval, m_doAttackingScheduleKey);
}

void BaseSoldier::stopAttackTimer() { unschedule(m_doAttackingScheduleKey); }

void BaseSoldier::clearAttackMeEnemys() {
    // The list is moved out before the loop, so a callback that adds or removes attackers cannot
    // invalidate the iteration.
    const std::vector<BaseSoldierProtocol*> attackers = std::move(m_attackMeEnemys);
    m_attackMeEnemys.clear();
    for (BaseSoldierProtocol* enemy : attackers) {
        auto* soldier = dynamic_cast<BaseSoldier*>(enemy);
        if (soldier == nullptr) continue;
        soldier->setState(eSoldierState_Idle);
        soldier->onSoldierDied(this);
    }
}

// ---- states ---------------------------------------------------------------------------------

const std::string& BaseSoldier::keyOfState(SoldierState state) const {
    static const std::string none;
    switch (state) {
        case eSoldierState_Idle: return m_idle;
        case eSoldierState_Attack1: return m_attack1;
        case eSoldierState_Attack2: return m_attack2;
        case eSoldierState_Charge: return m_charge;
        case eSoldierState_Dead: return m_dead;
        case eSoldierState_Hurt: return m_hurt;
        case eSoldierState_Pose:
        case eSoldierState_SkillHurt:
        case eSoldierState_CavalrySkillHurt: return m_pose;
    }
    return none;
}

void BaseSoldier::setState(SoldierState state) {
    // A repeated state keeps its running animation, and a charging unit does not flinch, so a hit
    // cannot interrupt the run.
    if (state == m_state || (m_state == eSoldierState_Charge && state == eSoldierState_Hurt)) return;
    m_state = state;
    // Only the tagged animation stops; other actions, such as a melee strike waiting out its
    // delay, carry on.
    stopAllActionsByTag(kStateAnimationTag);
    const std::string& key = keyOfState(state);
    AnimationManager* animations = AnimationManager::getInstance();
    // The two skill states play fixed animations. For them the unit's pose key is only a switch:
    // nothing plays when it is empty.
    const char* playedKey = state == eSoldierState_SkillHurt          ? kSkillHurtKey
                            : state == eSoldierState_CavalrySkillHurt ? kCavalrySkillHurtKey
                                                                      : key.c_str();
    s2d::Animate* animate = key.empty() ? nullptr : animations->createAnimate(playedKey);
    s2d::Action* action = nullptr;
    const auto backToIdle = [this] { return s2d::CallFunc::create([this] { setState(eSoldierState_Idle); }); };
    switch (state) {
        case eSoldierState_Idle:
        case eSoldierState_Charge:
            if (animate != nullptr) action = s2d::RepeatForever::create(animate);
            break;
        case eSoldierState_Attack1:
        case eSoldierState_Attack2:
        case eSoldierState_Hurt:
        case eSoldierState_Pose:
            if (animate != nullptr) {
                // The pause equals the animation's length, so a 0.4 second attack returns to idle
                // after 0.8 seconds.
                action = s2d::Sequence::create(animate, s2d::DelayTime::create(animate->getDuration()), backToIdle());
            }
            break;
        case eSoldierState_Dead: {
            // Without its animation the corpse still blinks, fades and leaves the field.
            auto* leave = s2d::Sequence::create(s2d::Blink::create(kDeathBlinkSeconds, kDeathBlinks),
                                                s2d::FadeOut::create(kDeathFadeSeconds),
                                                s2d::CallFunc::create([this] { goingToDied(); }));
            // A 0.6 second death animation is held for another 0.6, then blinking takes 0.7 and
            // fading 0.5, so the node leaves after 2.4 seconds of its own clock.
            action = animate != nullptr
                         ? s2d::Sequence::create(animate, s2d::DelayTime::create(animate->getDuration()), leave)
                         : leave;
            break;
        }
        case eSoldierState_SkillHurt:
        case eSoldierState_CavalrySkillHurt:
            if (animate != nullptr) action = s2d::Sequence::create(animate, s2d::DelayTime::create(kSkillHurtHold), backToIdle());
            break;
    }
    if (action == nullptr) return;
    // Without the tag the next state could not stop this action, and its return to idle would cut
    // into that state.
    action->setTag(kStateAnimationTag);
    runAction(action);
}

// ---- damage ---------------------------------------------------------------------------------

void BaseSoldier::beAttacked(BaseSoldier* attacker) {
    if (attacker == nullptr) return;
    BigInteger d = attacker->getATK();
    AssetsBattle* battle = AssetsBattle::getInstance();
    if (!battle->getIsAnyFighting() || battle->getIsPauseFighting()) return;
    SquadBattleManager* squads = SquadBattleManager::getInstance();
    const bool ownDefender = getSide() == eSoldierSide_Player;
    if (ownDefender) {
        const int rule = squads->isBuffLevelCanMoveBuff();
        if (rule == 0) d = d * kBuffLevelPenalty;
        else if (rule == 1) d = multiBigIntegerWithDouble(d, kFifth);
    }
    // Stacks with the rule above: with rule 0 an attack of 100 on a player's unit grows to 500 and
    // here to 2500.
    if (squads->isLevel2()) d = ownDefender ? d * kBuffLevelPenalty : multiBigIntegerWithDouble(d, kFifth);

    GeneralSkillHelper* skills = GeneralSkillHelper::getInstance();
    AssetsTimer* clock = AssetsTimer::getInstance();
    const float addAtk = isActive(clock->getAddMyAtkCDRemainTimes()) ? skills->getAddMyAtkValue() : 0.0f;
    const float reduceAtk = isActive(clock->getReduceEnemyAtkCDRemainTimes()) ? skills->getReduceEnemyAtkValue() : 0.0f;
    // Both timed bonuses favour the player: a reduction of 0.25 turns an enemy attack of 100 into
    // 75, an increase of 0.5 turns the player's 100 into 150.
    d = multiBigIntegerWithDouble(d, ownDefender ? 1.0f - reduceAtk : addAtk + 1.0f);

    // Asked for the defender's lane, whichever side it is on: 1 raises damage to enemies, 2 raises
    // damage to the player's units, other values change nothing.
    const int restraint = SquadFormationManager::getInstance()->isOurArmRestrain(getSquadType());
    if (!ownDefender) {
        const BigInteger defence = isActive(clock->getReduceEnemyDefCDRemainTimes())
                                       ? multiBigIntegerWithDouble(m_DEF, 1.0f - skills->getReduceEnemyDefValue())
                                       : m_DEF;
        d = multiBigIntegerWithDouble(d, bigIntegerDiv(kDefenceBase, defence + kDefenceBase));
        if (attacker->isGeneral()) {
            const MyGeneralAddtionData bonus =
                skills->getMyGeneralAddtionData(static_cast<GENERAL_TYPES>(attacker->getSoldierPlacement().generalId));
            GameArchiveManager* archive = GameArchiveManager::getInstance();
            const float technology = SoldierDataHelper::getInstance()
                                         ->getStateTechnologyData(eStateTechnology_GeneralCrit,
                                                                  archive->getStateTechnologyLevel(eStateTechnology_GeneralCrit))
                                         .bonus;
            // Only the branch for enemy defenders rolls for a critical hit. The technology adds to
            // its size, not to its chance: a bonus of 0.5 and a technology of 0.1 give 2 * 1.6, or
            // 3.2 times the damage.
            if (randomUnit() <= bonus.critChance) {
                d = multiBigIntegerWithDouble(d, 2.0 * static_cast<double>(bonus.critDamageBonus + 1.0f + technology));
            }
        }
        if (restraint == 1) d = multiBigIntegerWithDouble(d, kRestraintFactor);
    } else {
        const BigInteger defence =
            isActive(clock->getAddMyDefCDRemainTimes())
                ? multiBigIntegerWithDouble(m_DEF, static_cast<double>(skills->getAddMyDefValue()) + 1.0)
                : m_DEF;
        d = multiBigIntegerWithDouble(d, bigIntegerDiv(kDefenceBase, defence + kDefenceBase));
        if (restraint == 2) d = multiBigIntegerWithDouble(d, kRestraintFactor);
    }
    beAttackedByAtk(d);
    // Tested after the damage, so a killing blow shows no flash. m_isAttackingEnemy is already
    // true during the approach, so the movement flags narrow this down to a unit that stands and
    // strikes.
    if (m_isAttackingEnemy && !m_isMoving && !m_isArrived && !m_isMovingBack && !m_isDied) showHitFlash();
}

void BaseSoldier::showHitFlash() {
    s2d::Animate* flash = AnimationManager::getInstance()->createAnimate(kHitFlashKey);
    if (flash == nullptr) return;
    auto* sprite = s2d::Sprite::create();
    sprite->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(sprite);
    sprite->runAction(s2d::Sequence::create(flash, s2d::RemoveSelf::create()));
}

void BaseSoldier::beAttackedByAtk(BigInteger damage) {
    if (BuffManager::getInstance()->isInvincibleState(getSide())) return;
    if (getSide() == eSoldierSide_Enemy && SquadBattleManager::getInstance()->getCurrentBattleMode() == 2) return;
    m_HP -= damage;
    if (isGeneral() && getSide() == eSoldierSide_Player) SoldierManager::getInstance()->noticeGeneralBloodchange(this);
    if (m_HP <= 0) {
        died();
    } else if (randomUnit() < kHurtChance) {
        setState(eSoldierState_Hurt);
    }
}

void BaseSoldier::addHP(const BigInteger& amount) {
    m_HP += amount;
    // Healing stops at the starting value: 90 of 100 plus 30 gives 100.
    m_HP = std::min(m_HP, m_initialHP);
}

void BaseSoldier::died() {
    // Later hits on a corpse end here, so the unit is taken off the registry once.
    if (m_isDied) return;
    // Its target forgets it, and so does it: an arrow still in flight wounds nobody.
    if (m_attackTarget != nullptr) m_attackTarget->removeTargetMeEnemy(this);
    m_attackTarget = nullptr;
    clearAttackMeEnemys();
    m_placement.died = true;
    m_isDied = true;
    // Timers, update and pending actions end before the death state is set; in the other order
    // stopAllActions would kill the death sequence. That sequence still runs, because the action
    // manager has its own entry in the scheduler.
    unscheduleAllCallbacks();
    stopAllActions();
    setState(eSoldierState_Dead);
    SoldierManager::getInstance()->removeSoldier(this);
}

void BaseSoldier::goingToDied() {
    // Releases units that registered after died() had emptied the list. removeFromParent comes
    // last, as it may destroy this object.
    clearAttackMeEnemys();
    removeFromParent();
}

// ---- place ----------------------------------------------------------------------------------

void BaseSoldier::setPosition(const s2d::Vec2& position) { setPosition(position.x, position.y); }

void BaseSoldier::setPosition(float x, float y) {
    // The base version is named explicitly: an unqualified call with a Vec2 would come back here
    // through the override above and never end.
    s2d::Sprite::setPosition(s2d::Vec2(x, y));
    // Facing follows the direction of travel only while walking, so placing a unit does not turn
    // it.
    if (m_isMoving) setFlippedX(x > m_lastPositionX);
    m_lastPositionX = x;
    // Lower units are drawn in front.
    const int z = static_cast<int>(windowHeight() - y);
    if (z != getLocalZOrder()) setLocalZOrder(z);
}

s2d::Rect BaseSoldier::coreBox(const s2d::Node* node) {
    const s2d::Rect box = node->getBoundingBox();
    return s2d::Rect(box.origin.x + box.size.width * 0.25f, box.origin.y + box.size.height * 0.25f,
                     box.size.width * 0.5f, box.size.height * 0.5f);
}

bool BaseSoldier::detectCollisionWithTarget(const s2d::Node* target) const {
    if (target == nullptr) return false;
    s2d::Rect mine = coreBox(this);
    s2d::Rect theirs = coreBox(target);
    if (mine.intersectsRect(theirs)) return true;
    // Lowering the origin by 2 and adding 2 to the size leaves the right and top edges in place.
    // Cores spanning 50 to 75 and 76.5 to 100 miss each other at first; the second then starts at
    // 74.5 and they touch. Both nodes must share a parent for the boxes to be comparable.
    for (s2d::Rect* box : {&mine, &theirs}) {
        box->origin.x -= kCollisionSlack;
        box->origin.y -= kCollisionSlack;
        box->size.width += kCollisionSlack;
        box->size.height += kCollisionSlack;
    }
    return mine.intersectsRect(theirs);
}

bool BaseSoldier::detectCollisionWithPoint(const s2d::Vec2& point) const { return coreBox(this).containsPoint(point); }
