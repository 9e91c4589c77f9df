/*
 * Follows a picture from its encoded bytes through Image into Texture2D and TextureCache, checking
 * sizes, formats, pixel ownership and the refusal of bad or oversized input. The pictures are
 * built in memory, by libpng or chunk by chunk with zlib, so their pixels are known in advance.
 * Engine objects are reference counted: most tests put a new object in a RefPtr and then release
 * the creator's reference, leaving the RefPtr as owner. The texture cache and the default pixel
 * format are shared by the whole process, so tests that touch them clear or restore them.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <vector>

#include "s2d/Image.h"
#include "s2d/Log.h"
#include "s2d/Texture2D.h"
#include "s2d/TextureCache.h"

namespace {

using namespace s2d;

// Needed only by makeBlackOneBitPng, which writes its chunks itself; in makePng libpng writes the
// signature.
constexpr std::array<unsigned char, 8> kPngSignatureBytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// A PNG of w x h in memory; with alpha the pixels are RGBA, else RGB.
std::vector<unsigned char> makePng(int w, int h, bool alpha) {
    png_image image;
    // libpng's simplified API requires the struct to be zeroed and its version set before the
    // first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = w;
    image.height = h;
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const int channels = alpha ? 4 : 3;
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * channels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &pixels[(static_cast<size_t>(y) * w + x) * channels];
            // The colour encodes the position, so a test can tell which pixel it got: (2, 1) is
            // red 20, green 10. The cast would wrap from x = 26 on, far beyond the sizes used
            // here.
            p[0] = static_cast<unsigned char>(x * 10);
            p[1] = static_cast<unsigned char>(y * 10);
            p[2] = 7;
            if (alpha) p[3] = 128;
        }
    png_alloc_size_t size = 0;
    // With a null buffer this call only works out the size needed; the second call writes the
    // file.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::vector<unsigned char> out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr);
    // The second call sets size to the bytes really written, so any surplus is trimmed.
    out.resize(size);
    return out;
}

TEST(ImageTest, PngDecodesToRgbaRowsTopFirst) {
    const auto png = makePng(3, 2, true);
    RefPtr<Image> image(new Image());
    image->release();
    ASSERT_TRUE(image->initWithImageData(png.data(), png.size()));
    EXPECT_EQ(image->getWidth(), 3);
    EXPECT_EQ(image->getHeight(), 2);
    EXPECT_EQ(image->getFileType(), Image::Format::PNG);
    EXPECT_TRUE(image->hasAlpha());
    EXPECT_EQ(image->getDataLen(), 3u * 2u * 4u);
    // This is the last pixel of the bottom row. Rows read bottom first would give green 0, and
    // colours multiplied by the alpha of 128 would give red 10 instead of 20.
    EXPECT_EQ(image->getPixel(2, 1), Color4B(20, 10, 7, 128));
}

TEST(ImageTest, OpaquePngHasNoAlphaButFullPixels) {
    const auto png = makePng(2, 2, false);
    RefPtr<Image> image(new Image());
    image->release();
    ASSERT_TRUE(image->initWithImageData(png.data(), png.size()));
    EXPECT_FALSE(image->hasAlpha());
    // The file stores three channels; the missing alpha is filled in as 255.
    EXPECT_EQ(image->getPixel(1, 0), Color4B(10, 0, 7, 255));
}

// No scan data follows the frame header, so the size can only come from that header. Such a
// picture loads successfully yet has no pixels, and callers have to check hasPixels().
TEST(ImageTest, JpegIsRecordedWithItsSizeOnly) {
    // SOI, then a baseline frame header for 40 x 30.
    const unsigned char jpeg[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x0B,
                                  0x08, 0x00, 0x1E, 0x00, 0x28, 0x01, 0x01, 0x11, 0x00};
    RefPtr<Image> image(new Image());
    image->release();
    ASSERT_TRUE(image->initWithImageData(jpeg, sizeof jpeg));
    EXPECT_EQ(image->getFileType(), Image::Format::JPG);
    // A JPEG frame header stores the height before the width; reading them the other way round
    // would give 30 x 40.
    EXPECT_EQ(image->getWidth(), 40);
    EXPECT_EQ(image->getHeight(), 30);
    EXPECT_FALSE(image->hasPixels());
}

TEST(ImageTest, TruncatedOrUnknownBytesDoNotDecode) {
    auto png = makePng(4, 4, true);
    // The cut keeps the signature, so the data still looks like a PNG and has to fail during
    // decoding, unlike the junk bytes, which match no format.
    png.resize(png.size() / 2);
    const unsigned char junk[] = {1, 2, 3, 4, 5};
    RefPtr<Image> image(new Image());
    image->release();
    EXPECT_FALSE(image->initWithImageData(png.data(), png.size()));
    EXPECT_FALSE(image->initWithImageData(junk, sizeof junk));
    EXPECT_FALSE(image->initWithRawData(junk, sizeof junk, 2, 2));  // 16 bytes needed
}

// With AUTO the picture decides: RGBA8888 if it has alpha, RGB888 if not. Any other default is
// taken as it stands, whatever the picture holds.
TEST(Texture2DTest, NewTexturesTakeTheDefaultFormatAndAutoFollowsAlpha) {
    const auto withAlpha = makePng(2, 2, true);
    const auto opaque = makePng(2, 2, false);
    RefPtr<Image> a(new Image());
    a->release();
    a->initWithImageData(withAlpha.data(), withAlpha.size());
    RefPtr<Image> b(new Image());
    b->release();
    b->initWithImageData(opaque.data(), opaque.size());

    struct Case {
        Texture2D::PixelFormat defaultFormat;
        // Not owned: a and b keep the images alive for the whole table.
        Image* image;
        Texture2D::PixelFormat expected;
    };
    const Case cases[] = {
        {Texture2D::PixelFormat::AUTO, a.get(), Texture2D::PixelFormat::RGBA8888},
        {Texture2D::PixelFormat::AUTO, b.get(), Texture2D::PixelFormat::RGB888},
        {Texture2D::PixelFormat::RGBA4444, a.get(), Texture2D::PixelFormat::RGBA4444},
        {Texture2D::PixelFormat::RGB565, a.get(), Texture2D::PixelFormat::RGB565},
    };
    for (const Case& c : cases) {
        Texture2D::setDefaultAlphaPixelFormat(c.defaultFormat);
        RefPtr<Texture2D> texture(new Texture2D());
        texture->release();
        ASSERT_TRUE(texture->initWithImage(c.image));
        EXPECT_EQ(texture->getPixelFormat(), c.expected) << Texture2D::pixelFormatName(c.defaultFormat);
        EXPECT_EQ(texture->getContentSize(), Size(2, 2));
    }
    // The default is static, so without this later tests would create their textures as RGB565,
    // the last row's format.
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::AUTO);
}

TEST(TextureCacheTest, ImageKeyIsKeptAndFirstTextureWins) {
    TextureCache* cache = TextureCache::getInstance();
    cache->removeAllTextures();
    const auto png = makePng(5, 3, true);
    RefPtr<Image> image(new Image());
    image->release();
    image->initWithImageData(png.data(), png.size());
    Texture2D* first = cache->addImage(image.get(), "BaseUI");
    ASSERT_NE(first, nullptr);
    // A key already in the cache returns the stored texture instead of making a second one.
    EXPECT_EQ(cache->addImage(image.get(), "BaseUI"), first);
    EXPECT_EQ(cache->getTextureForKey("BaseUI"), first);
    EXPECT_EQ(first->getPixelsWide(), 5);
    EXPECT_NE(cache->getDescription().find("\"BaseUI\""), std::string::npos);
    // The test never retained the texture, so nothing but the cache keeps it and it is dropped
    // here. The pointer first must not be read after this line.
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("BaseUI"), nullptr);
    // No frame runs in this test to empty the pool, so it is emptied by hand.
    AutoreleasePool::getInstance()->clear();
}

}  // namespace

namespace {

using namespace s2d;

TEST(Texture2DTest, RawRgbaBytesKeepTheirPixelsAndOtherFormatsKeepOnlyTheSize) {
    std::vector<unsigned char> bytes(4 * 3 * 4, 0);
    // Pixel (1, 1) in a row of 4 is number 1 * 4 + 1 = 5, and each pixel takes 4 bytes, so its red
    // byte is at 20.
    bytes[4 * 5] = 200;  // the red byte of pixel (1, 1)
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    ASSERT_TRUE(texture->initWithData(bytes.data(), bytes.size(), Texture2D::PixelFormat::RGBA8888, 4, 3, Size(4, 3)));
    EXPECT_EQ(texture->getContentSize(), Size(4, 3));
    ASSERT_TRUE(texture->hasPixels());
    EXPECT_EQ(texture->pixels()[4 * 5], 200);
    ASSERT_TRUE(texture->initWithData(bytes.data(), bytes.size(), Texture2D::PixelFormat::RGB565, 4, 3, Size(4, 3)));
    // The same texture held RGBA pixels a moment ago; initialising it again in another format must
    // not leave those behind.
    EXPECT_FALSE(texture->hasPixels());
    EXPECT_EQ(texture->getPixelsWide(), 4);
    // Too few bytes for the size: the size is kept, the pixels are not read past the end.
    ASSERT_TRUE(texture->initWithData(bytes.data(), 8, Texture2D::PixelFormat::RGBA8888, 4, 3, Size(4, 3)));
    EXPECT_FALSE(texture->hasPixels());
    // A zero width is refused outright, unlike too few bytes, which still yields a texture with a
    // size.
    EXPECT_FALSE(texture->initWithData(bytes.data(), bytes.size(), Texture2D::PixelFormat::RGBA8888, 0, 3, Size()));
}


// Rows that compress well are not mistaken for a lying header.
TEST(ImageTest, LargePictureOfOneColourStillDecodes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 2048;
    image.height = 2048;
    image.format = PNG_FORMAT_RGBA;
    // 16 MiB of zero bytes. Deflate shrinks data by at most about 1032 to 1, so the file still
    // needs roughly 16 KB; a check of the header against the file size has to allow for that
    // ratio.
    const std::vector<unsigned char> pixels(size_t{2048} * 2048 * 4, 0);
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::vector<unsigned char> png(size);
    png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr);
    png.resize(size);

    s2d::Image decoded;
    ASSERT_TRUE(decoded.initWithImageData(png.data(), png.size()));
    EXPECT_EQ(decoded.getWidth(), 2048);
}

// A header claiming a huge picture over a few bytes of rows is refused before any allocation.
TEST(ImageTest, PngHeaderClaimingMoreThanTheFileCanHoldIsRefused) {
    std::vector<unsigned char> png = makePng(4, 4, true);
    // IHDR's width and height follow the signature and the chunk's length and type.
    const auto setBigEndian = [&](size_t at, uint32_t v) {
        // PNG integers are big-endian: the shifts run 24, 16, 8, 0.
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
    };
    // The signature takes 8 bytes, the chunk length 4 and the type 4, which puts the width at 16
    // and the height at 20.
    setBigEndian(16, 4096);
    setBigEndian(20, 4096);
    // The checksum covers the chunk type and its 13 bytes of data, 17 bytes from offset 12, and is
    // stored right behind them at 29. Without a fresh one the header could be refused for its
    // checksum and the size claim would go untested.
    const uLong crc = crc32(crc32(0, nullptr, 0), png.data() + 12, 17);
    setBigEndian(29, static_cast<uint32_t>(crc));
    ASSERT_LT(png.size(), 200u);

    s2d::ScopedLogCapture log;
    s2d::Image image;
    EXPECT_FALSE(image.initWithImageData(png.data(), png.size()));
    // 4096 x 4096 is exactly 16777216 pixels, which the decoded-size cap still allows, so the
    // message has to come from the comparison with the file's length.
    EXPECT_TRUE(log.sink().containsSubstring("PNG header claims 4096 x 4096, more than a file of"));
    EXPECT_EQ(image.getWidth(), 0);
}

// A texture from a PNG's bytes answers its size and format from the header and decodes only
// when its pixels are asked for; a body that does not decode leaves it without pixels.
TEST(TextureCacheTest, PictureBytesDecodeOnlyWhenThePixelsAreFirstNeeded) {
    TextureCache* cache = TextureCache::getInstance();
    cache->removeAllTextures();
    struct Case {
        const char* title;
        bool alpha;
        bool truncated;
        Texture2D::PixelFormat format;
    };
    const Case cases[] = {
        {"with alpha", true, false, Texture2D::PixelFormat::RGBA8888},
        {"opaque", false, false, Texture2D::PixelFormat::RGB888},
        {"cut after its header", true, true, Texture2D::PixelFormat::RGBA8888},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto png = makePng(5, 3, c.alpha);
        RefPtr<Image> image(new Image());
        image->release();
        // Decoded before the cut below, so that it can serve as the reference for the texture's
        // pixels.
        ASSERT_TRUE(image->initWithImageData(png.data(), png.size()));
        // Takes off the 12-byte IEND chunk and 8 bytes of what precedes it. The header survives,
        // so the size and format are still known while the rows are damaged.
        if (c.truncated) png.resize(png.size() - 20);
        Texture2D* texture = cache->addImageData(png, c.title);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getContentSize(), Size(5, 3));
        EXPECT_EQ(texture->getPixelFormat(), c.format);
        EXPECT_TRUE(texture->isDecodePending());
        const uint64_t version = texture->getPixelsVersion();
        if (c.truncated) {
            // Asking is what triggers the decode. It fails, and the check after the branch shows
            // that the texture is no longer pending, so a broken picture is not retried.
            EXPECT_FALSE(texture->hasPixels());
        } else {
            EXPECT_EQ(texture->pixels(), image->pixels());
            EXPECT_FALSE(texture->isDecodePending());
            // Pixels handed over come back from the kept bytes.
            EXPECT_EQ(texture->takePixels(), image->pixels());
            // Giving the pixels away puts the texture back into the undecoded state, and the next
            // call to pixels() decodes the kept bytes again.
            EXPECT_TRUE(texture->isDecodePending());
            EXPECT_EQ(texture->pixels(), image->pixels());
        }
        EXPECT_FALSE(texture->isDecodePending());
        // Decoding, handing over and decoding again leave the content as it was, so none of them
        // counts as a new version.
        EXPECT_EQ(texture->getPixelsVersion(), version);
    }
    const std::string text = "not a picture";
    EXPECT_EQ(cache->addImageData(std::vector<unsigned char>(text.begin(), text.end()), "text"), nullptr);
    cache->removeAllTextures();
    // Pixels with no bytes behind them are copied, never handed over.
    const std::vector<unsigned char> raw(2 * 2 * 4, 9);
    RefPtr<Texture2D> made(new Texture2D());
    made->release();
    ASSERT_TRUE(made->initWithData(raw.data(), raw.size(), Texture2D::PixelFormat::RGBA8888, 2, 2, Size(2, 2)));
    // Had this emptied the texture, the pixels would be lost, as there is no encoded file to
    // rebuild them from.
    EXPECT_EQ(made->takePixels(), raw);
    EXPECT_EQ(made->pixels(), raw);
}

// A 1-bit grey PNG of w x h, all black, its rows deflated as hard as zlib can: 8192 x 8192
// takes about 8 KB.
std::vector<unsigned char> makeBlackOneBitPng(uint32_t w, uint32_t h) {
    std::vector<unsigned char> out(kPngSignatureBytes.begin(), kPngSignatureBytes.end());
    const auto put32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (24 - 8 * i)));
    };
    // Appends one chunk: length, type, body, checksum. The length counts the body alone, whereas
    // the checksum covers type and body, so start is taken after the length has been written.
    const auto chunk = [&](const char* type, const std::vector<unsigned char>& body) {
        put32(static_cast<uint32_t>(body.size()));
        const size_t start = out.size();
        out.insert(out.end(), type, type + 4);
        out.insert(out.end(), body.begin(), body.end());
        put32(static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), out.data() + start, static_cast<uInt>(out.size() - start))));
    };
    std::vector<unsigned char> header;
    for (const uint32_t v : {w, h}) {
        for (int i = 0; i < 4; ++i) header.push_back(static_cast<unsigned char>(v >> (24 - 8 * i)));
    }
    header.insert(header.end(), {1, 0, 0, 0, 0});  // depth 1, grey, deflate, no filter, no interlace
    chunk("IHDR", header);
    // Rows are packed eight pixels to the byte and rounded up: a width of 8192 gives 1 + 1024
    // bytes, 4097 gives 1 + 513.
    const std::vector<unsigned char> rows(static_cast<size_t>(h) * (1 + (w + 7) / 8), 0);  // filter byte 0 each row
    // The worst-case size for the buffer; compress2 then overwrites packed with the real length,
    // to which the buffer is cut.
    uLongf packed = compressBound(static_cast<uLong>(rows.size()));
    std::vector<unsigned char> idat(packed);
    compress2(idat.data(), &packed, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION);
    idat.resize(packed);
    chunk("IDAT", idat);
    chunk("IEND", {});
    return out;
}

struct DecodedSizeCase {
    uint32_t width;
    uint32_t height;
    bool decodes;
};

void PrintTo(const DecodedSizeCase& c, std::ostream* os) { *os << c.width << " x " << c.height; }

class ImageDecodedSizeTest : public ::testing::TestWithParam<DecodedSizeCase> {};

// The cap holds on what the picture decodes to (16,777,216 RGBA pixels, 64 MiB), whatever the
// file's own size: the 8 KB file of 8192 x 8192 1-bit pixels would take 256 MiB of RGBA.
TEST_P(ImageDecodedSizeTest, PictureAboveTheDecodedCapIsRefusedBeforeAllocation) {
    const DecodedSizeCase& c = GetParam();
    const std::vector<unsigned char> png = makeBlackOneBitPng(c.width, c.height);
    // Makes sure the file really is tiny, so that a refusal cannot be put down to its own length.
    ASSERT_LT(png.size(), 16u * 1024u) << "the rows should deflate to a few KB";
    s2d::ScopedLogCapture log;
    s2d::Image image;
    ASSERT_EQ(image.initWithImageData(png.data(), png.size()), c.decodes);
    if (c.decodes) {
        EXPECT_EQ(image.getWidth(), static_cast<int>(c.width));
        // The widening to size_t comes first, so the product is computed in that type: 2048 * 8192
        // * 4 = 67108864 bytes.
        EXPECT_EQ(image.getDataLen(), size_t{c.width} * c.height * 4);
        // A single grey bit of 0 expands to full RGBA, with the alpha supplied as 255.
        EXPECT_EQ(image.getPixel(static_cast<int>(c.width) - 1, static_cast<int>(c.height) - 1), Color4B(0, 0, 0, 255));
    } else {
        EXPECT_EQ(image.getDataLen(), 0u);
        EXPECT_TRUE(log.sink().containsSubstring("more than the 16777216 pixels (64 MiB) a picture may take"));
    }
}

// The cap is on the pixel count and not on either side. 4097 x 4096 is 4096 pixels over it and
// 1024 x 16385 is 1024 over, while 2048 x 8192 hits 16777216 exactly and still decodes.
INSTANTIATE_TEST_SUITE_P(Sizes, ImageDecodedSizeTest,
                         ::testing::Values(DecodedSizeCase{8192, 8192, false}, DecodedSizeCase{4097, 4096, false},
                                           DecodedSizeCase{1024, 16385, false},
                                           // At the cap: the tall atlases have one side over 4096.
                                           DecodedSizeCase{2048, 8192, true}));

}  // namespace

// A texture takes a picture's pixels over without a copy and edits them where they lie, each
// edit a new version for the renderers; a wrong length or a texture without pixels is refused.
TEST(Texture2DTest, TakesPixelsOverAndEditsThemWhereTheyLie) {
    auto* texture = new s2d::Texture2D();
    // 2 x 1 RGBA pixels need 8 bytes, so 7 are refused; the same object can still be initialised
    // properly afterwards.
    EXPECT_FALSE(texture->initWithPixels(std::vector<unsigned char>(7, 0), 2, 1, s2d::Size(2, 1)));
    std::vector<unsigned char> rgba(8, 9);
    // Moving a vector keeps its buffer, so finding this address again in the texture proves that
    // nothing was copied.
    const unsigned char* bytes = rgba.data();
    ASSERT_TRUE(texture->initWithPixels(std::move(rgba), 2, 1, s2d::Size(2, 1)));
    EXPECT_EQ(texture->pixels().data(), bytes);
    const uint64_t version = texture->getPixelsVersion();
    EXPECT_TRUE(texture->editPixels([](unsigned char* pixels, size_t length) { pixels[length - 1] = 1; }));
    EXPECT_EQ(texture->pixels().data(), bytes);
    EXPECT_EQ(texture->pixels().back(), 1);
    EXPECT_NE(texture->getPixelsVersion(), version);
    texture->release();

    auto* empty = new s2d::Texture2D();
    // This gives the texture a size and a format but no pixels, so editPixels must return false
    // without calling the function.
    empty->initWithSize(2, 1, s2d::Texture2D::PixelFormat::RGBA8888);
    bool called = false;
    EXPECT_FALSE(empty->editPixels([&called](unsigned char*, size_t) { called = true; }));
    EXPECT_FALSE(called);
    empty->release();
}
