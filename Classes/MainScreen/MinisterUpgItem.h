#pragma once
#include <string>

#include "s2d/Node.h"

// One minister row of the court list. Least form until the court list is built: it names its
// minister, which is what the summon notification's observers read of it.
class MinisterUpgItem : public s2d::Node {
public:
    static MinisterUpgItem* create(int ministerId);
    bool init(int ministerId);
    int getMinisterID() const { return ministerId_; }
    std::string getTypeName() const override { return "MinisterUpgItem"; }

private:
    int ministerId_ = 0;
};
