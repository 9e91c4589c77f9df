/*
 * Keeps a device id in a file: a well-formed one is returned as it stands, and otherwise a new one
 * is drawn and written.
 */
#include "DeviceIdFile.h"

#include <algorithm>
#include <fstream>

#include "s2d/Random.h"

namespace DeviceIdFile {

namespace {
constexpr char kHex[] = "0123456789abcdef";
}  // namespace

std::optional<std::string> read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // One character more than an id, so a longer line is told from an id.
    std::string line(kHexDigits + 1, '\0');
    // A missing file reads zero characters, so the line shrinks to empty and fails the length
    // check below.
    in.read(line.data(), static_cast<std::streamsize>(line.size()));
    line.resize(static_cast<size_t>(in.gcount()));
    // 32 digits pass with or without a newline after them; a 33rd character of another kind, such
    // as a carriage return, keeps the length wrong.
    if (line.size() == kHexDigits + 1 && line.back() == '\n') line.pop_back();
    const bool hex = std::all_of(line.begin(), line.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    if (line.size() != kHexDigits || !hex) return std::nullopt;
    return line;
}

std::string install(const std::string& path) {
    if (std::optional<std::string> kept = read(path)) return *kept;
    std::string id;
    for (size_t i = 0; i < kHexDigits; ++i) id += kHex[s2d::Random::getInstance()->intInRange(0, 15)];
    std::ofstream(path, std::ios::binary | std::ios::trunc) << id << "\n";
    return id;
}

}  // namespace DeviceIdFile
