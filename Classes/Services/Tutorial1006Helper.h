#pragma once
#include "s2d/Types.h"

class Tutorial1006Protocol;

// Shows the web-view tutorial popup over the running scene, outside the popup dispatcher.
class Tutorial1006Helper {
public:
    static constexpr int kZOrder = 10000;

    static Tutorial1006Helper* getInstance();
    void show1006(const s2d::Vec2& topLeft, const s2d::Vec2& bottomRight, Tutorial1006Protocol* listener);

private:
    Tutorial1006Helper() = default;
};
