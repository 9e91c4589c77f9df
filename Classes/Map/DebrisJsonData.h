#pragma once
#include <optional>
#include <string>

// One war report, kept in the archive as the JSON text of one object with exactly these seven
// members in this order, written without white space.
struct DebrisJsonData {
    static constexpr const char* kNoFigures = "0-0-0-0";

    std::string atkTime;     // epoch seconds, decimal
    int atkTeamID = 0;       // the attacking force; 1 for a city the player took; 0 marks no report
    int atkCityID = 0;
    int isWin = 0;           // 1 when the attacker won
    int isRead = 0;
    std::string enemyAtks;   // four numbers joined with "-"
    std::string myDefences;  // four numbers joined with "-"

    // The record a reader answers where no report is: the four numbers 0 and no figures.
    static DebrisJsonData none();
    // Outside text: anything but a JSON object gives nothing; a missing or wrong-typed member
    // reads as its default (empty time, 0, "0-0-0-0").
    static std::optional<DebrisJsonData> fromJson(const std::string& text);
    std::string toJson() const;

    bool operator==(const DebrisJsonData&) const = default;
};
