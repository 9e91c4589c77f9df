/*
 * Turns the City table into an RGBA picture and moves such pictures to and from PNG files. paint
 * loads every city first, then gives each pixel the colour of the closest city in range. writePng
 * and readPng both use the same layout of four bytes a pixel, rows packed without padding, so a
 * written picture can be read back into the same form.
 */
#include "gamedata/TerritoryPicture.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace gamedata {
namespace {

struct CityPlace {
    double x;
    double y;
    unsigned char rgb[3];
};

// Lets unique_ptr close the file on every way out of writePng, including the throws.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

TerritoryPicture TerritoryPicture::paint(SqlDb& gameplay) {
    std::vector<CityPlace> places;
    for (const auto& row : gameplay.rows("SELECT map_x, map_y, mask_rgb FROM City")) {
        CityPlace p{std::strtod(row[0].c_str(), nullptr), std::strtod(row[1].c_str(), nullptr), {0, 0, 0}};
        int r = 0, g = 0, b = 0;
        if (std::sscanf(row[2].c_str(), "%d-%d-%d", &r, &g, &b) != 3) {
            throw std::runtime_error("City mask colour '" + row[2] + "' is not R-G-B");
        }
        p.rgb[0] = static_cast<unsigned char>(r);
        p.rgb[1] = static_cast<unsigned char>(g);
        p.rgb[2] = static_cast<unsigned char>(b);
        places.push_back(p);
    }
    TerritoryPicture picture;
    picture.width = kWidth;
    picture.height = kHeight;
    // All zero means fully transparent, so pixels that no city claims need no further work.
    picture.rgba.assign(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    // Distances stay squared throughout, which avoids a square root for each city and pixel.
    const double limit = kLandRadius * kLandRadius;
    for (int py = 0; py < kHeight; ++py) {
        for (int px = 0; px < kWidth; ++px) {
            // Pixel centres are mapped to fractions of the picture: px = 0 gives 0.000625 and px =
            // 799 gives 0.999375. Since both axes run from 0 to 1, a radius of 0.07 spans 56
            // pixels across but 42 down.
            const double x = (px + 0.5) / kWidth;
            const double y = (py + 0.5) / kHeight;
            const CityPlace* nearest = nullptr;
            double best = limit;
            for (const auto& p : places) {
                const double d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
                // Strictly less, so a pixel exactly on the limit stays transparent and a tie goes
                // to the city that the query returned first.
                if (d < best) {
                    best = d;
                    nearest = &p;
                }
            }
            if (nearest != nullptr) {
                // Rows are stored one after another, four bytes a pixel: px = 2, py = 1 starts at
                // byte (800 + 2) * 4 = 3208.
                unsigned char* pixel = &picture.rgba[(static_cast<size_t>(py) * kWidth + px) * 4];
                pixel[0] = nearest->rgb[0];
                pixel[1] = nearest->rgb[1];
                pixel[2] = nearest->rgb[2];
                pixel[3] = 255;
            }
        }
    }
    return picture;
}

void TerritoryPicture::writePng(const std::string& path) const {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so this must be set before the writing calls
    // below. A failure in any of them arrives as a non-zero setjmp result and leaves as an
    // exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot encode " + path);
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, &rgba[static_cast<size_t>(y) * width * 4]);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

TerritoryPicture TerritoryPicture::readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        throw std::runtime_error("cannot read " + path);
    }
    // Asking for RGBA makes libpng convert other PNG colour types. It must be set before
    // PNG_IMAGE_SIZE, which computes the buffer size from the format.
    image.format = PNG_FORMAT_RGBA;
    TerritoryPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        throw std::runtime_error("cannot decode " + path);
    }
    return picture;
}

}  // namespace gamedata
