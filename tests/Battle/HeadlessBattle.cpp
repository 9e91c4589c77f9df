/*
 * Advances the harness one frame at a time and turns the soldier registry's callbacks into log
 * lines and a result. start() puts the grid into the scene and posts the start notification, run()
 * loops until a callback settles result_ or the limit passes, and finish() takes everything down
 * again. grid_ also serves as the running flag: it is set only between start() and finish(), and
 * callbacks outside that span are ignored.
 */
#include "Battle/HeadlessBattle.h"

#include <cstdio>

#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scene.h"

HeadlessBattle::HeadlessBattle(s2d::testkit::Harness& harness, LevelInfo level, s2d::Size gridSize)
    : harness_(harness), level_(std::move(level)), gridSize_(gridSize) {
    // The registry is a singleton that outlives this object, so the destructor has to undo this
    // registration or the registry would keep a dangling pointer.
    SoldierManager::getInstance()->addAliveSoldierCountsObserver(this);
}

HeadlessBattle::~HeadlessBattle() {
    finish();
    SoldierManager::getInstance()->removeAliveSoldierCountsObserver(this);
}

const char* HeadlessBattle::resultName(Result result) {
    switch (result) {
        case Result::Won: return "won";
        case Result::Lost: return "lost";
        case Result::TimeUp: return "time up";
    }
    return "";
}

double HeadlessBattle::seconds() const { return static_cast<double>(harness_.nowMicros() - startedAt_) / 1e6; }

void HeadlessBattle::note(const std::string& line) {
    char stamp[32];
    // Pads the seconds to nine characters so the log lines up: 12.5 s becomes three spaces,
    // "12.500" and one more space.
    std::snprintf(stamp, sizeof stamp, "%9.3f ", seconds());
    log_.push_back(stamp + line);
}

FightingStageGrid* HeadlessBattle::start() {
    SquadBattleManager::getInstance()->setCurrentLevelInfo(level_);
    // grid_ is still null while create() runs, so a count reported during creation is neither
    // logged nor used for the result.
    grid_ = FightingStageGrid::create(gridSize_, level_, eFightingType_Normal, 0);
    // This extra reference keeps grid_ valid until finish() releases it, even if the scene lets go
    // of the grid earlier.
    grid_->retain();
    harness_.scene()->addChild(grid_);
    // Taken before the notification goes out, so whatever that sets off is stamped relative to
    // this battle's start.
    startedAt_ = harness_.nowMicros();
    AssetsBattle::getInstance()->setIsAnyFighting(true);
    s2d::NotificationCenter::getInstance()->postNotification("NC_START_FIGHTING");
    return grid_;
}

void HeadlessBattle::logTotals() {
    SoldierManager* registry = SoldierManager::getInstance();
    note("hp " + bigIntegerToString(registry->getOurTotalHp()) + " : " + bigIntegerToString(registry->getEnemyTotalHp()));
}

HeadlessBattle::Result HeadlessBattle::run(double limitSeconds) {
    // A battle already begun with start() is continued, not restarted.
    if (grid_ == nullptr) start();
    const int64_t limit = s2d::secondsToMicros(limitSeconds);
    int64_t nextTotals = 1000000;
    while (!finished() && harness_.nowMicros() - startedAt_ < limit) {
        harness_.advanceFrames(1);
        if (harness_.nowMicros() - startedAt_ >= nextTotals) {
            logTotals();
            // Moves by a fixed second rather than from the current time, so a frame that ends late
            // does not shift the later marks.
            nextTotals += 1000000;
        }
    }
    // Noted before finish(), which runs one more frame and would move the time stamp past the end
    // of the battle.
    note(resultName(result_));
    finish();
    return result_;
}

void HeadlessBattle::finish() {
    // Makes a repeated call do nothing; the destructor calls this again after run() already has.
    if (grid_ == nullptr) return;
    AssetsBattle::getInstance()->setIsAnyFighting(false);
    SquadBattleManager::getInstance()->stopBattle();
    SoldierManager::getInstance()->clear();
    grid_->removeFromParent();
    grid_->release();
    grid_ = nullptr;
    // Runs with grid_ already null, so callbacks raised in this last frame leave the log and the
    // result alone.
    harness_.advanceFrames(1);
}

void HeadlessBattle::onAliveEnemySoldierTotalNum(int count) {
    if (grid_ == nullptr) return;
    note("enemies " + std::to_string(count));
    if (count > 0) sawEnemies_ = true;
    // TimeUp doubles as "undecided", so the first outcome stands. A count of 0 before any enemy
    // was seen decides nothing, while 1 followed by 0 is a win.
    if (count < 1 && sawEnemies_ && result_ == Result::TimeUp) result_ = Result::Won;
}

void HeadlessBattle::onAllOurSoldiersDiedWhenDispatchedAllSoldiersAndGenerals() {
    if (grid_ == nullptr) return;
    note("our side is gone");
    if (result_ == Result::TimeUp) result_ = Result::Lost;
}
