/*
 * Holds a picture as RGBA bytes, as encoded file bytes still to be decoded, as both, or as a bare
 * size. The init methods set size, format tag and storage together and take a new pixels version;
 * the PNG path stores just the encoded bytes. Reading, taking or editing pixels first runs
 * decodePending if pixels_ is empty while encoded_ is not. Whatever replaces the pixels must also
 * clear encoded_, because takePixels relies on those bytes giving the same picture again.
 */
#include "s2d/Texture2D.h"

#include <png.h>

#include <cstdio>
#include <cstring>

#include "s2d/Image.h"
#include "s2d/Log.h"
#include "s2d/Ref.h"

namespace s2d {

namespace {
// One counter serves all textures, so a number is not handed out twice and can key a renderer's
// copy by itself. The first value is 1; 0 stays with textures that were never filled.
uint64_t nextPixelsVersion() {
    static uint64_t version = 0;
    return ++version;
}
}  // namespace

namespace {
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct PngHeader {
    int width = 0;
    int height = 0;
    bool alpha = false;
};

// The size and alpha a PNG's header chunks declare; reading them inflates nothing.
bool readPngHeader(const std::vector<unsigned char>& bytes, PngHeader& header) {
    // The length test comes first, so memcmp does not read past a buffer shorter than the
    // signature.
    if (bytes.size() < sizeof kPngSignature || std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0)
        return false;
    png_image image;
    // libpng requires the struct to be zeroed and its version set before the read begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    header.width = static_cast<int>(image.width);
    header.height = static_cast<int>(image.height);
    header.alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // No finish call follows, so the read state libpng allocated must be freed here.
    png_image_free(&image);
    return header.width > 0 && header.height > 0;
}

Texture2D::PixelFormat& defaultFormat() {
    static Texture2D::PixelFormat format = Texture2D::PixelFormat::AUTO;
    return format;
}
}  // namespace

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) { defaultFormat() = format; }
Texture2D::PixelFormat Texture2D::getDefaultAlphaPixelFormat() { return defaultFormat(); }

const char* Texture2D::pixelFormatName(PixelFormat format) {
    switch (format) {
        case PixelFormat::AUTO: return "AUTO";
        case PixelFormat::BGRA8888: return "BGRA8888";
        case PixelFormat::RGBA8888: return "RGBA8888";
        case PixelFormat::RGB888: return "RGB888";
        case PixelFormat::RGB565: return "RGB565";
        case PixelFormat::A8: return "A8";
        case PixelFormat::I8: return "I8";
        case PixelFormat::AI88: return "AI88";
        case PixelFormat::RGBA4444: return "RGBA4444";
        case PixelFormat::RGB5A1: return "RGB5A1";
        case PixelFormat::NONE: return "NONE";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "NONE";
}

bool Texture2D::initWithImage(Image* image) { return initWithImage(image, defaultFormat()); }

// Checks come before any member is changed, so a refused image leaves the texture as it was. The
// format is stored as a tag; the pixels are taken over without conversion to it.
bool Texture2D::initWithImage(Image* image, PixelFormat format) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    if (format == PixelFormat::AUTO) format = image->hasAlpha() ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
    pixelsWide_ = image->getWidth();
    pixelsHigh_ = image->getHeight();
    // Needs both pixel dimensions set first, because the size is computed from them.
    contentSize_ = getContentSizeInPixels();
    format_ = format;
    pixels_ = image->pixels();
    encoded_.clear();
    pixelsVersion_ = nextPixelsVersion();
    path_ = image->getFilePath();
    return true;
}

bool Texture2D::initWithEncodedImage(std::vector<unsigned char> encoded, const std::string& path) {
    PngHeader header;
    if (!readPngHeader(encoded, header)) {
        RefPtr<Image> image(new Image());
        image->release();  // the RefPtr holds the only reference
        if (!image->initWithImageData(encoded.data(), encoded.size()) || !initWithImage(image.get())) return false;
        // Must follow initWithImage, which sets path_ from the image's own file path.
        path_ = path;
        return true;
    }
    PixelFormat format = defaultFormat();
    if (format == PixelFormat::AUTO) format = header.alpha ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
    pixelsWide_ = header.width;
    pixelsHigh_ = header.height;
    contentSize_ = getContentSizeInPixels();
    format_ = format;
    // Empty pixels_ beside filled encoded_ is exactly the state isDecodePending reports.
    pixels_.clear();
    encoded_ = std::move(encoded);
    pixelsVersion_ = nextPixelsVersion();
    path_ = path;
    return true;
}

const std::vector<unsigned char>& Texture2D::pixels() const {
    if (isDecodePending()) decodePending();
    return pixels_;
}

std::vector<unsigned char> Texture2D::takePixels() {
    if (isDecodePending()) decodePending();
    // Without encoded bytes the pixels could not be made again, so the caller gets a copy.
    // Otherwise the move empties pixels_, which makes the texture pending once more. After a
    // failed decode both are empty and so is the result.
    if (encoded_.empty()) return pixels_;
    return std::move(pixels_);
}

// Const because it fills in pixels the texture already stands for; the version therefore stays the
// same.
void Texture2D::decodePending() const {
    RefPtr<Image> image(new Image());
    image->release();  // the RefPtr holds the only reference
    // A body that disagrees with its header is refused like one that does not decode.
    if (!image->initWithImageData(encoded_.data(), encoded_.size()) || image->getWidth() != pixelsWide_ ||
        image->getHeight() != pixelsHigh_) {
        logWarning("Texture2D: the picture %s does not decode", path_.c_str());
        // The swap frees the memory, where clear would keep the capacity. With no bytes left the
        // texture is no longer pending, so the decode is not tried or logged again; size and
        // format remain.
        std::vector<unsigned char>().swap(encoded_);
        return;
    }
    pixels_ = image->takePixels();
}

bool Texture2D::initWithData(const void* data, size_t length, PixelFormat format, int pixelsWide,
                             int pixelsHigh, const Size& contentSize) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    contentSize_ = contentSize;
    format_ = format == PixelFormat::AUTO ? PixelFormat::RGBA8888 : format;
    pixels_.clear();
    encoded_.clear();
    // Widened before multiplying, so the product is not computed in int. A 2 x 3 picture needs 24
    // bytes: of 30 given the first 24 are copied, while 20 leave the texture without pixels and
    // the call still returns true.
    const size_t needed = static_cast<size_t>(pixelsWide) * static_cast<size_t>(pixelsHigh) * 4;
    if (format_ == PixelFormat::RGBA8888 && data && length >= needed) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        pixels_.assign(bytes, bytes + needed);
    }
    pixelsVersion_ = nextPixelsVersion();
    return true;
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh, PixelFormat format) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    contentSize_ = getContentSizeInPixels();
    format_ = format == PixelFormat::AUTO ? PixelFormat::RGBA8888 : format;
    pixels_.clear();
    encoded_.clear();
    pixelsVersion_ = nextPixelsVersion();
    return true;
}

bool Texture2D::initWithPixels(std::vector<unsigned char> rgba, int pixelsWide, int pixelsHigh,
                               const Size& contentSize) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
    // The length must match exactly, unlike in initWithData, and is checked before any member
    // changes.
    if (rgba.size() != static_cast<size_t>(pixelsWide) * static_cast<size_t>(pixelsHigh) * 4) return false;
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    contentSize_ = contentSize;
    format_ = PixelFormat::RGBA8888;
    pixels_ = std::move(rgba);
    encoded_.clear();
    pixelsVersion_ = nextPixelsVersion();
    return true;
}

bool Texture2D::editPixels(const std::function<void(unsigned char* rgba, size_t length)>& edit) {
    if (isDecodePending()) decodePending();
    if (pixels_.empty() || !edit) return false;
    edit(pixels_.data(), pixels_.size());
    // The old bytes no longer match; if they were kept, takePixels would hand the edit away and
    // the next decode would bring back the unedited picture.
    encoded_.clear();
    pixelsVersion_ = nextPixelsVersion();
    return true;
}

bool Texture2D::updatePixels(const unsigned char* rgba, size_t length) {
    const size_t needed = static_cast<size_t>(pixelsWide_) * static_cast<size_t>(pixelsHigh_) * 4;
    // A texture that was never given a size has needed == 0 and is refused. One made by
    // initWithSize holds no pixels yet but accepts them here.
    if (!rgba || needed == 0 || length != needed) return false;
    pixels_.assign(rgba, rgba + needed);
    encoded_.clear();
    pixelsVersion_ = nextPixelsVersion();
    return true;
}

std::string Texture2D::getDescription() const {
    char text[256];
    // snprintf cuts the text to fit the buffer, so a long path shortens what follows it.
    std::snprintf(text, sizeof text, "<Texture2D | %s | %d x %d | %s>", path_.c_str(), pixelsWide_, pixelsHigh_,
                  pixelFormatName(format_));
    return text;
}

}  // namespace s2d
