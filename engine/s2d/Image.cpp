/*
 * Turns PNG bytes or raw RGBA into pixels held in memory, and takes just the dimensions from a
 * JPEG. The leading bytes of the data choose the decoder, not the file name. A PNG header is
 * measured against fixed caps and the file's length before libpng sees it, so an oversized claim
 * is refused before the pixel buffer is allocated. Loading from data clears the earlier picture
 * first.
 */
#include "s2d/Image.h"

#include <png.h>

#include <cstdint>
#include <cstring>

#include "s2d/FileUtils.h"
#include "s2d/Log.h"

namespace s2d {

namespace {
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Caps on a decoded picture, above any atlas (the tallest, 1024 x 10707, is 42 MiB), so no
// header can ask for more whatever its rows compress to: a 1-bit picture deflates over 8000 to 1.
constexpr unsigned long long kMaxPixels = 4096ULL * 4096ULL;
constexpr unsigned long long kMaxDecodedBytes = 64ULL * 1024 * 1024;
constexpr unsigned long long kDecodedBytesPerPixel = 4;  // always decoded to 8-bit RGBA
// Deflate never expands more than 1032 to 1; the rest covers the zlib and chunk framing.
constexpr unsigned long long kMaxInflateRatio = 1032;
constexpr unsigned long long kInflateSlack = 1024;

// PNG stores numbers high byte first: 00 00 04 00 gives 1024. Each byte is widened before its
// shift, since a promoted int would overflow for a top byte of 0x80 or more.
uint32_t bigEndian32(const unsigned char* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}

// Whether the compressed rows a file of `length` bytes can hold are enough for the picture its
// header claims; a 100-byte file claiming 4096 x 4096 would otherwise cost 64 MiB up front.
bool pngHeaderFitsFile(const unsigned char* data, size_t length) {
    constexpr size_t kHeaderEnd = 8 + 8 + 13;  // signature, chunk length and type, IHDR fields
    if (length < kHeaderEnd || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    const unsigned long long width = bigEndian32(data + 16);
    const unsigned long long height = bigEndian32(data + 20);
    const unsigned bitDepth = data[24];
    const unsigned colourType = data[25];
    const unsigned channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    if (width == 0 || height == 0) return false;
    // Two 32-bit sides multiply without overflow in 64 bits, and the pixel cap is tested first so
    // that the product times four stays small.
    if (width * height > kMaxPixels || width * height * kDecodedBytesPerPixel > kMaxDecodedBytes) {
        logWarning("Image: PNG header claims %llu x %llu, more than the %llu pixels (%llu MiB) a picture may take", width,
            height, kMaxPixels, kMaxDecodedBytes >> 20);
        return false;
    }
    // Bits are rounded up to whole bytes: 10 x 10 at one bit is 100 bits, so 13 bytes. Row filter
    // bytes and padding are left out, which keeps the estimate low and errs towards accepting.
    const unsigned long long pixelBytes = (width * height * channels * bitDepth + 7) / 8;
    if (pixelBytes <= length * kMaxInflateRatio + kInflateSlack) return true;
    logWarning("Image: PNG header claims %llu x %llu, more than a file of %zu bytes can hold", width, height, length);
    return false;
}
}  // namespace

// Leaves filePath_ alone, because initWithImageFile sets it before initWithImageData comes here.
void Image::reset() {
    width_ = height_ = 0;
    format_ = Format::UNKNOWN;
    hasAlpha_ = false;
    pixels_.clear();
}

bool Image::initWithImageFile(const std::string& path) {
    const Data data = FileUtils::getInstance()->getDataFromFile(path);
    if (data.empty()) return false;
    filePath_ = FileUtils::getInstance()->fullPathForFilename(path);
    return initWithImageData(data.data(), data.size());
}

bool Image::initWithImageData(const unsigned char* data, size_t length) {
    reset();
    if (!data || length == 0) return false;
    if (length >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0)
        return decodePng(data, length);
    if (length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return readJpegSize(data, length);
    return false;
}

bool Image::initWithRawData(const unsigned char* data, size_t length, int width, int height,
                            int bitsPerComponent, bool /*premultiplied*/) {
    reset();
    if (!data || width <= 0 || height <= 0 || bitsPerComponent != 8) return false;
    // Widened before multiplying so that large sides do not overflow int. A 2 x 2 picture needs 16
    // bytes; bytes beyond that are ignored.
    const size_t needed = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (length < needed) return false;
    pixels_.assign(data, data + needed);
    width_ = width;
    height_ = height;
    hasAlpha_ = true;
    format_ = Format::RAW_DATA;
    return true;
}

bool Image::decodePng(const unsigned char* data, size_t length) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!pngHeaderFitsFile(data, length)) return false;
    if (!png_image_begin_read_from_memory(&image, data, length)) return false;
    // Has to be read before format is overwritten, while it still describes the file and not the
    // output asked for.
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    if (static_cast<unsigned long long>(image.width) * image.height > kMaxPixels ||
        PNG_IMAGE_SIZE(image) > kMaxDecodedBytes) {
        png_image_free(&image);
        return false;
    }
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    // The members are filled only after a complete read, so a failed decode leaves the image as
    // reset left it.
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    hasAlpha_ = alpha;
    pixels_ = std::move(pixels);
    format_ = Format::PNG;
    return true;
}

bool Image::readJpegSize(const unsigned char* data, size_t length) {
    size_t pos = 2;
    while (pos + 4 <= length) {
        if (data[pos] != 0xFF) return false;
        const unsigned char marker = data[pos + 1];
        // Extra 0xFF bytes may pad a marker, so step by one and look again.
        if (marker == 0xFF) {
            ++pos;
            continue;
        }
        const size_t segment = (static_cast<size_t>(data[pos + 2]) << 8) | data[pos + 3];
        // C4, C8 and CC lie in the same range but are not frame headers.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (pos + 9 > length) return false;
            // Height comes before width: after the marker and length, 08 00 64 00 C8 reads as
            // precision 8, height 100, width 200.
            height_ = (data[pos + 5] << 8) | data[pos + 6];
            width_ = (data[pos + 7] << 8) | data[pos + 8];
            format_ = Format::JPG;
            hasAlpha_ = false;
            return width_ > 0 && height_ > 0;
        }
        // The length counts its own two bytes, so anything below 2 is malformed.
        if (segment < 2) return false;
        pos += 2 + segment;
    }
    return false;
}

Color4B Image::getPixel(int x, int y) const {
    // A JPEG, or an image whose pixels were taken, still has a width and height, so the bounds
    // alone do not show that there is a pixel to read.
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const unsigned char* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace s2d
