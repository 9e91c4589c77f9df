/*
 * Keeps the battle's temporary buffs as plain flags and multipliers for both sides, behind one
 * lazily created instance. Entering a buff for the player's side sets its state, starts a tagged
 * timer that later calls the matching exit method, and posts the effect. Entering one for the
 * enemy changes at most a field, with no timer behind it. The strikes keep no state here: they go
 * straight to SoldierManager and then post their effect.
 */
#include "Battle/BattleStage/FightingStage/BuffManager/BuffManager.h"

#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "GeneralData/GeneralSkillHelper.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Assert.h"

namespace {
BuffManager* g_instance = nullptr;
}  // namespace

BuffManager* BuffManager::getInstance() {
    if (g_instance == nullptr) g_instance = new BuffManager();
    return g_instance;
}

// The global pointer is cleared before the release, so a later getInstance builds a fresh manager
// instead of returning this one. The actions are stopped first because their callbacks hold a raw
// pointer to the manager.
void BuffManager::destroyInstance() {
    if (g_instance == nullptr) return;
    BuffManager* buffs = g_instance;
    g_instance = nullptr;
    buffs->stopAllActions();
    buffs->release();
}

BuffManager::BuffManager() {
    init();
    // In no scene: mark the node running so its timers play.
    onEnter();
}

// Entering a buff at 0 s and again at 4 s ends it at 14 s. Without the stop, the first timer would
// still fire at 10 s and cut the second run short.
void BuffManager::restartTimer(int tag, void (BuffManager::*exit)(SOLDIER_SIDE)) {
    stopActionByTag(tag);
    s2d::Action* timer = s2d::Sequence::create(
        s2d::DelayTime::create(kBuffSeconds), s2d::CallFunc::create([this, exit] { (this->*exit)(eSoldierSide_Player); }));
    timer->setTag(tag);
    runAction(timer);
}

void BuffManager::enterInvincibleState(SOLDIER_SIDE side) {
    if (side != eSoldierSide_Player) {
        enemyInvincible_ = true;
        return;
    }
    ourInvincible_ = true;
    restartTimer(kInvincibleActionTag, &BuffManager::exitInvincibleState);
    GeneralSkillHelper::postSkillEffect(kInvincibleEffect);
}

// At expiry this runs from inside the very timer it stops; called earlier, it ends the buff and
// drops the pending timer.
void BuffManager::exitInvincibleState(SOLDIER_SIDE side) {
    if (side == eSoldierSide_Enemy) {
        enemyInvincible_ = false;
    } else if (side == eSoldierSide_Player) {
        // Only the player's side has a timer to stop.
        ourInvincible_ = false;
        stopActionByTag(kInvincibleActionTag);
    }
}

bool BuffManager::isInvincibleState(SOLDIER_SIDE side) const {
    if (side == eSoldierSide_Player) return ourInvincible_;
    if (side == eSoldierSide_Enemy) return enemyInvincible_;
    S2D_ASSERT(false);
    return false;
}

void BuffManager::enterAtkUp(SOLDIER_SIDE side) {
    if (side != eSoldierSide_Player) {
        enemyAtkMultiplier_ = kAtkUpMultiplier;
        return;
    }
    ourAtkMultiplier_ = kAtkUpMultiplier;
    restartTimer(kAtkUpActionTag, &BuffManager::exitAtkUp);
    GeneralSkillHelper::postSkillEffect(kAtkUpEffect);
}

// The timer is left running after an early exit. When it fires it merely writes 1.0 again, and a
// new enterAtkUp replaces it by its tag.
void BuffManager::exitAtkUp(SOLDIER_SIDE side) {
    if (side == eSoldierSide_Player) {
        ourAtkMultiplier_ = 1.0f;
    } else {
        enemyAtkMultiplier_ = 1.0f;
    }
}

// Yields 2.0 during the buff and 1.0 otherwise, so it can be used as a factor without asking first
// whether a buff is on.
float BuffManager::getAtkUpMultiValue(SOLDIER_SIDE side) const {
    if (side == eSoldierSide_Player) return ourAtkMultiplier_;
    if (side == eSoldierSide_Enemy) return enemyAtkMultiplier_;
    return 1.0f;
}

void BuffManager::enterSpeedUp(SOLDIER_SIDE side) {
    if (side != eSoldierSide_Player) return;
    ourSpeedUp_ = true;
    restartTimer(kSpeedUpActionTag, &BuffManager::exitSpeedUp);
    GeneralSkillHelper::postSkillEffect(kSpeedUpEffect);
}

void BuffManager::exitSpeedUp(SOLDIER_SIDE side) {
    if (side == eSoldierSide_Player) ourSpeedUp_ = false;
}

bool BuffManager::isInSpeedUp(SOLDIER_SIDE side) const { return side == eSoldierSide_Player && ourSpeedUp_; }

void BuffManager::killHalfOfArcher() {
    SoldierManager::getInstance()->killHalfOfArcher();
    GeneralSkillHelper::postSkillEffect(kHalfOfArcherEffect);
}

void BuffManager::killHalfOfCavalry() {
    SoldierManager::getInstance()->killHalfOfCavalry();
    GeneralSkillHelper::postSkillEffect(kHalfOfCavalryEffect);
}

void BuffManager::killHalfOfInfantry() {
    SoldierManager::getInstance()->killHalfOfInfantry();
    GeneralSkillHelper::postSkillEffect(kHalfOfInfantryEffect);
}

void BuffManager::killAllGenerals() {
    SoldierManager::getInstance()->killAllGenerals();
    GeneralSkillHelper::postSkillEffect(kAllGeneralsEffect);
}
