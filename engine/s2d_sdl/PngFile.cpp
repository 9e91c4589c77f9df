#include "s2d_sdl/PngFile.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace s2d::sdl {

namespace {
constexpr int kCompressionLevel = 1;
}  // namespace

bool writePng(const std::string& path, const uint8_t* rgba, int width, int height, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (!rgba || width <= 0 || height <= 0) return fail("no pixels");
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return fail("cannot open the file for writing");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return fail("out of memory");
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(rgba + static_cast<size_t>(y) * static_cast<size_t>(width) * 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return fail("the picture could not be written");
    }
    png_init_io(png, file);
    // Screenshots are written while the game runs: the fastest deflate level and one fixed row
    // filter (trying every filter per row costs more than all the compression) keep a window-sized
    // picture to a few milliseconds.
    png_set_compression_level(png, kCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(file) != 0) return fail("the file could not be closed");
    return true;
}

}  // namespace s2d::sdl
