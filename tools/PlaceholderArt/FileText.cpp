/*
 * Copies a file's bytes unchanged into a string; on failure the string stays untouched.
 */
#include "FileText.h"

#include <fstream>
#include <sstream>

bool readFileText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}
