#pragma once
#include "s2d/Node.h"
#include "s2d/Types.h"

// The forces tab of the war-report window: the list of the twelve forces with their city
// counts. Empty until the forces list is built; it only takes its place and size.
class ForcesScroll : public s2d::Node {
public:
    static ForcesScroll* createWithContentSize(s2d::Size size);
    using s2d::Node::init;
    bool init(s2d::Size size);
    std::string getTypeName() const override { return "ForcesScroll"; }
};
