#pragma once

class BaseSoldier;

// Told each time one of the player's generals on the field loses hit points.
class GeneralBloodProtocol {
public:
    virtual ~GeneralBloodProtocol() = default;
    virtual void onGeneralBloodChange(BaseSoldier* general) = 0;
};
