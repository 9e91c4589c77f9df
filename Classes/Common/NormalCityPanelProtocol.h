#pragma once
// Told which level the city battle panel picked (the panel never calls it; the dialog keeps the id).
class NormalCityPanelProtocol {
public:
    virtual void onLevelSelected(int levelId) = 0;
protected:
    ~NormalCityPanelProtocol() = default;
};
