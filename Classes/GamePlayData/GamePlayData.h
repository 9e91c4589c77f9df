#pragma once

// The in-memory catalogue of the game data. Stand-in until the catalogue is built: it holds
// the military command value read from the archive at load and no tables yet, so it counts
// no minister rows.
class GamePlayData {
public:
    static GamePlayData* getInstance();
    static void resetInstance();

    void loadDataFromGamePlay();

    int getMinisterDataCount() const { return 0; }
    int getCurrentBuyBinQuanValue() const { return m_buyBinQuanValue; }
    void setCurrentBuyBinQuanValue(int value) { m_buyBinQuanValue = value; }

private:
    GamePlayData() = default;
    int m_buyBinQuanValue = 0;
};
