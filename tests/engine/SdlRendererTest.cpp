/*
 * Draws small scenes with the software renderer into a 64 x 64 canvas and compares single pixels
 * with colours worked out by hand. The fixture hands its renderer to the director, the tests add
 * nodes to the running scene, and a one-frame advance draws them before any pixel is read. Scene
 * points count y upward while canvas rows count from the top, so a node spanning y from a to b
 * covers rows 64 - b to 63 - a. Pixels that nothing covers are opaque black, which is why black
 * serves as "not drawn" throughout. One test works on the canvas directly, without a scene, to
 * check the blending arithmetic byte by byte.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "s2d/Button.h"
#include "s2d/ClippingNode.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Layer.h"
#include "s2d/ParticleSystem.h"
#include "s2d/ProgressTimer.h"
#include "s2d/RenderTexture.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Scene.h"
#include "s2d/ScreenCapture.h"
#include "s2d/Sprite.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/Texture2D.h"
#include "s2d/TextureCache.h"
#include "s2d_sdl/Canvas.h"
#include "s2d_sdl/PngFile.h"
#include "s2d_sdl/SdlRenderer.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

using s2d::Color3B;
using s2d::Color4B;
using s2d::Size;
using s2d::Vec2;

constexpr int kSide = 64;
const Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
const Color4B kBlack{0, 0, 0, 255};

// A texture of w x h pixels given row by row from the top.
s2d::Texture2D* texture(int w, int h, const std::vector<Color4B>& pixels) {
    // Expects w x h entries in pixels; the bytes go in as straight, not premultiplied, RGBA.
    std::vector<uint8_t> bytes;
    for (const Color4B& c : pixels) bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
    auto* t = new s2d::Texture2D();
    t->initWithData(bytes.data(), bytes.size(), s2d::Texture2D::PixelFormat::RGBA8888, w, h,
                    Size(static_cast<float>(w), static_cast<float>(h)));
    // Leaves the new texture to the autorelease pool, so callers must not release it; a sprite or
    // frame that uses it has to keep it alive.
    t->autorelease();
    return t;
}

// Red, green / blue, white: one colour per corner.
s2d::Texture2D* cornerTexture() { return texture(2, 2, {kRed, kGreen, kBlue, kWhite}); }

class SdlRendererTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so the harness is up before the
    // renderer is made and given to the director. The canvas takes the harness's size, and the
    // index arithmetic in at() relies on its width being kSide.
    SdlRendererTest() : harness_(Size(kSide, kSide)), renderer_(std::make_shared<s2d::sdl::SdlRenderer>()) {
        s2d::Director::getInstance()->setRenderer(renderer_);
        scene_ = harness_.runScene();
    }

    void draw() { harness_.advanceFrames(1); }

    // The canvas pixel at column x, row y (rows from the top).
    Color4B at(int x, int y) const {
        const auto& p = renderer_->canvas().pixels();
        // Four bytes a pixel, rows without padding: (24, 24) starts at byte (24 x 64 + 24) x 4 =
        // 6240. Nothing checks the range, so x and y must lie in 0 .. 63.
        const size_t i = (static_cast<size_t>(y) * kSide + static_cast<size_t>(x)) * 4;
        // These are the canvas's premultiplied bytes; they equal the plain colour only where the
        // pixel is opaque, as it is in a finished frame.
        return {p[i], p[i + 1], p[i + 2], p[i + 3]};
    }

    // Whether row y from x0 to x1 holds more than one colour.
    bool rowVaries(int y, int x0, int x1) const {
        // Compares with the first pixel only, which is enough to find a second colour. The end x1
        // is exclusive, and a span of one pixel or none never varies.
        for (int x = x0 + 1; x < x1; ++x)
            if (at(x, y) != at(x0, y)) return true;
        return false;
    }

    s2d::testkit::Harness harness_;
    std::shared_ptr<s2d::sdl::SdlRenderer> renderer_;
    s2d::Scene* scene_ = nullptr;
};

struct TransformCase {
    const char* title;
    float rotation;
    bool flipX, flipY;
    float scaleX, scaleY;
    // Colours seen in the drawn square's top-left, top-right, bottom-left, bottom-right quarter.
    Color4B topLeft, topRight, bottomLeft, bottomRight;
};

// Takes the fixture's canvas helpers and adds the case parameter, so each case runs on a fresh
// scene and renderer.
class SpriteTransformTest : public SdlRendererTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(SpriteTransformTest, CornersLandWhereTheTransformPutsThem) {
    const TransformCase& c = GetParam();
    s2d::Sprite* sprite = s2d::Sprite::createWithTexture(cornerTexture());
    sprite->setPosition(32, 32);
    // The texture is 2 x 2, so a scale of 10 gives a 20 x 20 square with 10 x 10 pixels for each
    // texel. A negative factor in the case mirrors it about its centre.
    sprite->setScale(10.0f * c.scaleX, 10.0f * c.scaleY);
    sprite->setRotation(c.rotation);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    scene_->addChild(sprite);
    draw();
    // The square covers columns and rows 22 .. 41.
    EXPECT_EQ(at(24, 24), c.topLeft) << c.title;
    EXPECT_EQ(at(39, 24), c.topRight) << c.title;
    EXPECT_EQ(at(24, 39), c.bottomLeft) << c.title;
    EXPECT_EQ(at(39, 39), c.bottomRight) << c.title;
    // Its edges: the corner pixels drawn, the ones beyond not.
    EXPECT_NE(at(22, 22), kBlack) << c.title;
    EXPECT_NE(at(41, 41), kBlack) << c.title;
    EXPECT_EQ(at(21, 22), kBlack) << c.title;
    EXPECT_EQ(at(42, 41), kBlack) << c.title;
    EXPECT_EQ(at(22, 21), kBlack) << c.title;
}

// The last case fixes the order of the operations: flipping first gives green, red / white, blue,
// and the clockwise turn then brings white to the top left. Turning first and flipping afterwards
// would put red there.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteTransformTest,
    ::testing::Values(TransformCase{"plain", 0, false, false, 1, 1, kRed, kGreen, kBlue, kWhite},
                      TransformCase{"a quarter clockwise", 90, false, false, 1, 1, kBlue, kRed, kWhite, kGreen},
                      TransformCase{"half a turn", 180, false, false, 1, 1, kWhite, kBlue, kGreen, kRed},
                      TransformCase{"a quarter counter-clockwise", -90, false, false, 1, 1, kGreen, kWhite, kRed, kBlue},
                      TransformCase{"flipped across", 0, true, false, 1, 1, kGreen, kRed, kWhite, kBlue},
                      TransformCase{"flipped upside down", 0, false, true, 1, 1, kBlue, kWhite, kRed, kGreen},
                      TransformCase{"mirrored by a negative scale", 0, false, false, -1, 1, kGreen, kRed, kWhite, kBlue},
                      TransformCase{"flipped and turned", 90, true, false, 1, 1, kWhite, kGreen, kBlue, kRed}));

TEST_F(SdlRendererTest, ARotatedSpriteReachesItsTurnedCorners) {
    s2d::Sprite* sprite = s2d::Sprite::createWithTexture(texture(1, 1, {kWhite}));
    sprite->setPosition(32, 32);
    sprite->setScale(20.0f);
    sprite->setRotation(45);
    scene_->addChild(sprite);
    draw();
    // A diamond: its top corner is about 14 pixels above the centre, its sides are cut.
    EXPECT_EQ(at(32, 19), kWhite);
    EXPECT_EQ(at(32, 16), kBlack);
    EXPECT_EQ(at(45, 32), kWhite);
    // The unturned square would cover this pixel; turned, its 8.5 + 8.5 = 17 is beyond 14.1.
    EXPECT_EQ(at(23, 23), kBlack);
    // The parent's transform applies too: a scaled parent moves and grows the child.
    sprite->setVisible(false);
    s2d::Sprite* child = s2d::Sprite::createWithTexture(texture(1, 1, {kWhite}));
    child->setScale(4.0f);
    child->setPosition(4, 4);
    s2d::Node* parent = s2d::Node::create();
    parent->setScale(2.0f);
    parent->addChild(child);
    scene_->addChild(parent);
    draw();
    // 2 .. 6 of the parent, doubled: columns 4 .. 11, rows 52 .. 59.
    EXPECT_EQ(at(4, 59), kWhite);
    EXPECT_EQ(at(11, 52), kWhite);
    EXPECT_EQ(at(12, 52), kBlack);
    EXPECT_EQ(at(11, 51), kBlack);
    EXPECT_EQ(at(3, 59), kBlack);
}

TEST_F(SdlRendererTest, OpacityAndTintBlendWithPremultipliedAlpha) {
    s2d::LayerColor* under = s2d::LayerColor::create(kBlue);
    scene_->addChild(under);
    s2d::Sprite* sprite = s2d::Sprite::createWithTexture(texture(1, 1, {kWhite}));
    sprite->setScale(20.0f);
    sprite->setPosition(32, 32);
    sprite->setColor(Color3B(255, 0, 0));
    sprite->setOpacity(128);
    scene_->addChild(sprite);
    // A half-transparent texel over the blue as well.
    s2d::Sprite* glass = s2d::Sprite::createWithTexture(texture(1, 1, {Color4B(0, 255, 0, 64)}));
    glass->setScale(10.0f);
    glass->setPosition(5, 5);
    scene_->addChild(glass);
    draw();
    const Color4B mixed = at(32, 32);
    // Red at 128 of 255 over blue: 128 of the red stays and 255 - 128 = 127 of the blue shows
    // through. The tint takes green and blue out of the white texel, so green is exactly 0.
    EXPECT_NEAR(mixed.r, 128, 1);
    EXPECT_EQ(mixed.g, 0);
    EXPECT_NEAR(mixed.b, 127, 1);
    EXPECT_EQ(mixed.a, 255);
    const Color4B tinted = at(5, 58);
    EXPECT_EQ(tinted.r, 0);
    // The texel's alpha of 64 gives green 64 and leaves 255 - 64 = 191 of the blue. Drawing the
    // straight green without premultiplying would give 255.
    EXPECT_NEAR(tinted.g, 64, 1);
    EXPECT_NEAR(tinted.b, 191, 1);
    // Outside both, the blue layer alone.
    EXPECT_EQ(at(60, 2), kBlue);
}

// Every pixel of a span, whatever its place in the span (blocks of four and the rest), is the
// exact premultiplied "over" of the coloured texel: the result rounded as x * f / 255 rounds.
TEST(CanvasTest, EachPixelOfASpanIsTheRoundedPremultipliedOver) {
    // 23 pixels are five blocks of four and three left over, so both ways through a span are
    // taken.
    constexpr int kWide = 23, kHigh = 9;
    // A fixed seed makes the bytes the same on every run, so a failing pixel can be found again.
    uint32_t seed = 7;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The upper bits are used because the lowest bits of such a generator repeat after very
        // few steps.
        return static_cast<uint8_t>(seed >> 16);
    };
    std::vector<uint8_t> under(kWide * kHigh * 4), over(kWide * kHigh * 4);
    // The background is opaque, so drawing it first replaces whatever a new canvas holds.
    for (size_t i = 0; i < under.size(); ++i) under[i] = i % 4 == 3 ? 255 : next();
    for (size_t i = 0; i < over.size(); ++i) over[i] = next();
    for (int i = 0; i < kWide; ++i) {  // a row of opaque and of transparent texels as well
        // Row 0 becomes fully opaque and row 1 fully transparent. These are the ends of the alpha
        // range, which random bytes would seldom hit.
        over[static_cast<size_t>(i) * 4 + 3] = 255;
        over[static_cast<size_t>(kWide + i) * 4 + 3] = 0;
    }
    // The expected values below start from these converted pixels, so the test judges the blending
    // and not the conversion from straight colours.
    const s2d::sdl::Pixels background = s2d::sdl::Pixels::fromStraight(under.data(), kWide, kHigh);
    const s2d::sdl::Pixels picture = s2d::sdl::Pixels::fromStraight(over.data(), kWide, kHigh);
    // Adding 127 before dividing rounds to the nearest integer: 200 x 201 = 40200 gives 158, where
    // the exact value is 157.65.
    const auto mul = [](unsigned a, unsigned b) { return (a * b + 127) / 255; };
    for (const Color4B colour : {kWhite, Color4B(255, 255, 255, 150), Color4B(200, 90, 255, 201)}) {
        SCOPED_TRACE(testing::Message() << int(colour.r) << "," << int(colour.g) << "," << int(colour.a));
        s2d::sdl::Canvas canvas(kWide, kHigh);
        canvas.drawImage(background, {0, 0, kWide, kHigh}, s2d::AffineTransform(), kWhite);
        canvas.drawImage(picture, {0, 0, kWide, kHigh}, s2d::AffineTransform(), colour);
        // The tint is premultiplied by its own alpha: (200, 90, 255, 201) becomes the factors 158,
        // 71, 201, 201.
        const unsigned factors[4] = {mul(colour.r, colour.a), mul(colour.g, colour.a), mul(colour.b, colour.a), colour.a};
        for (size_t i = 0; i < canvas.pixels().size(); i += 4) {
            const unsigned alpha = mul(picture.rgba[i + 3], factors[3]);
            for (size_t k = 0; k < 4; ++k) {
                // The sum cannot pass 255: a premultiplied channel and its factor are no larger
                // than their alphas, so the first term is at most alpha and the second at most 255
                // - alpha.
                const unsigned expected = mul(picture.rgba[i + k], factors[k]) + mul(background.rgba[i + k], 255 - alpha);
                // ASSERT ends the test at the first wrong byte; one mistake in the formula could
                // otherwise print hundreds of lines.
                ASSERT_EQ(canvas.pixels()[i + k], expected) << "pixel " << i / 4 << " byte " << k;
            }
        }
    }
}

TEST_F(SdlRendererTest, APlaceholderIsABoxOfItsNameColourWithTheNameInside) {
    // Has to exist before the sprite is created, because the sprite looks the frame up by its
    // name.
    s2d::testkit::ScopedPlaceholderFrames placeholders({{"no_such_picture.png", Size(60, 30)}});
    s2d::Sprite* sprite = s2d::Sprite::createWithSpriteFrameName("no_such_picture.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(32, 32);
    scene_->addChild(sprite);
    draw();
    const Color3B colour = s2d::sdl::SdlRenderer::placeholderColour("no_such_picture.png");
    // Just inside the border, the box's colour; the border is darker; the name makes the middle
    // rows uneven.
    EXPECT_EQ(at(4, 19), Color4B(colour, 255));
    // The 60 x 30 box covers columns 2 .. 61 and rows 17 .. 46, so (2, 17) is its outermost corner
    // and column 1 is just outside.
    EXPECT_NE(at(2, 17), Color4B(colour, 255));
    EXPECT_NE(at(2, 17), kBlack);
    bool lettered = false;
    // Columns 4 to 59 leave the darker border out, so a change of colour along a row can only come
    // from the lettering.
    for (int y = 26; y < 38; ++y) lettered = lettered || rowVaries(y, 4, 60);
    EXPECT_TRUE(lettered);
    EXPECT_EQ(at(1, 32), kBlack);
    // The colour depends on the name alone: two names can be told apart, and one name looks the
    // same each time.
    EXPECT_NE(s2d::sdl::SdlRenderer::placeholderColour("a.png"), s2d::sdl::SdlRenderer::placeholderColour("b.png"));
    EXPECT_EQ(s2d::sdl::SdlRenderer::placeholderColour("a.png"), s2d::sdl::SdlRenderer::placeholderColour("a.png"));
}

TEST_F(SdlRendererTest, SystemFontLabelsDrawGlyphsInTheirColour) {
    s2d::Label* label = s2d::Label::createWithSystemFont("三国 Q", "", 20);
    label->setPosition(32, 32);
    label->setColor(Color3B(255, 255, 0));
    scene_->addChild(label);
    draw();
    // The label hangs directly in the scene, so its bounding box is already in scene points and
    // only y needs turning over.
    const s2d::Rect box = label->getBoundingBox();
    bool varies = false, yellow = false;
    for (int y = kSide - static_cast<int>(box.getMaxY()); y < kSide - static_cast<int>(box.getMinY()); ++y) {
        varies = varies || rowVaries(y, static_cast<int>(box.getMinX()), static_cast<int>(box.getMaxX()));
        for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x)
            yellow = yellow || (at(x, y).r > 200 && at(x, y).g > 200 && at(x, y).b < 50);
    }
    EXPECT_TRUE(varies);
    EXPECT_TRUE(yellow);
    // A hidden letter sprite hides its glyph: the first letter's cell goes dark.
    label->getLetter(0)->setVisible(false);
    // The neighbour is hidden as well, so none of its strokes can reach into the span that is read
    // below.
    label->getLetter(1)->setVisible(false);
    draw();
    const Vec2 first = label->convertToWorldSpace(label->getLetterPosition(0));
    // 13 pixels through the middle of the first letter; at a font size of 20 they stay inside its
    // cell.
    for (int dx = -6; dx <= 6; ++dx) EXPECT_EQ(at(static_cast<int>(first.x) + dx, kSide - static_cast<int>(first.y)), kBlack);
}

TEST_F(SdlRendererTest, BitmapFontLabelsDrawFromTheirPages) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("s2d-bmfont-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<uint8_t> page(8 * 8 * 4, 255);
    ASSERT_TRUE(s2d::sdl::writePng((dir / "page.png").string(), page.data(), 8, 8));
    // The stream is a temporary that closes at the end of this statement, so the font file is
    // completely written before the label loads it. The page is named without a directory, since
    // it lies beside the font file.
    std::ofstream(dir / "font.fnt") << "info face=\"t\" size=8\ncommon lineHeight=10 base=8 pages=1\n"
                                    << "page id=0 file=\"page.png\"\nchars count=1\n"
                                    << "char id=65 x=0 y=0 width=4 height=8 xoffset=1 yoffset=1 xadvance=6 page=0\n";
    s2d::Label* label = s2d::Label::createWithBMFont((dir / "font.fnt").string(), "AA");
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    label->setPosition(10, 10);
    label->setColor(Color3B(0, 255, 0));
    scene_->addChild(label);
    draw();
    // Line top at y = 20; each glyph 4 wide from its cell's left + 1, 8 high from one below the top.
    EXPECT_EQ(at(11, kSide - 19), kGreen);
    EXPECT_EQ(at(14, kSide - 12), kGreen);
    EXPECT_EQ(at(15, kSide - 15), kBlack);
    // The second letter starts one xadvance further on: 10 + 6 + 1 = 17. Columns 15 and 16 between
    // the two stay empty.
    EXPECT_EQ(at(17, kSide - 15), kGreen);
    EXPECT_EQ(at(10, kSide - 15), kBlack);
    std::filesystem::remove_all(dir);
}

TEST_F(SdlRendererTest, ClippingNodesKeepTheirChildrenToTheStencil) {
    // A rectangle stencil: a clip rectangle.
    s2d::ClippingNode* clip = s2d::ClippingNode::create(s2d::LayerColor::create(kWhite, 10, 10));
    clip->addChild(s2d::LayerColor::create(kRed));
    scene_->addChild(clip);
    // Inverted, with a sprite stencil: everything but the hole (drawn through a mask).
    s2d::Sprite* hole = s2d::Sprite::create();
    hole->setTextureRect(s2d::Rect(0, 0, 8, 8));
    hole->setPosition(50, 50);
    s2d::ClippingNode* inverted = s2d::ClippingNode::create(hole);
    inverted->setInverted(true);
    inverted->setAlphaThreshold(0.0f);
    s2d::LayerColor* dim = s2d::LayerColor::create(kBlue, 64, 20);
    dim->setPosition(0, 40);
    inverted->addChild(dim);
    scene_->addChild(inverted);
    draw();
    EXPECT_EQ(at(5, 58), kRed);
    EXPECT_EQ(at(12, 58), kBlack);
    EXPECT_EQ(at(5, 50), kBlack);
    // The blue band covers rows 4 .. 23 and the hole columns 46 .. 53 and rows 10 .. 17. All three
    // probes are on row 14: left of the hole, in it and right of it.
    EXPECT_EQ(at(40, 14), kBlue);
    EXPECT_EQ(at(50, 14), kBlack);
    EXPECT_EQ(at(57, 14), kBlue);
}

// A clip under a moved, scaled parent: the stencil is drawn in the clip's space, once.
TEST_F(SdlRendererTest, AClippedSpriteUnderAMovedParentShowsOnlyInsideItsStencil) {
    enum class Stencil { Rectangle, GroupAlone, GroupAsChild };
    for (Stencil kind : {Stencil::Rectangle, Stencil::GroupAlone, Stencil::GroupAsChild}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Each kind of stencil starts from an empty scene, so nothing drawn for the previous kind
        // can satisfy a check.
        scene_->removeAllChildren();
        s2d::Node* holder = s2d::Node::create();
        holder->setPosition(20, 10);
        holder->setScale(2);
        scene_->addChild(holder);
        // The stencil covers clip points 4 to 8 on both axes: world 28 to 36, 18 to 26.
        s2d::Node* stencil = nullptr;
        if (kind == Stencil::Rectangle) {
            stencil = s2d::LayerColor::create(kWhite, 4, 4);
            stencil->setPosition(4, 4);
        } else {
            stencil = s2d::Sprite::create();
            // The group has a size but no picture. It covers clip points 0 to 16, so its own lower
            // left corner is the clip's origin, and the tile inside, 4 wide around (6, 6), is what
            // shapes the stencil.
            stencil->setContentSize(Size(16, 16));
            stencil->setPosition(8, 8);
            s2d::Sprite* tile = s2d::Sprite::createWithTexture(texture(1, 1, {kGreen}));
            tile->setScale(4);
            tile->setPosition(6, 6);
            stencil->addChild(tile);
        }
        s2d::ClippingNode* clip = s2d::ClippingNode::create(stencil);
        clip->setAlphaThreshold(kind == Stencil::Rectangle ? 1.0f : 0.5f);
        s2d::Sprite* content = s2d::Sprite::createWithTexture(texture(1, 1, {kRed}));
        content->setAnchorPoint(Vec2::ZERO);
        content->setScale(16);
        clip->addChild(content);
        // Now the same node is both stencil and content. Added after the red sprite, it is drawn
        // over it, so green is expected in the opening.
        if (kind == Stencil::GroupAsChild) clip->addChild(stencil);
        holder->addChild(clip);
        draw();
        // Canvas rows run from the top: world y 18 to 26 is rows 38 to 46.
        EXPECT_EQ(at(32, 42), kind == Stencil::GroupAsChild ? kGreen : kRed);
        // All five points lie within the red content, world 20 to 52 across and 10 to 42 up, so
        // they are black only if the clip holds. The first four are just left, right, above and
        // below the opening.
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{24, 42}, {40, 42}, {32, 36}, {32, 48}, {50, 30}})
            EXPECT_EQ(at(x, y), kBlack) << x << "," << y;
    }
}

// A button's pictures lie beneath what is added to it, also a picture loaded after the label.
TEST_F(SdlRendererTest, AButtonsLabelIsDrawnOverTheButtonsPicture) {
    s2d::SpriteFrameCache* frames = s2d::SpriteFrameCache::getInstance();
    // The pictures are single texels put into the shared frame cache, because the button looks
    // them up by name.
    frames->addSpriteFrame(s2d::SpriteFrame::createWithTexture(texture(1, 1, {kBlue}), s2d::Rect(0, 0, 1, 1)), "blue.png");
    frames->addSpriteFrame(s2d::SpriteFrame::createWithTexture(texture(1, 1, {kGreen}), s2d::Rect(0, 0, 1, 1)), "green.png");
    s2d::Button* button = s2d::Button::create("blue.png", "", "", s2d::Button::TextureResType::PLIST);
    // Blows the one-point picture up to the whole canvas. The label's scale of 1 / kSide undoes
    // this, so its glyph is drawn at its normal size around the button's middle, (0.5, 0.5).
    button->setScale(kSide);
    button->setPosition(32, 32);
    s2d::Label* label = s2d::Label::createWithSystemFont("十", "", 20);
    label->setColor(Color3B(255, 255, 0));
    label->setScale(1.0f / kSide);
    label->setPosition(0.5f, 0.5f);
    button->addChild(label);
    scene_->addChild(button);
    for (const char* picture : {"blue.png", "green.png"}) {
        SCOPED_TRACE(picture);
        // On the second pass the green picture arrives long after the label was added. If pictures
        // were stacked in the order they arrive, it would cover the glyph.
        button->loadTextureNormal(picture, s2d::Button::TextureResType::PLIST);
        draw();
        // The glyph's strokes show in the label's colour; the corners keep the picture's.
        const s2d::Rect box = label->getBoundingBox();
        const Vec2 low = button->convertToWorldSpace(box.origin), high = button->convertToWorldSpace(Vec2(box.getMaxX(), box.getMaxY()));
        bool yellow = false;
        for (int y = kSide - static_cast<int>(high.y); y < kSide - static_cast<int>(low.y); ++y)
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x)
                yellow = yellow || (at(x, y).r > 200 && at(x, y).g > 200 && at(x, y).b < 50);
        EXPECT_TRUE(yellow);
        EXPECT_EQ(at(2, 2), std::string(picture) == "blue.png" ? kBlue : kGreen);
    }
    // The cache is shared by the whole process, so these names would otherwise be found by later
    // tests.
    frames->removeSpriteFrameByName("blue.png");
    frames->removeSpriteFrameByName("green.png");
}

TEST_F(SdlRendererTest, NineSlicesKeepTheCornersAndStretchTheMiddle) {
    s2d::Texture2D* t = texture(3, 3, {kRed, kBlack, kGreen, kBlack, kWhite, kBlack, kBlue, kBlack, kRed});
    auto* frame = s2d::SpriteFrame::createWithTexture(t, s2d::Rect(0, 0, 3, 3));
    // The inset rectangle is the middle texel, which leaves a border one texel wide on every side.
    s2d::Scale9Sprite* nine = s2d::Scale9Sprite::createWithSpriteFrame(frame, s2d::Rect(1, 1, 1, 1));
    nine->setPreferredSize(Size(40, 20));
    nine->setPosition(32, 32);
    scene_->addChild(nine);
    draw();
    // Columns 12 .. 51, rows 22 .. 41; corners of one pixel.
    EXPECT_EQ(at(12, 22), kRed);
    EXPECT_EQ(at(51, 22), kGreen);
    EXPECT_EQ(at(12, 41), kBlue);
    EXPECT_EQ(at(51, 41), kRed);
    // One pixel right of the red corner the black upper edge begins, so the corner was not
    // stretched. The white middle fills columns 13 .. 50 and rows 23 .. 40, and the last two
    // probes are its opposite corners.
    EXPECT_EQ(at(13, 22), kBlack);
    EXPECT_EQ(at(13, 23), kWhite);
    EXPECT_EQ(at(50, 40), kWhite);
}

TEST_F(SdlRendererTest, ProgressTimersShowTheirPart) {
    s2d::ProgressTimer* timer = s2d::ProgressTimer::create(s2d::Sprite::createWithTexture(texture(1, 1, {kWhite})));
    timer->setType(s2d::ProgressTimer::Type::BAR);
    // The bar grows from its left end, x = 0, and the change rate of (1, 0) lets the percentage
    // act on the width alone.
    timer->setMidpoint(Vec2(0, 0.5f));
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setPercentage(50);
    timer->setScale(40.0f);
    timer->setPosition(32, 48);
    scene_->addChild(timer);
    // Gets no type and is expected to sweep around its centre, which is canvas point (32, 48).
    s2d::ProgressTimer* radial = s2d::ProgressTimer::create(s2d::Sprite::createWithTexture(texture(1, 1, {kWhite})));
    radial->setPercentage(25);
    radial->setScale(20.0f);
    radial->setPosition(32, 16);
    scene_->addChild(radial);
    draw();
    // The bar: its left half (columns 12 .. 31).
    EXPECT_EQ(at(14, 16), kWhite);
    EXPECT_EQ(at(30, 16), kWhite);
    EXPECT_EQ(at(34, 16), kBlack);
    // The sweep: a quarter from twelve o'clock clockwise (the upper right).
    EXPECT_EQ(at(38, 42), kWhite);
    EXPECT_EQ(at(26, 42), kBlack);
    EXPECT_EQ(at(38, 54), kBlack);
}

TEST_F(SdlRendererTest, RenderTexturesKeepWhatWasDrawnIntoThem) {
    s2d::RenderTexture* target = s2d::RenderTexture::create(16, 16);
    ASSERT_NE(target, nullptr);
    s2d::Sprite* red = s2d::Sprite::createWithTexture(texture(1, 1, {kRed}));
    red->setScale(8.0f);
    red->setPosition(4, 12);  // the upper left quarter
    // The sprite never joins the scene, so it is entered and left by hand around its visit. The
    // visit must lie between begin and end, which send the drawing into the texture.
    red->onEnter();
    target->begin();
    red->visit();
    target->end();
    red->onExit();
    ASSERT_TRUE(target->getTexture()->hasPixels());
    // Kept bottom row first, as a render target's texture is: the red is in the lower rows.
    const auto& px = target->getTexture()->pixels();
    // Row 15 of the data is y = 15, inside the red square's 8 .. 15; row 2 lies below it and was
    // left at 0.
    EXPECT_EQ(px[(15 * 16 + 2) * 4], 255);
    EXPECT_EQ(px[(2 * 16 + 2) * 4], 0);
    // Shown flipped, as the game shows it, it is the right way up.
    s2d::Sprite* shown = s2d::Sprite::createWithTexture(target->getTexture());
    shown->setFlippedY(true);
    shown->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene_->addChild(shown);
    draw();
    // Row 50 is y = 13, within the red; row 62 is y = 1, where the texture is transparent and the
    // black behind shows.
    EXPECT_EQ(at(2, kSide - 14), kRed);
    EXPECT_EQ(at(2, kSide - 2), kBlack);
}

TEST_F(SdlRendererTest, ParticlesShowAsPointsWhileAlive) {
    s2d::ParticleSystem* particles = s2d::ParticleSystem::create("no-such-particles.plist");
    // A system is expected even for this name, with particles of its own to show.
    ASSERT_NE(particles, nullptr);
    particles->setPosition(32, 32);
    scene_->addChild(particles);
    draw();
    int lit = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) lit += at(x, y) != kBlack ? 1 : 0;
    EXPECT_GT(lit, 20);
    // Steps two seconds of frames, the last of which is the one counted below. By then every
    // particle must have died and no new one may have been emitted.
    harness_.advance(2.0);
    lit = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) lit += at(x, y) != kBlack ? 1 : 0;
    EXPECT_EQ(lit, 0);
}

TEST_F(SdlRendererTest, TheScreenCaptureAnswersWithTheDrawnFrame) {
    s2d::Sprite* sprite = s2d::Sprite::createWithTexture(cornerTexture());
    sprite->setScale(10.0f);
    sprite->setPosition(32, 32);
    scene_->addChild(sprite);
    std::vector<uint8_t> captured;
    int width = 0;
    // Only registers the request: the callback runs during the next draw, so the locals it refers
    // to must live until then. It copies the bytes out, because the image is used only inside the
    // call.
    s2d::captureScreen([&](bool ok, s2d::Image* image) {
        ASSERT_TRUE(ok);
        width = image->getWidth();
        captured.assign(image->getData(), image->getData() + image->getDataLen());
    });
    draw();
    // Stays 0 if the callback has not run by the end of the draw, so this check also covers a
    // missing answer.
    EXPECT_EQ(width, kSide);
    EXPECT_EQ(captured, renderer_->straightPixels());
    // The red corner in the capture, rows top first.
    EXPECT_EQ(captured[(24 * kSide + 24) * 4], 255);
    EXPECT_EQ(captured[(24 * kSide + 24) * 4 + 1], 0);
}

TEST_F(SdlRendererTest, TheSameSceneDrawsTheSamePixels) {
    s2d::testkit::ScopedPlaceholderFrames placeholders({{"button_ok.png", Size(30, 16)}});
    scene_->addChild(s2d::LayerColor::create(Color4B(30, 60, 90, 255)));
    s2d::Sprite* box = s2d::Sprite::createWithSpriteFrameName("button_ok.png");
    box->setPosition(32, 40);
    box->setRotation(10);
    scene_->addChild(box);
    s2d::Label* label = s2d::Label::createWithSystemFont("确定", "", 16);
    label->setPosition(32, 12);
    scene_->addChild(label);
    draw();
    // A copy on purpose: a reference into the canvas would follow the second draw and compare that
    // frame with itself.
    const std::vector<uint8_t> first = renderer_->canvas().pixels();
    draw();
    EXPECT_EQ(renderer_->canvas().pixels(), first);
    // Guards against two equal but empty frames: the corner shows the background layer, and (32,
    // 24), the middle of the box, shows something else.
    EXPECT_EQ(at(1, 1), Color4B(30, 60, 90, 255));
    EXPECT_NE(at(32, 24), Color4B(30, 60, 90, 255));
}

// A texture made from a file's bytes is decoded by the first draw that shows it, not before,
// and only once.
TEST_F(SdlRendererTest, APictureFromFileBytesIsDecodedByTheFirstDrawThatShowsIt) {
    const auto file = std::filesystem::temp_directory_path() / ("s2d-lazy-" + std::to_string(::getpid()) + ".png");
    const std::vector<uint8_t> corners = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    ASSERT_TRUE(s2d::sdl::writePng(file.string(), corners.data(), 2, 2));
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is gone before the texture is made, so a later decode can only work from the bytes
    // kept in memory.
    std::filesystem::remove(file);
    s2d::Texture2D* picture = s2d::TextureCache::getInstance()->addImageData(bytes, "lazy-corners");
    ASSERT_NE(picture, nullptr);
    s2d::Sprite* sprite = s2d::Sprite::createWithTexture(picture);
    sprite->setPosition(32, 32);
    sprite->setScale(10);
    // A hidden sprite is not drawn, so the frame passes without needing the picture and the decode
    // stays pending.
    sprite->setVisible(false);
    scene_->addChild(sprite);
    draw();
    EXPECT_TRUE(picture->isDecodePending());
    sprite->setVisible(true);
    draw();
    EXPECT_EQ(at(24, 24), kRed);
    EXPECT_EQ(at(39, 39), kWhite);
    // The renderer keeps the one decoded copy; the texture holds only the file's bytes again.
    EXPECT_TRUE(picture->isDecodePending());
    draw();
    EXPECT_TRUE(picture->isDecodePending());
    EXPECT_EQ(at(24, 24), kRed);
    // Takes the key out of the shared cache again, so that the entry does not outlive this test.
    s2d::TextureCache::getInstance()->removeTextureForKey("lazy-corners");
}

}  // namespace
