#pragma once
#include "s2d/Node.h"

namespace s2d {

// The root of a shown tree; covers the window.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string getTypeName() const override { return "Scene"; }
};

}  // namespace s2d
