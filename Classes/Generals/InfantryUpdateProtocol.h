#pragma once

// Told by the infantry row of the army list when its soldiers reach level 10 or 20.
class InfantryUpdateProtocol {
public:
    virtual void onInfantryUpdate() = 0;

protected:
    ~InfantryUpdateProtocol() = default;
};
