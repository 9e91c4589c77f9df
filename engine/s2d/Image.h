#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "s2d/Ref.h"
#include "s2d/Types.h"

namespace s2d {

// A decoded picture. PNG is decoded to 8-bit RGBA, rows top first; JPEG is only recorded
// (its size is read from the header, no pixels are kept).
class Image : public Ref {
public:
    enum class Format { UNKNOWN, PNG, JPG, RAW_DATA };

    Image() = default;

    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const unsigned char* data, size_t length);
    // 8 bits per component RGBA, not premultiplied, rows top first.
    bool initWithRawData(const unsigned char* data, size_t length, int width, int height,
                         int bitsPerComponent = 8, bool premultiplied = false);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Format getFileType() const { return format_; }
    bool hasAlpha() const { return hasAlpha_; }
    bool hasPixels() const { return !pixels_.empty(); }
    const unsigned char* getData() const { return pixels_.empty() ? nullptr : pixels_.data(); }
    size_t getDataLen() const { return pixels_.size(); }
    const std::vector<unsigned char>& pixels() const { return pixels_; }
    // Hands the pixels over (a texture taking a large picture), leaving the image without them.
    std::vector<unsigned char> takePixels() { return std::move(pixels_); }
    // Transparent black outside the picture or when no pixels are kept.
    Color4B getPixel(int x, int y) const;
    const std::string& getFilePath() const { return filePath_; }

private:
    bool decodePng(const unsigned char* data, size_t length);
    bool readJpegSize(const unsigned char* data, size_t length);
    void reset();

    int width_ = 0;
    int height_ = 0;
    Format format_ = Format::UNKNOWN;
    bool hasAlpha_ = false;
    std::vector<unsigned char> pixels_;
    std::string filePath_;
};

}  // namespace s2d
