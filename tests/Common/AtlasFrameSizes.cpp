/*
 * Reads the atlas list line by line and returns a map from frame name to size, expanding a number
 * range in a name into one entry per number.
 */
#include "Common/AtlasFrameSizes.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

std::map<std::string, s2d::Size> atlasFrameSizes() {
    std::map<std::string, s2d::Size> sizes;
    std::ifstream in(std::filesystem::path(QUINDAR_TEST_FIXTURES) / ".." / ".." / "data" / "resources" / "atlases.txt");
    const std::regex range(R"(\{(\d+)-(\d+)\})");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        float width = 0;
        float height = 0;
        if (!(fields >> name >> width >> height) || name == "atlas" || name[0] == '#') continue;
        std::smatch match;
        if (!std::regex_search(name, match, range)) {
            sizes[name] = s2d::Size(width, height);
            continue;
        }
        // Both ends count and zero padding is lost: "a_{1-3}.png" gives a_1.png, a_2.png and
        // a_3.png, all of one size.
        for (int n = std::stoi(match[1]); n <= std::stoi(match[2]); ++n) {
            sizes[match.prefix().str() + std::to_string(n) + match.suffix().str()] = s2d::Size(width, height);
        }
    }
    return sizes;
}
