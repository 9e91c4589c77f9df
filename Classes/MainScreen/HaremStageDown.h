#pragma once
#include <string>

#include "s2d/Node.h"

// The lower harem stage, over the content area and the bottom menu in harem mode. Least form
// until the harem stages are built: an empty node of the size it is given.
class HaremStageDown : public s2d::Node {
public:
    static HaremStageDown* create(const s2d::Size& size);
    bool init(const s2d::Size& size);
    std::string getTypeName() const override { return "HaremStageDown"; }
};
