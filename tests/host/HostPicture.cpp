/*
 * Turns a host run's screenshot and printed label lines into values that tests can compare,
 * leaving out what cannot be read instead of throwing.
 */
#include "HostPicture.h"

#include <png.h>

#include <cstdio>
#include <sstream>

Picture readPng(const std::string& path) {
    Picture p;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return p;
    image.format = PNG_FORMAT_RGBA;
    p.rgba.resize(PNG_IMAGE_SIZE(image));
    // p already has its full-size buffer here, so a failed decode returns a fresh Picture.
    if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr)) return {};
    p.width = static_cast<int>(image.width);
    p.height = static_cast<int>(image.height);
    return p;
}

std::vector<LabelBox> labelBoxes(const std::string& output, const std::string& kind) {
    std::vector<LabelBox> boxes;
    std::istringstream lines(output);
    std::string line;
    const std::string prefix = kind + " ";
    while (std::getline(lines, line)) {
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        LabelBox b;
        char text[512] = {};
        // Four numbers are enough, so a box without text is kept; longer text is cut at 511 bytes.
        if (std::sscanf(line.c_str() + prefix.size(), "%f %f %f %f %511[^\n]", &b.x, &b.y, &b.width, &b.height, text) >= 4) {
            b.text = text;
            boxes.push_back(b);
        }
    }
    return boxes;
}
