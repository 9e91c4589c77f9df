/*
 * Loads packs of atlases through the real loader, with the engine on simulated time. The loader
 * takes one record every 0.1 s, builds an atlas at whichever of its image or frame list comes
 * first, and reports progress after the step; the last step also loads the audio and animations.
 * Loader, texture cache, frame cache and default pixel format are shared by the process, so the
 * fixture resets them around its tests. A test must call getInstance(), loadingResource() and
 * loadBaseUIResource() in that order, which start() does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/BaseResourceLoadingListener.h"
#include "Common/AudioManager.h"
#include "Common/ResourceLoader.h"
#include "s2d/Animation.h"
#include "s2d/AudioEngine.h"
#include "ShellTestSupport.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/Texture2D.h"
#include "s2d/TextureCache.h"
#include "testkit/Harness.h"

namespace {

using PixelFormat = s2d::Texture2D::PixelFormat;

// Records each report with the number of textures made by then.
struct ReportRecorder : BaseResourceLoadingListener {
    // The texture count shows at which report an atlas was made, and the flag shows whether the
    // loading had already been logged as ended by then.
    struct Report {
        float fraction;
        size_t textures;
        bool loadEndLogged;
    };
    std::vector<Report> reports;
    const s2d::CaptureLogSink* log = nullptr;
    void onBaseResourceLoadingPercent(float fraction) override {
        reports.push_back({fraction, s2d::TextureCache::getInstance()->size(),
                           log != nullptr && log->contains("Load base resource end.")});
    }
};

// Puts a fresh loader and empty caches before each test, and offers start() for stepping by hand
// and runToEnd() for a whole load.
class ResourceLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResourceLoader::destroyInstance();
        clearEngineCaches();
        recorder.log = &capture.sink();
    }
    void TearDown() override {
        ResourceLoader::destroyInstance();
        clearEngineCaches();
    }
    static void clearEngineCaches() {
        s2d::SpriteFrameCache::getInstance()->removeSpriteFrames();
        s2d::TextureCache::getInstance()->removeAllTextures();
        // The loader leaves the default format as its last atlas set it, so without this the
        // format would carry over into the next test.
        s2d::Texture2D::setDefaultAlphaPixelFormat(PixelFormat::AUTO);
    }

    // Reads `pack` as the packed file and asks for the base resources.
    ResourceLoader* start(const PackBuilder& pack) {
        package.writePack(pack);
        // Creating the loader sets the search paths, so it comes before the package is put in use.
        ResourceLoader* loader = ResourceLoader::getInstance();
        package.usePackage();
        loader->loadingResource();
        // Counted after loadingResource(), which adds frames of its own, so that later counts show
        // just the textures from the pack.
        texturesBefore = s2d::TextureCache::getInstance()->size();
        loader->loadBaseUIResource(&recorder);
        return loader;
    }
    void runToEnd(const PackBuilder& pack) {
        const size_t records = start(pack)->getRecordCount();
        // One step per record and two to spare; an empty pack has no records but still needs a
        // step for its report.
        harness.advance(ResourceLoader::kStepInterval * static_cast<double>(records + 2));
    }
    static PixelFormat formatOf(const std::string& atlas) {
        const s2d::Texture2D* texture = s2d::TextureCache::getInstance()->getTextureForKey(atlas);
        // NONE stands for a missing texture, so a skipped atlas fails a format check instead of
        // crashing it.
        return texture != nullptr ? texture->getPixelFormat() : PixelFormat::NONE;
    }
    static bool hasFrame(const std::string& name) {
        return s2d::SpriteFrameCache::getInstance()->findSpriteFrame(name) != nullptr;
    }

    s2d::testkit::Harness harness;
    s2d::ScopedLogCapture capture;
    TemporaryPackage package;
    // Its log pointer is set in SetUp to the sink of the capture above, so its reports can tell
    // whether the end was logged.
    ReportRecorder recorder;
    size_t texturesBefore = 0;
};

TEST_F(ResourceLoaderTest, ThreeAtlasesGiveSixReportsAndAreMadeAtTheOddOnes) {
    runToEnd(PackBuilder().atlas("BaseUI", {"a.png"}).atlas("Harem", {"b.png"}).atlas("Panels", {"c.png"}));
    ASSERT_EQ(recorder.reports.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("report " + std::to_string(i + 1));
        EXPECT_FLOAT_EQ(recorder.reports[i].fraction, static_cast<float>(i + 1) / 6.0f);
        // Integer division gives 1, 1, 2, 2, 3, 3 for the six reports: an atlas is made at the
        // first record of its pair, and the second adds a report but no texture.
        EXPECT_EQ(recorder.reports[i].textures, texturesBefore + i / 2 + 1);
    }
    // The last report reaches the listener before the loading ends, in the same step.
    EXPECT_FALSE(recorder.reports.back().loadEndLogged);
    EXPECT_EQ(capture.sink().count("Load base resource end."), 1u);
    EXPECT_TRUE(hasFrame("a.png") && hasFrame("b.png") && hasFrame("c.png"));
}

TEST_F(ResourceLoaderTest, MusicEffectsAndAnimationsLoadInTheLastStep) {
    auto audio = std::make_shared<s2d::RecordingAudioEngine>();
    // The engine is in place before the AudioManager is created again, so the preloads are
    // recorded.
    s2d::AudioEngine::setInstance(audio);
    AudioManager::destroyInstance();
    start(PackBuilder().atlas("BaseUI", {"a.png"}));
    // The atlas has two records. The first step must not touch the audio; the second is the last
    // and loads it.
    harness.advance(0.1);
    EXPECT_TRUE(audio->calls("preloadBackgroundMusic").empty());
    harness.advance(0.1);
    const auto music = audio->calls("preloadBackgroundMusic");
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0].file, "bgm_common.mp3");
    EXPECT_EQ(music[1].file, "bgm_battle.mp3");
    EXPECT_EQ(audio->calls("preloadEffect").size(), 22u);
    EXPECT_NE(s2d::AnimationCache::getInstance()->getAnimation("ANI_kowtow_sodrun_ani_idle"), nullptr);
    AudioManager::destroyInstance();
    s2d::AudioEngine::setInstance(nullptr);
}

TEST_F(ResourceLoaderTest, OneRecordIsSteppedEveryTenthOfASecond) {
    start(PackBuilder().atlas("BaseUI", {"a.png"}));
    // Stops just short of the first step, so the next 0.01 s shows that a step falls at 0.1 s and
    // not at the start.
    harness.advance(0.09);
    EXPECT_TRUE(recorder.reports.empty());
    harness.advance(0.01);
    ASSERT_EQ(recorder.reports.size(), 1u);
    harness.advance(0.1);
    EXPECT_EQ(recorder.reports.size(), 2u);
    // Ten more intervals bring no further report, so the stepping has stopped after the last
    // record.
    harness.advance(1.0);
    EXPECT_EQ(recorder.reports.size(), 2u);
}

// Each atlas is inflated when its step comes and dropped once made: the loader never holds
// the payloads of the whole file.
TEST_F(ResourceLoaderTest, RecordsAreInflatedStepByStepAndDroppedOnceTheirAtlasIsMade) {
    ResourceLoader* loader = start(PackBuilder().atlas("A1", {"a1.png"}).atlas("A2", {"a2.png"}).atlas("A3", {"a3.png"}));
    EXPECT_EQ(loader->getRecordCount(), 6u);
    // The six records are known at this point although none has been inflated.
    EXPECT_EQ(loader->getHeldPayloadBytes(), 0u);
    harness.advance(ResourceLoader::kStepInterval);
    ASSERT_EQ(recorder.reports.size(), 1u);
    EXPECT_TRUE(hasFrame("a1.png"));
    EXPECT_FALSE(hasFrame("a2.png"));
    // The first atlas took its image and its frame list in one step, and both payloads are gone
    // again.
    EXPECT_EQ(loader->getHeldPayloadBytes(), 0u);
}

// A frame list nested past any stack depth costs its atlas only.
TEST_F(ResourceLoaderTest, DeeplyNestedFrameListSkipsItsAtlasWithALogLine) {
    std::string deep = "<plist><dict><key>frames</key>";
    // Nesting this deep would use up the stack of a parser that calls itself for each level, so
    // the list has to be refused by its depth.
    for (int i = 0; i < 200000; ++i) deep += "<array>";
    runToEnd(PackBuilder().record("Deep.png", makePng(8, 8)).record("Deep.plist", deep).atlas("Fine", {"fine.png"}));
    // The skipped atlas still counts in the progress: two records for Deep and two for Fine.
    EXPECT_EQ(recorder.reports.size(), 4u);
    EXPECT_TRUE(hasFrame("fine.png"));
    EXPECT_TRUE(capture.sink().containsSubstring("not a property list"));
}

TEST_F(ResourceLoaderTest, FrameListBeforeItsImageIsMadeAtTheFirstRecord) {
    runToEnd(PackBuilder().record("Digital.plist", makeFrameList({"d.png"})).record("Digital.png", makePng(8, 8)));
    ASSERT_EQ(recorder.reports.size(), 2u);
    // The frame list comes first, and the loader fetches the image ahead of its own turn, so the
    // texture exists at the first report.
    EXPECT_EQ(recorder.reports[0].textures, texturesBefore + 1);
    EXPECT_TRUE(hasFrame("d.png"));
}

TEST_F(ResourceLoaderTest, PixelFormatFollowsTheAtlasNameOrTheAtlasBefore) {
    // The order of these atlases matters. A name without a format of its own takes the current
    // default, which the atlas before it set: Unlisted1 follows Backgrounds0 and Unlisted2 follows
    // BaseUI.
    runToEnd(PackBuilder()
                 .atlas("Backgrounds0", {"bg.png"})
                 .atlas("Unlisted1", {"u1.png"})
                 .atlas("BaseUI", {"ui.png"})
                 .atlas("Unlisted2", {"u2.png"})
                 .atlas("Digital", {"digit.png"}));
    EXPECT_EQ(formatOf("Backgrounds0"), PixelFormat::RGB565);
    EXPECT_EQ(formatOf("Unlisted1"), PixelFormat::RGB565);
    EXPECT_EQ(formatOf("BaseUI"), PixelFormat::RGBA8888);
    EXPECT_EQ(formatOf("Unlisted2"), PixelFormat::RGBA8888);
    EXPECT_EQ(formatOf("Digital"), PixelFormat::RGBA4444);
    // The format stays as the last atlas set it.
    EXPECT_EQ(s2d::Texture2D::getDefaultAlphaPixelFormat(), PixelFormat::RGBA4444);
}

TEST_F(ResourceLoaderTest, TwoRecordsOfOneNameUseTheFirstContent) {
    runToEnd(PackBuilder()
                 .record("Panels.plist", makeFrameList({"first.png"}))
                 .record("Panels.plist", makeFrameList({"second.png"}))
                 .record("Panels.png", makePng(8, 8)));
    // The unused duplicate still has a step and a report of its own.
    EXPECT_EQ(recorder.reports.size(), 3u);
    EXPECT_TRUE(hasFrame("first.png"));
    EXPECT_FALSE(hasFrame("second.png"));
}

TEST_F(ResourceLoaderTest, EmptyPackReportsCompleteOnceAndFinishes) {
    runToEnd(PackBuilder());
    // With no records there is no fraction to work out, so the single report is 1, and the loading
    // still ends as usual.
    ASSERT_EQ(recorder.reports.size(), 1u);
    EXPECT_FLOAT_EQ(recorder.reports[0].fraction, 1.0f);
    EXPECT_EQ(capture.sink().count("Load base resource end."), 1u);
}

// Nothing draws headless, so the atlases' pixels are never decoded there.
TEST_F(ResourceLoaderTest, AtlasPicturesWaitUndecodedUntilTheirPixelsAreNeeded) {
    runToEnd(PackBuilder().atlas("BaseUI", {"a.png"}).atlas("Harem", {"b.png"}));
    for (const char* atlas : {"BaseUI", "Harem"}) {
        SCOPED_TRACE(atlas);
        s2d::Texture2D* texture = s2d::TextureCache::getInstance()->getTextureForKey(atlas);
        ASSERT_NE(texture, nullptr);
        // The order of these three checks matters: hasPixels() itself brings about the decoding,
        // so the pending state must be read before and after it.
        EXPECT_TRUE(texture->isDecodePending());
        EXPECT_TRUE(texture->hasPixels());
        EXPECT_FALSE(texture->isDecodePending());
    }
}

TEST_F(ResourceLoaderTest, AtlasWhoseImageDoesNotDecodeIsSkippedAndLoadingGoesOn) {
    runToEnd(PackBuilder().record("Broken.png", std::string("not a picture")).record("Broken.plist",
             makeFrameList({"broken.png"})).atlas("BaseUI", {"ok.png"}));
    // Both records of the broken atlas are still reported, which lets the progress reach its end.
    EXPECT_EQ(recorder.reports.size(), 4u);
    EXPECT_FALSE(hasFrame("broken.png"));
    EXPECT_TRUE(hasFrame("ok.png"));
    EXPECT_TRUE(capture.sink().containsSubstring("\"Broken\" does not decode"));
}

TEST_F(ResourceLoaderTest, LoadingResourceAddsTheLooseFirstLoadingFramesFirst) {
    // The pack is empty and no time passes, so these frames can come from loadingResource() alone.
    start(PackBuilder());
    EXPECT_TRUE(hasFrame("dynasty_ani_sodrun_1.png"));
    EXPECT_TRUE(hasFrame("ui_battle_hp_green.png"));
}

TEST_F(ResourceLoaderTest, GetInstanceSetsTheGameSearchPathsInOrder) {
    ResourceLoader::getInstance();
    const auto& paths = s2d::FileUtils::getInstance()->getSearchPaths();
    // SetUp destroyed the loader, so this getInstance() call made a new one, and the paths are
    // those it set.
    ASSERT_EQ(paths.size(), 12u);
    EXPECT_EQ(paths.front(), "assets/Fonts/");
    EXPECT_EQ(paths[3], "assets/qxgamedata/");
    EXPECT_EQ(paths.back(), "../Resources/Images/drawable-CHS/");
}

TEST_F(ResourceLoaderTest, UnloadRemovesTheFramesNoLongerInUse) {
    runToEnd(PackBuilder().atlas("BaseUI", {"a.png"}));
    // No sprite uses the frame, so nothing holds it back from removal.
    ResourceLoader::getInstance()->unloadBaseUIResource();
    EXPECT_FALSE(hasFrame("a.png"));
}

TEST(PackagedResourcesTest, PackHoldsTheFramesTheScreensName) {
    // This test has no fixture, so it drops any earlier loader here and undoes its own changes at
    // the end.
    ResourceLoader::destroyInstance();
    s2d::testkit::Harness harness;
    s2d::ScopedLogCapture capture;
    ResourceLoader* loader = ResourceLoader::getInstance();
    for (const auto& path : ResourceLoader::searchPaths()) {
        // The package directory is fixed at build time, so the files are found whatever the
        // working directory is. The paths are added after getInstance(), which sets its own.
        s2d::FileUtils::getInstance()->addSearchPath(std::string(QUINDAR_PACKAGE_DIR) + "/" + path);
    }
    loader->loadingResource();
    EXPECT_GE(loader->getRecordCount(), 12u);
    // The loading also runs without a listener.
    loader->loadBaseUIResource(nullptr);
    harness.advance(ResourceLoader::kStepInterval * static_cast<double>(loader->getRecordCount() + 1));
    for (const char* frame : {"dynasty_ani_sodrun_1.png", "ui_czc_guanbi.png", "ui_shuzi_7.png", "shuzi_%.png",
                              "harem_jombo_blink_3.png", "ui_zhanting_on.png", "ui_zhandou_-lvshuzi+.png",
                              "ui_tutorial_count_9.png", "lpm.png"}) {
        EXPECT_NE(s2d::SpriteFrameCache::getInstance()->findSpriteFrame(frame), nullptr) << frame;
    }
    // A broken atlas is skipped with a log line and doesn't stop the loading, so the log is
    // checked for atlases whose frames are not listed above.
    EXPECT_FALSE(capture.sink().containsSubstring("skipped"));
    ResourceLoader::destroyInstance();
    // The search paths outlive the loader, so they are emptied for the tests that follow.
    s2d::FileUtils::getInstance()->setSearchPaths({});
}

}  // namespace
