#pragma once
#include <string>

namespace gamedata {

// Builds the encrypted game-data file "gameplay" at outPath from the readable sources in dataDir:
// the table definitions (schema.sql), the hand-written tables (tables/*.sql, in name order) and
// the generated tables (Generators.h). The file is written beside outPath and renamed into place,
// so a failed build never leaves a half-written file. Throws on any failure.
void buildGameplay(const std::string& dataDir, const std::string& outPath, const std::string& key);

// Builds the encrypted archive template "gameA": table "T_GameSave" with row 1, holding the
// read-only keys "kHasUnlockedGeneral_%d_Skill" of the 21 generals, set for the generals whose
// battle entrance brings a buff (13 to 18 and the ruler, 20). Keyed with the salt of the game
// data at gameplayPath (built first).
void buildArchiveTemplate(const std::string& outPath, const std::string& key, const std::string& gameplayPath);

// The generals whose skill the template unlocks.
bool templateUnlocksGeneralSkill(int general);

}  // namespace gamedata
