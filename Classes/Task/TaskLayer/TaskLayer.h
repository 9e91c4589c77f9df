#pragma once
#include "Common/StandInPopupLayer.h"

// The task screen. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class TaskLayer : public StandInPopupLayer {
public:
    static TaskLayer* create();
    std::string getTypeName() const override { return "TaskLayer"; }
};
