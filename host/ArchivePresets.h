#pragma once
#include <string>
#include <utility>
#include <vector>

// Archive values the host stores before the game starts, so a run can begin from any state.
using ArchivePresetList = std::vector<std::pair<std::string, std::string>>;

// Empty when every name is a key of the archive and every value reads in its key's encoding;
// else what is wrong with the first one that is not.
std::string checkArchivePresets(const ArchivePresetList& presets);

// Stores the values in the writable path's archive (made from the package's template when
// there is none) in one transaction. False, with nothing stored, when any write fails.
bool writeArchivePresets(const ArchivePresetList& presets);
