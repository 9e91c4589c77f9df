/*
 * Reports a finished ActiveEventType to a listener that cannot be deleted through it.
 */
#pragma once
#include "Common/GameTypes.h"

class ActiveProgressProtocol {
public:
    virtual void onActiveSuccess(ActiveEventType type) = 0;

protected:
    ~ActiveProgressProtocol() = default;
};
