#pragma once
#include <string>

#include "s2d/Node.h"

// One runner row of the store's list. Least form until the runner rows are built: it names its
// runner and takes a row's place, the court row frame scaled to the width.
class RunnersUpgItem : public s2d::Node {
public:
    static RunnersUpgItem* create(int runnerId);
    static RunnersUpgItem* createWithContentWidth(int runnerId, float width);
    bool init(int runnerId);
    bool init(int runnerId, float width);
    int getRunnerID() const { return runnerId_; }
    std::string getTypeName() const override { return "RunnersUpgItem"; }

private:
    int runnerId_ = 0;
};
