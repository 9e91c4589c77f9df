// Packs files into the "qxgamedata" format: quindar_pack OUTPUT FILE...
// Each file is stored under its own file name, in the order given.
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Common/PackedResourceFormat.h"

namespace {

bool readFile(const std::string& path, std::vector<unsigned char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // The iterators copy raw bytes without skipping whitespace. An empty file opens normally, so
    // it yields an empty vector and success.
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool compress(const std::vector<unsigned char>& input, std::vector<unsigned char>& out) {
    // compressBound gives the worst-case size, so compress2 has room even for data that does not
    // shrink. compress2 then overwrites size with the bytes really written, and the second resize
    // trims the buffer to that length.
    uLongf size = compressBound(static_cast<uLong>(input.size()));
    out.resize(size);
    if (compress2(out.data(), &size, input.data(), static_cast<uLong>(input.size()), Z_BEST_COMPRESSION) != Z_OK) {
        return false;
    }
    out.resize(size);
    return true;
}

std::string fileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // "art/ui/icon.png" becomes "icon.png", and a path without a slash is kept whole. Only '/'
    // separates folders here; a backslash stays part of the name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: quindar_pack OUTPUT FILE...\n");
        return 2;
    }
    std::vector<unsigned char> packed = PackedResourceFormat::header();
    for (int i = 2; i < argc; ++i) {
        const std::string name = fileName(argv[i]);
        std::vector<unsigned char> content, compressed;
        if (!readFile(argv[i], content)) {
            std::fprintf(stderr, "quindar_pack: cannot read %s\n", argv[i]);
            return 1;
        }
        // The dot must be in the file name itself: "art.d/readme" is refused because only "readme"
        // is tested. The test comes first, so such a file is never compressed.
        if (name.find('.') == std::string::npos || !compress(content, compressed)) {
            std::fprintf(stderr, "quindar_pack: cannot pack %s\n", argv[i]);
            return 1;
        }
        PackedResourceFormat::appendRecord(packed, std::vector<unsigned char>(name.begin(), name.end()), compressed);
    }
    // The output is opened, and any older one truncated, only after each input has been packed. An
    // unreadable or refused input therefore leaves an existing output as it was.
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
    if (!out.good()) {
        std::fprintf(stderr, "quindar_pack: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
