// Collects the characters the bitmap font's page must hold (see CharacterSet.h) into a list the
// placeholder-art tool draws from.
//
//   quindar_font_chars OUT ROOT --sources DIR... --data FILE...
//
// Sources are the .cpp and .h files below each DIR; every origin is written relative to ROOT.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CharacterSet.h"
#include "FileText.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> sourcesBelow(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
    }
    // Directory order differs between machines; the first origin of a character must not.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: quindar_font_chars OUT ROOT --sources DIR... --data FILE...\n");
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path root = argv[2];
    std::vector<fs::path> sources, data;
    std::vector<fs::path>* into = nullptr;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sources") into = &sources;
        else if (arg == "--data") into = &data;
        else if (into) into->push_back(arg);
        else {
            std::fprintf(stderr, "quindar_font_chars: %s before --sources or --data\n", arg.c_str());
            return 2;
        }
    }
    std::sort(data.begin(), data.end());

    CharacterSet set;
    set.addPrintableAscii();
    std::string text;
    for (const auto& dir : sources) {
        for (const auto& file : sourcesBelow(dir)) {
            if (!readFileText(file.string(), text)) {
                std::fprintf(stderr, "quindar_font_chars: cannot read %s\n", file.c_str());
                return 1;
            }
            set.addSourceLiterals(text, fs::relative(file, root).generic_string());
        }
    }
    for (const auto& file : data) {
        if (!readFileText(file.string(), text)) {
            std::fprintf(stderr, "quindar_font_chars: cannot read %s\n", file.c_str());
            return 1;
        }
        set.addDataText(text, fs::relative(file, root).generic_string());
    }
    std::ofstream list(out, std::ios::binary | std::ios::trunc);
    list << set.toList();
    if (!list.good()) {
        std::fprintf(stderr, "quindar_font_chars: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
