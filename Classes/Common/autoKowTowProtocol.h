#pragma once

// Automatic kowtow phases; no step of the clock starts one yet.
class autoKowTowProtocol {
public:
    virtual ~autoKowTowProtocol() = default;
    virtual void onAutoKowTowBegain(int count) = 0;
    virtual void onAutoKowTowContinue(int count) = 0;
    virtual void onAutoKowTowEnd(int count) = 0;
};
