#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "s2d/FileUtils.h"

// One file taken out of "qxgamedata": its name split at the first point, its content inflated.
struct PackedResource {
    std::string baseName;
    std::string extension;
    s2d::Data content;
};

// Reads the records of a packed resource file one at a time, so a caller can use each record
// and drop it before the next is inflated. Nothing in the file is trusted: a record whose
// lengths run past the end stops the reading (the records before it stay); a record with a bad
// name, a too-short payload or a payload that does not inflate is skipped; once the records
// read so far inflate to more than the file's total cap the reading stops. Each case is logged.
class PackedResourceReader {
public:
    // Largest inflated size accepted for one record, and for all the records of one file.
    static constexpr std::size_t kMaxInflatedSize = 64u * 1024u * 1024u;
    static constexpr std::size_t kMaxTotalInflatedSize = 256u * 1024u * 1024u;

    explicit PackedResourceReader(s2d::Data file, std::size_t maxTotalInflated = kMaxTotalInflatedSize);

    // The next sound record; nothing once the reading has stopped or the file is done.
    std::optional<PackedResource> next();

    // The base names of the records, in file order, read from the record heads without
    // inflating anything (a payload that will not inflate still has its name here).
    static std::vector<std::string> baseNames(const s2d::Data& file);
    // Every sound record at once; for tools and tests.
    static std::vector<PackedResource> read(const s2d::Data& file);

    // The little-endian unsigned number of `length` bytes (at most 4 are meaningful).
    static uint32_t readNumber(const unsigned char* bytes, int length);

private:
    // The next record's name and payload bounds, advancing past it; false at the end (logged
    // unless quiet when the file runs out inside a record).
    struct RecordSpan {
        std::size_t start = 0;
        std::string name;
        const unsigned char* payload = nullptr;
        std::size_t payloadLength = 0;
    };
    static bool nextSpan(const s2d::Data& file, std::size_t& pos, RecordSpan& span, bool quiet);

    s2d::Data file_;
    std::size_t pos_;
    std::size_t maxTotalInflated_;
    std::size_t inflatedTotal_ = 0;
    bool stopped_ = false;
};
