#pragma once
#include "s2d/Layer.h"

// The modal backdrop of a popup: a full-screen dim colour layer and a touch listener that
// takes every touch, so nothing below it can be touched.
class ShieldingLayer : public s2d::Layer {
public:
    static ShieldingLayer* create();
    bool init() override;
    ~ShieldingLayer() override;
    std::string getTypeName() const override { return "ShieldingLayer"; }
};
