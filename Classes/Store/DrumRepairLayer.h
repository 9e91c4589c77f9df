#pragma once
#include "s2d/Layer.h"

// An empty popup kept ready for the drum repair; it shows nothing yet.
class DrumRepairLayer : public s2d::Layer {
public:
    static DrumRepairLayer* create();
    bool init() override;
    void initRepairLayer();
    std::string getTypeName() const override { return "DrumRepairLayer"; }
};
