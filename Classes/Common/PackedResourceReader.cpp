#include "Common/PackedResourceReader.h"

#include "Common/PackedResourceFormat.h"
#include "s2d/Log.h"

namespace {

// Splits "base.ext" at its first point; false when either side is empty or there is no point.
bool splitName(const std::string& name, std::string& base, std::string& extension) {
    const size_t dot = name.find('.');
    if (dot == std::string::npos || dot == 0) return false;
    const size_t end = name.find('.', dot + 1);
    base = name.substr(0, dot);
    extension = name.substr(dot + 1, end == std::string::npos ? std::string::npos : end - dot - 1);
    return !extension.empty();
}

}  // namespace

uint32_t PackedResourceReader::readNumber(const unsigned char* bytes, int length) {
    uint32_t value = 0;
    for (int i = length - 1; i >= 0; --i) value = value * 256u + bytes[i];
    return value;
}

std::vector<PackedResource> PackedResourceReader::read(const s2d::Data& file) {
    using namespace PackedResourceFormat;
    std::vector<PackedResource> records;
    if (file.size() < kHeaderSize) {
        s2d::log("qxgamedata: file of %zu bytes has no header", file.size());
        return records;
    }
    size_t pos = kHeaderSize;
    while (pos < file.size()) {
        const size_t left = file.size() - pos;
        if (left < kRecordHeadSize) {
            s2d::log("qxgamedata: truncated record head at offset %zu", pos);
            break;
        }
        const uint64_t nameLength = readNumber(&file[pos], 4);
        const uint64_t payloadLength = readNumber(&file[pos + 4], 4);
        if (nameLength + payloadLength > left - kRecordHeadSize) {
            s2d::log("qxgamedata: record at offset %zu runs past the end of the file", pos);
            break;
        }
        const unsigned char* nameBytes = &file[pos + kRecordHeadSize];
        const unsigned char* payloadBytes = nameBytes + nameLength;
        const size_t recordStart = pos;
        pos += kRecordHeadSize + nameLength + payloadLength;

        std::string name;
        name.reserve(nameLength);
        for (uint64_t i = 0; i < nameLength; ++i) name.push_back(static_cast<char>(realNameByte(nameBytes[i])));
        PackedResource record;
        if (!splitName(name, record.baseName, record.extension)) {
            s2d::log("qxgamedata: record at offset %zu has no base name and extension, skipped", recordStart);
            continue;
        }
        if (payloadLength < 2) {
            s2d::log("qxgamedata: record \"%s\" has a payload of %u bytes, skipped", name.c_str(),
                     static_cast<unsigned>(payloadLength));
            continue;
        }
        s2d::Data payload(payloadBytes, payloadBytes + payloadLength);
        restorePayloadHead(payload);
        auto inflated = s2d::inflateData(payload.data(), payload.size(), kMaxInflatedSize);
        if (!inflated) {
            s2d::log("qxgamedata: record \"%s\" does not inflate, skipped", name.c_str());
            continue;
        }
        record.content = std::move(*inflated);
        records.push_back(std::move(record));
    }
    return records;
}
