#pragma once
#include <cstdint>
#include <string>

namespace s2d::sdl {

// Writes 8-bit straight-alpha RGBA (rows top first) as a PNG. Nothing but the pixels goes in
// (no time stamp), so equal pictures give equal files. False, with the reason, on failure.
bool writePng(const std::string& path, const uint8_t* rgba, int width, int height, std::string* error = nullptr);

}  // namespace s2d::sdl
