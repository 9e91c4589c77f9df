#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "s2d/Ref.h"
#include "s2d/Types.h"

namespace s2d {

class Image;

// A picture the renderer could draw. Headless, it keeps its size, its pixel format tag and,
// when it was made from pixels, those pixels as 8-bit RGBA. One made from a PNG file's bytes
// keeps the bytes and decodes them the first time its pixels are asked for, so a run that
// never draws never decodes.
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
    // The bytes of a picture file. A PNG takes its size and alpha from its header and is decoded
    // on first use of its pixels (a picture that then fails to decode has none); anything else
    // is decoded at once. False when the bytes give no picture.
    bool initWithEncodedImage(std::vector<unsigned char> encoded, const std::string& path);
    // Raw RGBA8888 bytes of pixelsWide x pixelsHigh; other formats keep no pixels.
    bool initWithData(const void* data, size_t length, PixelFormat format, int pixelsWide, int pixelsHigh,
                      const Size& contentSize);
    // Takes RGBA8888 pixels of pixelsWide x pixelsHigh over without copying them, so a large
    // picture is held once; false, keeping nothing, when the length is not that size.
    bool initWithPixels(std::vector<unsigned char> rgba, int pixelsWide, int pixelsHigh, const Size& contentSize);
    // A texture of that size without pixels (render targets, stand-ins for absent art).
    bool initWithSize(int pixelsWide, int pixelsHigh, PixelFormat format);

    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    Size getContentSize() const { return contentSize_; }
    Size getContentSizeInPixels() const { return Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_)); }
    PixelFormat getPixelFormat() const { return format_; }
    bool hasPremultipliedAlpha() const { return false; }
    // Both decode the picture's bytes first when they are still waiting.
    bool hasPixels() const { return !pixels().empty(); }
    const std::vector<unsigned char>& pixels() const;
    // Whether the pixels wait to be decoded from the picture's bytes (for checks that nothing
    // decodes headless).
    bool isDecodePending() const { return pixels_.empty() && !encoded_.empty(); }
    // The pixels for a renderer that keeps its own copy: handed over (the texture keeps only its
    // bytes, and a later use decodes anew) when the bytes can give them again, else copied.
    std::vector<unsigned char> takePixels();
    // Replaces the pixels (RGBA8888 of the texture's size; other lengths are refused), as a
    // renderer does when it draws into a render target.
    bool updatePixels(const unsigned char* rgba, size_t length);
    // Changes the pixels where they lie, without a second copy of a large picture: `edit` gets
    // the RGBA8888 bytes of the texture's size. False, calling nothing, when it holds none.
    bool editPixels(const std::function<void(unsigned char* rgba, size_t length)>& edit);
    // Changes whenever the pixels do (renderers key their copies by it).
    uint64_t getPixelsVersion() const { return pixelsVersion_; }
    // Where it came from (file path or cache key); empty for made textures.
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }
    std::string getDescription() const;

private:
    void decodePending() const;

    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    Size contentSize_;
    PixelFormat format_ = PixelFormat::NONE;
    // Decoded on demand from encoded_, which is kept (it is small) unless it fails to decode.
    mutable std::vector<unsigned char> pixels_;
    mutable std::vector<unsigned char> encoded_;
    uint64_t pixelsVersion_ = 0;
    std::string path_;
};

}  // namespace s2d
