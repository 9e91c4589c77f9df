#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// What every fuzz target shares: a quiet engine (no log lines, checks that log instead of
// stopping) and a throw-away data folder for the targets that reach the archive.
namespace fuzz {

void quietEngine();
// A fresh folder under the system's temporary folder, made once per process, with a slash.
const std::string& scratchFolder();
// Points the engine's writable path and search paths at the scratch folder.
void useScratchFolder();
inline std::string textOf(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

}  // namespace fuzz
