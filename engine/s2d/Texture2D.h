#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "s2d/Ref.h"
#include "s2d/Types.h"

namespace s2d {

class Image;

// A picture the renderer could draw. Headless, it keeps its size, its pixel format tag and,
// when it was made from pixels, those pixels as 8-bit RGBA.
class Texture2D : public Ref {
public:
    enum class PixelFormat { AUTO, BGRA8888, RGBA8888, RGB888, RGB565, A8, I8, AI88, RGBA4444, RGB5A1, NONE };

    // The format new textures from images take; AUTO picks RGBA8888 for pictures with alpha
    // and RGB888 for the others.
    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat getDefaultAlphaPixelFormat();
    static const char* pixelFormatName(PixelFormat format);

    Texture2D() = default;

    bool initWithImage(Image* image);
    bool initWithImage(Image* image, PixelFormat format);
    // Raw RGBA8888 bytes of pixelsWide x pixelsHigh; other formats keep no pixels.
    bool initWithData(const void* data, size_t length, PixelFormat format, int pixelsWide, int pixelsHigh,
                      const Size& contentSize);
    // A texture of that size without pixels (render targets, stand-ins for absent art).
    bool initWithSize(int pixelsWide, int pixelsHigh, PixelFormat format);

    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    Size getContentSize() const { return contentSize_; }
    Size getContentSizeInPixels() const { return Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_)); }
    PixelFormat getPixelFormat() const { return format_; }
    bool hasPremultipliedAlpha() const { return false; }
    bool hasPixels() const { return !pixels_.empty(); }
    const std::vector<unsigned char>& pixels() const { return pixels_; }
    // Replaces the pixels (RGBA8888 of the texture's size; other lengths are refused), as a
    // renderer does when it draws into a render target.
    bool updatePixels(const unsigned char* rgba, size_t length);
    // Changes whenever the pixels do (renderers key their copies by it).
    uint64_t getPixelsVersion() const { return pixelsVersion_; }
    // Where it came from (file path or cache key); empty for made textures.
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }
    std::string getDescription() const;

private:
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    Size contentSize_;
    PixelFormat format_ = PixelFormat::NONE;
    std::vector<unsigned char> pixels_;
    uint64_t pixelsVersion_ = 0;
    std::string path_;
};

}  // namespace s2d
