#pragma once
#include <string>

// One war report, kept in the archive as its JSON text.
struct DebrisJsonData {
    std::string atkTime;     // epoch seconds, decimal
    int atkTeamID = 0;
    int atkCityID = 0;
    int isWin = 0;
    int isRead = 0;
    std::string enemyAtks;   // four numbers joined with "-"
    std::string myDefences;  // four numbers joined with "-"
};
