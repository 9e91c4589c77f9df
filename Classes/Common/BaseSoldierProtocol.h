#pragma once

class BaseSoldier;

// Told by a battle unit's target when that target has died.
class BaseSoldierProtocol {
public:
    virtual ~BaseSoldierProtocol() = default;
    virtual void onSoldierDied(BaseSoldier* dead) = 0;
};
