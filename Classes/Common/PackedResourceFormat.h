#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The layout of "qxgamedata", shared by the packer (tools/) and the resource loader.
//
//   header   kHeaderSize bytes, not read back (magic, version, reserved)
//   records  back to back until the end of the file:
//            u32 LE name length N, u32 LE payload length M, N name bytes, M payload bytes
//
// The payload is a zlib stream. Name bytes are stored plus kNameShift, the payload's first
// byte plus kPayloadShift0 and its second byte minus kPayloadShift1 (all modulo 256). The
// shifts only hide names and the zlib header from a casual look; they are a format, not a secret.
namespace PackedResourceFormat {

constexpr std::size_t kHeaderSize = 16;
constexpr unsigned char kMagic[8] = {'Q', 'X', 'G', 'D', 'P', 'A', 'C', 'K'};
constexpr uint32_t kVersion = 1;
constexpr std::size_t kRecordHeadSize = 8;

constexpr unsigned char kNameShift = 0x2B;
constexpr unsigned char kPayloadShift0 = 0x11;
constexpr unsigned char kPayloadShift1 = 0x35;

inline unsigned char storedNameByte(unsigned char real) { return static_cast<unsigned char>(real + kNameShift); }
inline unsigned char realNameByte(unsigned char stored) { return static_cast<unsigned char>(stored - kNameShift); }

inline void alterPayloadHead(std::vector<unsigned char>& payload) {
    if (payload.size() > 0) payload[0] = static_cast<unsigned char>(payload[0] + kPayloadShift0);
    if (payload.size() > 1) payload[1] = static_cast<unsigned char>(payload[1] - kPayloadShift1);
}

inline void restorePayloadHead(std::vector<unsigned char>& payload) {
    if (payload.size() > 0) payload[0] = static_cast<unsigned char>(payload[0] - kPayloadShift0);
    if (payload.size() > 1) payload[1] = static_cast<unsigned char>(payload[1] + kPayloadShift1);
}

inline void appendUint32(std::vector<unsigned char>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

inline std::vector<unsigned char> header() {
    std::vector<unsigned char> out(kMagic, kMagic + sizeof kMagic);
    appendUint32(out, kVersion);
    appendUint32(out, 0);
    return out;
}

// One record as stored: name bytes shifted, payload (already zlib-compressed) with its head altered.
inline void appendRecord(std::vector<unsigned char>& out, const std::vector<unsigned char>& name,
                         std::vector<unsigned char> compressedPayload) {
    appendUint32(out, static_cast<uint32_t>(name.size()));
    appendUint32(out, static_cast<uint32_t>(compressedPayload.size()));
    for (unsigned char c : name) out.push_back(storedNameByte(c));
    alterPayloadHead(compressedPayload);
    out.insert(out.end(), compressedPayload.begin(), compressedPayload.end());
}

}  // namespace PackedResourceFormat
