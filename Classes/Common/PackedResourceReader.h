#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "s2d/FileUtils.h"

// One file taken out of "qxgamedata": its name split at the first point, its content inflated.
struct PackedResource {
    std::string baseName;
    std::string extension;
    s2d::Data content;
};

// Reads the records of a packed resource file. Nothing in the file is trusted: a record whose
// lengths run past the end stops the reading (the records before it stay); a record with a bad
// name, a too-short payload or a payload that does not inflate is skipped. Each case is logged.
class PackedResourceReader {
public:
    // Largest inflated size accepted for one record.
    static constexpr std::size_t kMaxInflatedSize = 64u * 1024u * 1024u;

    static std::vector<PackedResource> read(const s2d::Data& file);

    // The little-endian unsigned number of `length` bytes (at most 4 are meaningful).
    static uint32_t readNumber(const unsigned char* bytes, int length);
};
