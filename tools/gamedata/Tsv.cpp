/*
 * Loads a whole file into memory and cuts it into records of tab-separated fields, using
 * splitKeepingEmpty so that empty fields keep their position.
 */
#include "gamedata/Tsv.h"

#include "gamedata/Numbers.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace gamedata {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::vector<std::string>> readTsv(const std::string& path, size_t minFields) {
    std::istringstream in(readFile(path));
    std::vector<std::vector<std::string>> records;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before any line is skipped, so the number in an error matches the line in the
        // file.
        ++number;
        // The file is read in binary, so a Windows line end leaves '\r' behind. Removing it first
        // lets a line holding only '\r' count as blank.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        auto fields = splitKeepingEmpty(line, '\t');
        if (fields.size() < minFields) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": expected " +
                                     std::to_string(minFields) + " fields, found " +
                                     std::to_string(fields.size()));
        }
        records.push_back(std::move(fields));
    }
    return records;
}

}  // namespace gamedata
