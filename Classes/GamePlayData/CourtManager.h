#pragma once
#include "Common/CourtLevelProtocol.h"
#include "Common/CourtStepProtocol.h"
#include "Common/ListenerList.h"
#include "s2d/Node.h"

// The ruler's court rank: the level, which rises with prestige and sets the coins of a kowtow,
// and the step (1 to 5) bought in the court popup. Every change is written to the archive at
// once, so a kill between two full saves loses no level. A node only to be the object of its
// notification; it is never in a scene.
class CourtManager : public s2d::Node {
public:
    static CourtManager* getInstance();
    static void destroyInstance();

    void addCourtLevelObserver(CourtLevelProtocol* listener) { levelListeners_.add(listener); }
    void removeCourtLevelObserver(CourtLevelProtocol* listener) { levelListeners_.remove(listener); }
    void addCourtStepObserver(CourtStepProtocol* listener) { stepListeners_.add(listener); }
    void removeCourtStepObserver(CourtStepProtocol* listener) { stepListeners_.remove(listener); }

    int getCurrentCourtLevel() const { return level_; }
    // Raises the level by d; the kowtow base follows before any listener hears of it.
    void addTotalCourtLevel(int d);
    int getCurrentCourtStep() const { return step_; }
    // Posts "NC_NATIONAL_TECHNOLOGY_UNLOCKED" first, then tells the step listeners.
    void setCurrentCourtStep(int s);
    bool isCourtStepFull() const { return step_ > kLastStepBeforeFull; }
    // Puts level and step back to given values (memory, archive and the kowtow coins), then
    // tells the level listeners and the step listeners.
    void resetCourt(int level, int step);

    void messageAllCourtLevelNumberObservers();
    void messageAllCourtStepNumberObservers();

    static constexpr const char* kTechnologyUnlockedNotification = "NC_NATIONAL_TECHNOLOGY_UNLOCKED";
    static constexpr int kLastStepBeforeFull = 4;

private:
    CourtManager();

    ListenerList<CourtLevelProtocol> levelListeners_;
    ListenerList<CourtStepProtocol> stepListeners_;
    int level_ = 1;
    int step_ = 1;
};
