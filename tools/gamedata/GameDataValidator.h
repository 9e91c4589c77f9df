#pragma once
#include "gamedata/SqlDb.h"
#include "gamedata/TerritoryPicture.h"

#include <string>
#include <vector>

namespace gamedata {

// Checks the packaged data against what the game's code assumes of it: counts, id orders,
// cross-references between tables, list forms, format texts, the tutorial's constraints and the
// economy's growth. Each problem is one line naming the table (or file) and row, for example
// "T_Cards row 7: the probabilities sum to 0.900000, not 1".
class GameDataValidator {
public:
    // gameplay: the game-data file; archive: the archive template (may be null); story: the text
    // of "Storyline.json"; picture: the territory picture (may be null).
    static std::vector<std::string> validate(SqlDb& gameplay, SqlDb* archive, const std::string& story,
                                             const TerritoryPicture* picture = nullptr);

    // The value kinds a printf-style text asks for, in order: 'i' integer, 'r' real, 's' text;
    // "%%" asks for none. A placeholder the game's formatter refuses gives '?'.
    static std::string placeholderKinds(const std::string& format);
};

}  // namespace gamedata
