#include "ArchivePresets.h"

#include "Common/ResourceLoader.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/ArchiveKeyTable.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/ArchiveValue.h"
#include "s2d/FileUtils.h"

std::string checkArchivePresets(const ArchivePresetList& presets) {
    for (const auto& [name, value] : presets) {
        const std::optional<ArchiveKeyRef> ref = ArchiveKeyTable::findName(name);
        if (!ref) return "--archive-set: '" + name + "' is not an archive key";
        const ArchiveKeyDef& def = ArchiveKeyTable::get(ref->key);
        // A key's own default (such as "NONE" for a force without cities) is a value it holds.
        if (value != def.defaultText && !ArchiveValue::isWellFormed(def.encoding, value)) {
            return "--archive-set: '" + value + "' is not a value of " + name;
        }
    }
    return {};
}

bool writeArchivePresets(const ArchivePresetList& presets) {
    if (presets.empty()) return true;
    // The archive and its template are found as the game finds them.
    s2d::FileUtils::getInstance()->setSearchPaths(ResourceLoader::searchPaths());
    bool stored = true;
    {
        ArchiveTransaction scope;
        for (const auto& [name, value] : presets) {
            if (!(stored = GameDatabase::getInstance()->setGameAValueForKey(name, value))) break;
        }
        stored = stored && scope.commit();
    }
    // The game opens its own connection at start-up.
    GameDatabase::resetInstance();
    return stored;
}
