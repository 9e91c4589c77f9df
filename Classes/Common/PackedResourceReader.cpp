/*
 * Reads the records of a packed resource file one after another and inflates their payloads.
 * nextSpan finds a record's bounds and decodes its name without inflating, and both next and
 * baseNames walk the file with it. A bad name or payload normally costs only that record, while a
 * broken record head or an exhausted size limit ends the reading.
 */
#include "Common/PackedResourceReader.h"

#include <algorithm>

#include "Common/PackedResourceFormat.h"
#include "s2d/Log.h"

namespace {

// Splits "base.ext" at its first point; false when either side is empty or there is no point.
bool splitName(const std::string& name, std::string& base, std::string& extension) {
    const size_t dot = name.find('.');
    if (dot == std::string::npos || dot == 0) return false;
    // The extension stops at a second point, so "a.b.c" gives "a" and "b".
    const size_t end = name.find('.', dot + 1);
    base = name.substr(0, dot);
    extension = name.substr(dot + 1, end == std::string::npos ? std::string::npos : end - dot - 1);
    return !extension.empty();
}

}  // namespace

uint32_t PackedResourceReader::readNumber(const unsigned char* bytes, int length) {
    uint32_t value = 0;
    // The lowest byte comes first in the file, so the loop runs from the last byte down: 10 02 00
    // 00 in hex gives 528. More than four bytes would overflow the result.
    for (int i = length - 1; i >= 0; --i) value = value * 256u + bytes[i];
    return value;
}

PackedResourceReader::PackedResourceReader(s2d::Data file, std::size_t maxTotalInflated)
    : file_(std::move(file)), pos_(PackedResourceFormat::kHeaderSize), maxTotalInflated_(maxTotalInflated) {
    if (file_.size() < PackedResourceFormat::kHeaderSize) {
        s2d::logWarning("qxgamedata: file of %zu bytes has no header", file_.size());
        stopped_ = true;
    }
}

// Moves pos past the record on success; on failure pos and span stay as they were. The span's
// payload points into the file's own bytes, so the file must outlive it.
bool PackedResourceReader::nextSpan(const s2d::Data& file, std::size_t& pos, RecordSpan& span, bool quiet) {
    using namespace PackedResourceFormat;
    if (pos >= file.size()) return false;
    const size_t left = file.size() - pos;
    if (left < kRecordHeadSize) {
        if (!quiet) s2d::logWarning("qxgamedata: truncated record head at offset %zu", pos);
        return false;
    }
    const uint64_t nameLength = readNumber(&file[pos], 4);
    const uint64_t payloadLength = readNumber(&file[pos + 4], 4);
    // The sum is taken in 64 bits, so two large 32-bit lengths cannot wrap round and pass the
    // check. With 100 bytes left, name and payload may take 92 together.
    if (nameLength + payloadLength > left - kRecordHeadSize) {
        if (!quiet) s2d::logWarning("qxgamedata: record at offset %zu runs past the end of the file", pos);
        return false;
    }
    const unsigned char* nameBytes = &file[pos + kRecordHeadSize];
    span.start = pos;
    span.name.clear();
    span.name.reserve(nameLength);
    for (uint64_t i = 0; i < nameLength; ++i) span.name.push_back(static_cast<char>(realNameByte(nameBytes[i])));
    span.payload = nameBytes + nameLength;
    span.payloadLength = payloadLength;
    pos += kRecordHeadSize + nameLength + payloadLength;
    return true;
}

std::optional<PackedResource> PackedResourceReader::next() {
    RecordSpan span;
    while (!stopped_ && nextSpan(file_, pos_, span, false)) {
        PackedResource record;
        if (!splitName(span.name, record.baseName, record.extension)) {
            s2d::logWarning("qxgamedata: record at offset %zu has no base name and extension, skipped", span.start);
            continue;
        }
        // Both of the first two bytes are stored shifted, so a shorter payload cannot hold a
        // complete stream head.
        if (span.payloadLength < 2) {
            s2d::logWarning("qxgamedata: record \"%s\" has a payload of %u bytes, skipped", span.name.c_str(),
                     static_cast<unsigned>(span.payloadLength));
            continue;
        }
        // A record may use the limit for one record or what is left of the total, whichever is
        // less. With a total of 100 and 70 used, at most 30 remain.
        const size_t budget = std::min(kMaxInflatedSize, maxTotalInflated_ - inflatedTotal_);
        // A copy is needed because restoring the head changes the bytes, and the file itself stays
        // as it was read.
        s2d::Data payload(span.payload, span.payload + span.payloadLength);
        PackedResourceFormat::restorePayloadHead(payload);
        auto inflated = s2d::inflateData(payload.data(), payload.size(), budget);
        if (!inflated && budget < kMaxInflatedSize) {
            // Telling "too large" from "broken" would cost a second inflation; near the cap both stop.
            s2d::logWarning("qxgamedata: record \"%s\" does not inflate within the %zu bytes left of the file's %zu; "
                     "reading stopped", span.name.c_str(), budget, maxTotalInflated_);
            stopped_ = true;
            break;
        }
        // Here the record had the full allowance for one record, so the failure is its own and the
        // next one is still tried.
        if (!inflated) {
            s2d::logWarning("qxgamedata: record \"%s\" does not inflate, skipped", span.name.c_str());
            continue;
        }
        inflatedTotal_ += inflated->size();
        record.content = std::move(*inflated);
        return record;
    }
    // Once set, later calls return nothing at once and do not repeat the warnings.
    stopped_ = true;
    return std::nullopt;
}

std::vector<std::string> PackedResourceReader::baseNames(const s2d::Data& file) {
    std::vector<std::string> names;
    if (file.size() < PackedResourceFormat::kHeaderSize) return names;
    size_t pos = PackedResourceFormat::kHeaderSize;
    RecordSpan span;
    std::string base;
    std::string extension;
    while (nextSpan(file, pos, span, true)) {
        // These are the same name and length checks as in next, but nothing is inflated, so a name
        // can be listed whose record next would drop. Repeated names stay in the list.
        if (splitName(span.name, base, extension) && span.payloadLength >= 2) names.push_back(base);
    }
    return names;
}

// Returns whatever could be read before the end or the first stop, in file order; skipped records
// leave no gap.
std::vector<PackedResource> PackedResourceReader::read(const s2d::Data& file) {
    std::vector<PackedResource> records;
    PackedResourceReader reader(file);
    while (auto record = reader.next()) records.push_back(std::move(*record));
    return records;
}
