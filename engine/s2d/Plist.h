#pragma once
#include <optional>
#include <string>

#include "s2d/Value.h"

namespace s2d {

// Reads the XML property-list format (dict, array, key, string, integer, real, true, false,
// data, date). Nothing when the text is not a well-formed property list or nests dicts and
// arrays deeper than kMaxPlistDepth.
constexpr int kMaxPlistDepth = 64;
std::optional<Value> parsePlist(const std::string& text);

// The top-level dictionary of a property-list file found through the search paths; empty when
// the file is missing or is not a dictionary.
ValueMap readPlistDictionary(const std::string& file);

// "{x,y}" and "{{x,y},{w,h}}" texts of sprite-sheet lists; zero on malformed text.
struct Vec2;
struct Size;
struct Rect;
Vec2 vec2FromString(const std::string& text);
Size sizeFromString(const std::string& text);
Rect rectFromString(const std::string& text);

}  // namespace s2d
