/*
 * Checks how sprite frames get from property list text into the shared frame cache and out again
 * by name. The tests feed list text together with a texture, look frames up, and compare geometry,
 * captions, placeholders and removal. Others call the list parser directly, including on text
 * nested too deeply. The last fixture loads real packaged files through the search paths. Cache,
 * texture cache, search paths and autorelease pool are shared by the whole process, so the
 * fixtures clean up around their tests.
 */
#include <gtest/gtest.h>

#include "s2d/FileUtils.h"
#include "s2d/FontMetrics.h"
#include "s2d/Log.h"
#include "s2d/Plist.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/Texture2D.h"
#include "s2d/TextureCache.h"
#include "testkit/Harness.h"

namespace {

using namespace s2d;

// The two frames cover opposite cases: btn_ok.png is rotated, trimmed from 64 by 32 to 60 by 30
// and has a text caption, while the icon is upright, untrimmed and has a number as its caption. An
// escaped ampersand stands in a key and in a caption, so decoding is checked in both places.
const char* const kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>btn_ok.png</key>
    <dict>
      <key>frame</key><string>{{2,4},{60,30}}</string>
      <key>offset</key><string>{1,-1}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{64,32}</string>
      <key>caption</key><string>出战 &amp; 召见</string>
    </dict>
    <key>icon &amp; star.png</key>
    <dict>
      <key>frame</key><string>{{70,0},{20,20}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{20,20}</string>
      <key>caption</key><integer>3</integer>
    </dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>size</key><string>{128,64}</string>
    <key>textureFileName</key><string>sheet.png</string>
  </dict>
</dict>
</plist>)";

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    // The cache is a singleton that outlives the test, so frames and placeholder sizes left by
    // earlier tests are dropped first.
    void SetUp() override {
        cache_->removeSpriteFrames();
        cache_->clearPlaceholderSizes();
        // Created with new, so the fixture owns this reference until TearDown releases it.
        texture_ = new Texture2D();
        texture_->initWithSize(128, 64, Texture2D::PixelFormat::RGBA8888);
    }
    void TearDown() override {
        cache_->removeSpriteFrames();
        cache_->setPlaceholderMode(false);
        cache_->clearPlaceholderSizes();
        texture_->release();
        // Draining the pool last lets go of autoreleased objects that the test left behind.
        AutoreleasePool::getInstance()->clear();
    }
    SpriteFrameCache* cache_ = SpriteFrameCache::getInstance();
    Texture2D* texture_ = nullptr;
};

TEST_F(SpriteFrameCacheTest, FramesFromListTextKeepRectTrimAndRotation) {
    cache_->addSpriteFramesWithFileContent(kSheet, texture_);
    SpriteFrame* ok = cache_->getSpriteFrameByName("btn_ok.png");
    ASSERT_NE(ok, nullptr);
    // The rect is kept as the list writes it, 60 wide and 30 high, although the frame is rotated:
    // width and height are not swapped.
    EXPECT_EQ(ok->getRect(), Rect(2, 4, 60, 30));
    EXPECT_EQ(ok->getOffset(), Vec2(1, -1));
    EXPECT_EQ(ok->getOriginalSize(), Size(64, 32));
    EXPECT_TRUE(ok->isRotated());
    EXPECT_EQ(ok->getTexture(), texture_);
    EXPECT_EQ(ok->getName(), "btn_ok.png");
    // Entities in keys are decoded.
    ASSERT_NE(cache_->getSpriteFrameByName("icon & star.png"), nullptr);
    EXPECT_FALSE(cache_->getSpriteFrameByName("icon & star.png")->isRotated());
}

TEST_F(SpriteFrameCacheTest, AFramesCaptionIsKeptOnItAndShownInTheLinesOfItsPictures) {
    testkit::Harness harness;
    cache_->addSpriteFramesWithFileContent(kSheet, texture_);
    SpriteFrame* ok = cache_->getSpriteFrameByName("btn_ok.png");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getCaption(), "出战 & 召见");
    // The caption has to survive cloning, because a picture may be built from a copy of the cached
    // frame.
    RefPtr<SpriteFrame> copy(ok->clone());
    EXPECT_EQ(copy->getCaption(), "出战 & 召见");
    EXPECT_EQ(Sprite::createWithSpriteFrame(ok)->describeContent(), "frame=btn_ok.png caption=\"出战 & 召见\"");
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrame(ok)->describeContent(), "frame=btn_ok.png caption=\"出战 & 召见\"");
    // A caption that is no text is none; a frame without one shows only its name.
    SpriteFrame* icon = cache_->getSpriteFrameByName("icon & star.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getCaption(), "");
    EXPECT_EQ(Sprite::createWithSpriteFrame(icon)->describeContent(), "frame=icon & star.png");
}

TEST_F(SpriteFrameCacheTest, UnknownNameIsNullOutsidePlaceholderMode) {
    cache_->addSpriteFramesWithFileContent(kSheet, texture_);
    EXPECT_EQ(cache_->getSpriteFrameByName("nope.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, PlaceholderFrameHasConfiguredSizeAndLogsTheMissOnce) {
    // The capture has to exist before the first lookup, since that is when the miss is logged.
    ScopedLogCapture capture;
    cache_->setPlaceholderMode(true);
    cache_->setPlaceholderSizeFor("bar.png", Size(80, 40));
    SpriteFrame* bar = cache_->getSpriteFrameByName("bar.png");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isPlaceholder());
    EXPECT_EQ(bar->getOriginalSize(), Size(80, 40));
    // The second lookup returns the same object, so the placeholder is remembered after the first
    // miss. That is also why the log line below is counted once for two lookups.
    EXPECT_EQ(cache_->getSpriteFrameByName("bar.png"), bar);
    // A name without a configured size falls back to 100 by 100.
    EXPECT_EQ(cache_->getSpriteFrameByName("other.png")->getOriginalSize(), Size(100, 100));
    EXPECT_EQ(capture.sink().count("Placeholder for missing picture bar.png"), 1u);
    // A placeholder never counts as a real frame.
    EXPECT_EQ(cache_->findSpriteFrame("bar.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemovingUnusedFramesKeepsThoseStillHeld) {
    cache_->addSpriteFramesWithFileContent(kSheet, texture_);
    // This reference is what keeps btn_ok.png in the cache; the icon has no holder outside it.
    RefPtr<SpriteFrame> held(cache_->getSpriteFrameByName("btn_ok.png"));
    // References still waiting in the pool would make a frame look used, so they must be gone
    // before unused frames are removed.
    AutoreleasePool::getInstance()->clear();  // as at the end of the frame
    cache_->removeUnusedSpriteFrames();
    EXPECT_NE(cache_->findSpriteFrame("btn_ok.png"), nullptr);
    EXPECT_EQ(cache_->findSpriteFrame("icon & star.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, BrokenListTextAddsNothing) {
    ScopedLogCapture capture;
    // The text stops after a key with its dict still open. The parser refuses it as a whole, so no
    // partly read frames end up in the cache.
    cache_->addSpriteFramesWithFileContent("<plist><dict><key>frames</key>", texture_);
    EXPECT_EQ(cache_->size(), 0u);
    EXPECT_TRUE(capture.sink().containsSubstring("not a property list"));
}

// Self-closed elements count as present but empty: the string s reads as "" and the dict e as an
// empty map. The comment between two entries must not upset the pairing of keys with values.
TEST(PlistTest, ReadsNestedValuesOfEveryKind) {
    auto value = parsePlist(R"(<plist><dict>
        <key>n</key><integer>-7</integer><key>r</key><real>0.25</real>
        <key>t</key><true/><key>s</key><string/><key>a</key><array><string>x</string><integer>2</integer></array>
        <!-- a comment --><key>e</key><dict/></dict></plist>)");
    ASSERT_TRUE(value.has_value());
    const ValueMap& map = value->asValueMap();
    EXPECT_EQ(map.at("n").asInt(), -7);
    EXPECT_DOUBLE_EQ(map.at("r").asDouble(), 0.25);
    EXPECT_TRUE(map.at("t").asBool());
    EXPECT_EQ(map.at("s").asString(), "");
    ASSERT_EQ(map.at("a").asValueVector().size(), 2u);
    EXPECT_EQ(map.at("a").asValueVector()[1].asInt(), 2);
    EXPECT_TRUE(map.at("e").asValueMap().empty());
}

// Nesting costs a stack frame a level: past the cap the text is refused, not followed.
TEST(PlistTest, NestingDeeperThanTheCapIsAParseErrorAndShallowerReads) {
    // Builds arrays inside one another, the innermost empty: depth 2 gives two opening and two
    // closing array tags within the plist. The plist element itself does not use up a level, since
    // exactly kMaxPlistDepth arrays still read.
    const auto nested = [](int depth) {
        std::string text = "<plist>";
        for (int i = 0; i < depth; ++i) text += "<array>";
        for (int i = 0; i < depth; ++i) text += "</array>";
        return text + "</plist>";
    };
    EXPECT_TRUE(parsePlist(nested(kMaxPlistDepth)).has_value());
    EXPECT_FALSE(parsePlist(nested(kMaxPlistDepth + 1)).has_value());
    // 200,000 opening tags in a few kilobytes of text once packed.
    std::string deep;
    // These tags are never closed, so the text is invalid at any depth. What matters is that the
    // parser returns at the cap: following all 200,000 levels could exhaust the stack before the
    // missing end was noticed.
    for (int i = 0; i < 200000; ++i) deep += "<array>";
    EXPECT_FALSE(parsePlist(deep).has_value());
}

// Goes through the cache with the same depth: hitting the cap surfaces as an ordinary parse
// failure, with the same log message as broken text and no frames added.
TEST_F(SpriteFrameCacheTest, DeeplyNestedListTextIsSkippedWithALogLine) {
    ScopedLogCapture capture;
    std::string text = "<plist><dict><key>frames</key>";
    for (int i = 0; i < 200000; ++i) text += "<array>";
    cache_->addSpriteFramesWithFileContent(text, texture_);
    EXPECT_EQ(cache_->size(), 0u);
    EXPECT_TRUE(capture.sink().containsSubstring("not a property list"));
}

TEST(PlistTest, GeometryTexts) {
    EXPECT_EQ(rectFromString("{{1.5,-2},{30,40}}"), Rect(1.5f, -2, 30, 40));
    EXPECT_EQ(vec2FromString("{3,4}"), Vec2(3, 4));
    // A size needs two numbers. With one missing the result is the default size, not a width of 3
    // beside an unset height.
    EXPECT_EQ(sizeFromString("{3}"), Size());
}

}  // namespace

namespace {

using namespace s2d;

// The packaged placeholder art, as the build writes it.
class PackagedArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        package_ = std::string(QUINDAR_BINARY_DIR) + "/package/assets/";
        if (!FileUtils::getInstance()->isFileExist(package_ + "Images/FirstLoading.plist"))
            GTEST_SKIP() << "the package is built with the resources target";
        // Search paths belong to a singleton, so the old list is kept before it is replaced.
        saved_ = FileUtils::getInstance()->getSearchPaths();
        // The bare file names used in the test are looked up in these three folders.
        FileUtils::getInstance()->setSearchPaths(
            {package_ + "Images/", package_ + "Fonts/", package_ + "ActivityIndicatorResources/"});
    }
    void TearDown() override {
        FileUtils::getInstance()->setSearchPaths(saved_);
        // Frames, textures and font metrics sit in process-wide caches, where later tests would
        // otherwise find the packaged art.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        FontMetrics::clearBitmapFontCache();
        AutoreleasePool::getInstance()->clear();
    }
    std::string package_;
    std::vector<std::string> saved_;
};

TEST_F(PackagedArtTest, FrameListLoadsWithItsPictureAndTheFontWithItsMetrics) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("FirstLoading.plist");
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame("dynasty_ani_sodrun_1.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getOriginalSize(), Size(180, 240));
    ASSERT_NE(frame->getTexture(), nullptr);
    // No texture was passed in this time, so the cache had to find and load the picture that
    // belongs to the list.
    EXPECT_TRUE(frame->getTexture()->hasPixels());
    const auto font = FontMetrics::forBitmapFont("minijianhuali.fnt");
    EXPECT_TRUE(font->isFromFile());
    // Drawn from the CJK font: a Chinese character advances one em, a blank less than half, and
    // a line holds the font's ascender and descender.
    EXPECT_FLOAT_EQ(font->advance(U'中'), font->fontSize());
    EXPECT_GT(font->advance(U' '), 0);
    EXPECT_LT(font->advance(U' '), font->fontSize() / 2);
    EXPECT_GT(font->lineHeight(), font->fontSize());
    // The spinner's loose sheet: twelve frames.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("activityindicator.plist");
    // The numbers in the names are not padded: 1 is activityindicator_1.gif, not 01. A failure
    // prints n to show which frame is absent.
    for (int n = 1; n <= 12; ++n)
        EXPECT_NE(SpriteFrameCache::getInstance()->findSpriteFrame("activityindicator_" + std::to_string(n) + ".gif"),
                  nullptr)
            << n;
}

}  // namespace
