#pragma once
#include <string>
#include <vector>

namespace gamedata {

// Reads a tab-separated source: one record a line, "#" lines and blank lines skipped. Throws
// when the file is missing or a record has fewer than minFields fields, naming file and line.
std::vector<std::vector<std::string>> readTsv(const std::string& path, size_t minFields);

// The whole text of a file; throws when it cannot be read.
std::string readFile(const std::string& path);

}  // namespace gamedata
