#pragma once

// Told by the archer row of the army list when its soldiers reach level 10 or 20.
class ArcherUpdateProtocol {
public:
    virtual void onArcherUpdate() = 0;

protected:
    ~ArcherUpdateProtocol() = default;
};
