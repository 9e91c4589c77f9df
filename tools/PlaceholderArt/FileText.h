#pragma once
#include <string>

// The whole of a file as bytes; false when it cannot be opened.
bool readFileText(const std::string& path, std::string& text);
