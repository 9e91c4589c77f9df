#pragma once
#include <string>

#include "s2d/Node.h"

// The upper harem stage, shown in place of the tapping stage in harem mode. Least form until the
// harem stages are built: an empty node of the stage's width that the main screen shows, hides
// and asks to refresh.
class HaremStageUp : public s2d::Node {
public:
    static HaremStageUp* createWithContentWidth(float width);
    bool init(float width);
    std::string getTypeName() const override { return "HaremStageUp"; }
    // Called each time harem mode begins.
    void onUpdateStage() { ++updates_; }
    int getUpdateCount() const { return updates_; }

private:
    int updates_ = 0;
};
