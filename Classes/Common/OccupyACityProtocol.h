#pragma once

// Told whenever a city changes hands: taken by the player, or lost to a computer force.
class OccupyACityProtocol {
public:
    virtual ~OccupyACityProtocol() = default;
    virtual void onOccupyACityUpdated(int state, int city, bool takenByPlayer) = 0;
};
