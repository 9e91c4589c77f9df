#pragma once

// Told after a defence building of a city changed level, with the city's defence rate in
// percent. Held by address in a set, never deleted through this interface.
class GameDefUpgProtocol {
public:
    virtual void onGameDefUpg(int city, int rate) = 0;

protected:
    ~GameDefUpgProtocol() = default;
};
