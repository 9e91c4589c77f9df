#pragma once
#include <string>

#include "s2d/Node.h"

// One runner row of the store's list. Least form until the runner rows are built: it names its
// runner, which is what the hire notification's observers read of it.
class RunnersUpgItem : public s2d::Node {
public:
    static RunnersUpgItem* create(int runnerId);
    bool init(int runnerId);
    int getRunnerID() const { return runnerId_; }
    std::string getTypeName() const override { return "RunnersUpgItem"; }

private:
    int runnerId_ = 0;
};
