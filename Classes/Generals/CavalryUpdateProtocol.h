#pragma once

// Told by the cavalry row of the army list when its soldiers reach level 10 or 20.
class CavalryUpdateProtocol {
public:
    virtual void onCavalryUpdate() = 0;

protected:
    ~CavalryUpdateProtocol() = default;
};
