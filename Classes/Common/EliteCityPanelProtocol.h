#pragma once

// Told the elite level the elite city panel's player chose.
class EliteCityPanelProtocol {
public:
    virtual void onEliteLevelSelected(int levelId) = 0;

protected:
    // Never deleted through the interface.
    ~EliteCityPanelProtocol() = default;
};
