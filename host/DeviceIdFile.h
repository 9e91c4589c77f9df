#pragma once
#include <optional>
#include <string>

// This install's device id, kept in a file of the data folder as a phone keeps its own: 32
// lower-case hexadecimal digits on the first line.
namespace DeviceIdFile {

constexpr const char* kFileName = "device-id";
constexpr size_t kHexDigits = 32;

// The id the file holds; nothing when it is missing or its first line is not such an id.
std::optional<std::string> read(const std::string& path);
// The file's id, or a new one drawn from the random service and written there when the file
// holds none (a damaged file is replaced).
std::string install(const std::string& path);

}  // namespace DeviceIdFile
