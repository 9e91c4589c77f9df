/*
 * Callbacks through which listeners learn of harem changes; the protected destructor prevents
 * deleting one through this type.
 */
#pragma once
#include "Common/GameTypes.h"

class HaremDataProtocol {
public:
    virtual void onHaremDataUpdate() = 0;
    virtual void onHaremHave(HaremType lady, bool owned) = 0;
    virtual void onHaremClimaxEnable(HaremType, bool) {}

protected:
    ~HaremDataProtocol() = default;
};
