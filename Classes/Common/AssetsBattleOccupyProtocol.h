#pragma once

// Told when a won battle takes a city.
class AssetsBattleOccupyProtocol {
public:
    virtual ~AssetsBattleOccupyProtocol() = default;
    virtual void onBattleResultOccupy(int city) = 0;
};
