/*
 * Checks how AnimationManager fills the shared s2d animation cache with named animations and
 * empties it again. The fixtures package a small game database, reset the data singletons and let
 * the frame cache hand out placeholder frames, so no artwork is needed. Tests then register the
 * kowtow, battle and UI sets and compare frame count, delay and first frame under each expected
 * key. Totals of the cache size catch keys that the tables do not list. Random delays are pinned
 * to their lowest value unless a test installs its own source.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Common/AnimationManager.h"
#include "Data/DatabaseFixture.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"
#include "s2d/Animate.h"
#include "s2d/Animation.h"
#include "s2d/Log.h"
#include "s2d/Random.h"
#include "s2d/Ref.h"
#include "s2d/SpriteFrame.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/Texture2D.h"

namespace {

// A file that cannot be opened yields an empty string, not an error.
std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Battle-unit looks: one with real frame ranges, one whose ranges have too few pieces.
constexpr const char* kSoldierAnimationRows =
    "INSERT INTO T_SoldierAnimations VALUES (1001, 'broken', 'a', 'b', 'c', 'd', 'e', 'f', 'g');"
    "INSERT INTO T_SoldierAnimations VALUES (1005, 'look', 'atk1_-1-3', 'atk2_-1-2', 'charge_-1-4', "
    "'dead_-1-5', 'hurt_-1-1', 'idle_-1-2', 'pose_-1-1');";

// The game data's battle-unit looks over an empty catalogue, frames from the placeholder frame
// cache and every random draw at its lowest.
class AnimationManagerTest : public ::testing::Test {
protected:
    // The database is packaged before start(), and the singletons are reset after it so that they
    // read these files and not data kept from an earlier test.
    void SetUp() override {
        files_.packageGamePlay(readText(std::string(QUINDAR_TEST_FIXTURES) + "/../../data/schema.sql") +
                               kSoldierAnimationRows);
        files_.start();
        GameArchiveManager::destroyInstance();
        GeneralDataHelper::resetInstance();
        GamePlayData::resetInstance();
        frames()->setPlaceholderMode(true);
        // The cache is shared by the whole process; without this, leftovers would spoil the size
        // checks.
        cache()->removeAllAnimations();
    }
    void TearDown() override {
        // Draining the pool first lets go of the autoreleased objects a test created before the
        // caches and data behind them are reset.
        s2d::AutoreleasePool::getInstance()->clear();
        cache()->removeAllAnimations();
        frames()->setPlaceholderMode(false);
        GamePlayData::resetInstance();
        GeneralDataHelper::resetInstance();
        GameArchiveManager::destroyInstance();
    }

    static s2d::SpriteFrameCache* frames() { return s2d::SpriteFrameCache::getInstance(); }
    static s2d::AnimationCache* cache() { return s2d::AnimationCache::getInstance(); }
    static AnimationManager* registry() { return AnimationManager::getInstance(); }

    static void fillAll() {
        registry()->addKowtowAnimation();
        registry()->addBattleSoldierAnimation();
        registry()->addUIAnimation();
    }

    DatabaseFixture files_;
    // The script is empty, so each draw falls back to 0.0, the low end of its range. This makes a
    // delay such as 0.8 exact instead of random.
    s2d::ScopedRandomSource lowest_{std::make_shared<s2d::ScriptedRandomSource>(std::vector<double>{}, 0.0)};
};

struct Expected {
    const char* key;
    size_t frames;
    float delay;
    const char* firstFrame;
};

// The ASSERT leaves only this helper: after a missing key the remaining rows go unchecked, but the
// calling test carries on.
void expectRegistered(const std::vector<Expected>& table) {
    for (const Expected& e : table) {
        s2d::Animation* a = AnimationManager::getInstance()->getAnimation(e.key);
        ASSERT_NE(a, nullptr) << e.key;
        EXPECT_EQ(a->getFrameCount(), e.frames) << e.key;
        EXPECT_FLOAT_EQ(a->getDelayPerUnit(), e.delay) << e.key;
        EXPECT_EQ(a->getLoops(), 1u) << e.key;
        // Compares pointers, so the animation must use the very frame object that the frame cache
        // returns for that name.
        EXPECT_EQ(a->getFrames().front()->getSpriteFrame(), s2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(e.firstFrame))
            << e.key;
    }
}

TEST_F(AnimationManagerTest, KowtowSetRegistersTheFixedKeysWithTheirFramesAndDelay) {
    // The capture has to exist before the set is registered, as it is searched for messages
    // written meanwhile.
    s2d::ScopedLogCapture capture;
    registry()->addKowtowAnimation();
    expectRegistered({
        {"ANI_kowtow_sodrun_ani_idle", 2, 0.2f, "dynasty_ani_sodrun_idle1.png"},
        {"ANI_kowtow_sodrun_ani_crazy1", 3, 0.1f, "dynasty_ani_sodrun_pingmingke1.png"},
        {"ANI_kowtow_sodrun_ani_crazy2", 4, 0.1f, "dynasty_ani_sodrun_jianxueke1.png"},
        {"ANI_kowtow_sodrun_battle_idle", 2, 0.2f, "sodrun_battle_ani_idle1.png"},
        {"ANI_kowtow_sodrun_battle_badDrums_idle", 2, 0.2f, "sodrun_battle_ani_badDrums1.png"},
        {"ANI_kowtow_sodrun_battle_fast", 4, 0.08f, "sodrun_battle_ani_fast1.png"},
        {"ANI_kowtow_sodrun_battle_drums", 3, 0.1f, "sodrun_battle_ani_drums1.png"},
        {"ANI_Drums_dian", 2, 0.1f, "ui_ditu_dian1.png"},
        {"ANI_Fly_Move", 2, 0.1f, "dynasty_ani_fly_1.png"},
        {"ANI_butterfly_Move", 3, 0.1f, "fei1.png"},
        {"ANI_Anger_Full", 3, 0.1f, "angerFull1.png"},
        {"ANI_MINISTER_0", 10, 0.5f, "dynasty_ani_guanyu_play_1.png"},
        {"ANI_MINISTER_3", 5, 0.5f, "dynasty_ani_sodrun_critical_3.png"},
        {"ANI_MINISTER_9", 15, 0.5f, "dynasty_ani_zhangfei_play_1.png"},
        {"ANI_MINISTER_10", 4, 0.5f, "dynasty_zhaoyun_play_1.png"},
        {"ANI_MINISTER_12", 10, 0.5f, "dynasty_ani_zhurong_play_1.png"},
        {"ANI_FIGHT_SWORD", 20, 0.05f, "ani_fight_sword_1.png"},
    });
    EXPECT_EQ(registry()->getAnimation("ANI_MINISTER_13"), nullptr);
    EXPECT_EQ(registry()->getAnimation("ANI_HAREM_MINI_0"), nullptr) << "a lady without a frame range";
    // A lady without a frame range is logged by key and skipped, and the attempts reach at least
    // number 11.
    EXPECT_TRUE(capture.sink().containsSubstring("ANI_HAREM_MINI_11"));
    // 25 in all: eight runner and drum keys, three for fly, butterfly and anger, thirteen for
    // ANI_MINISTER_0 to 12, and the sword. The empty catalogue adds none.
    EXPECT_EQ(cache()->size(), 8u + 3u + 13u + 1u);
}

TEST_F(AnimationManagerTest, BattleSetNamesEachLookByKindAndRowIdAndSkipsBadRanges) {
    s2d::ScopedLogCapture capture;
    registry()->addBattleSoldierAnimation();
    // A look's key is the fixed prefix followed by the row id, so prefix "ANI_battle_ani_attack1"
    // and id 1005 give "ANI_battle_ani_attack11005". Its range text splits at the dashes into
    // name, first and last frame: "atk1_-1-3" becomes atk1_1.png to atk1_3.png.
    expectRegistered({
        {"ANI_battle_ani_attack11005", 3, 0.1f, "atk1_1.png"},
        {"ANI_battle_ani_attack21005", 2, 0.1f, "atk2_1.png"},
        {"ANI_battle_ani_charge1005", 4, 0.1f, "charge_1.png"},
        {"ANI_battle_ani_hurt1005", 1, 0.1f, "hurt_1.png"},
        {"ANI_battle_ani_dead1005", 5, 0.1f, "dead_1.png"},
        {"ANI_battle_ani_idle1005", 2, 0.1f, "idle_1.png"},
        {"ANI_battle_ani_pose1005", 1, 0.1f, "pose_1.png"},
        {"ANI_battle_InAr_skill_hurt", 2, 0.5f, "battle_ani_footman_hurt2.png"},
        {"ANI_battle_Ca_skill_hurt", 2, 0.5f, "battle_ani_rider_hurt2.png"},
        {"ANI_battle_fire", 3, 0.1f, "fx_battle_splash1.png"},
        {"ANI_MINISTER_BUY_SHOW", 36, 0.05f, "dynasty_minister_1.png"},
        {"ANI_MINISTER_UPGRADE_SHOW", 23, 0.08f, "dynasty_minister_14.png"},
        {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_LiuShan", 25, 0.1f, "BattleEffect_LiuShan_1.png"},
        {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhangXingCai", 15, 0.25f, "BattleEffect_ZhangXingCai_1.png"},
        {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_MenHuo", 3, 0.1f, "BattleEffect_MengHuo_1.png"},
        {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_HuangYueYing", 18, 0.1f, "BattleEffect_HuangYueYin_1.png"},
        {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhuGeLiang", 8, 0.1f, "BattleEffect_ZhuGeLiang_1.png"},
    });
    EXPECT_EQ(registry()->getAnimation("ANI_battle_ani_attack11001"), nullptr) << "the range 'a' has one piece";
    EXPECT_TRUE(capture.sink().containsSubstring("ANI_battle_ani_attack11001"));
    // 33 in all: seven looks of row 1005, two skill-hurt keys, three for fire and the two minister
    // shows, and 21 general skill effects. Row 1001 adds nothing.
    EXPECT_EQ(cache()->size(), 7u + 2u + 3u + 21u);
}

TEST_F(AnimationManagerTest, RemovalsLeaveExactlyTheKeysThatStay) {
    fillAll();
    registry()->removeKowtowAnimation();
    registry()->removeBattleSoldierAnimation();
    registry()->removeUIAnimation();
    // Nine of these come from the kowtow set and two from the battle set. The size check below
    // proves that nothing else survives, so a new key that outlives its removal must be added
    // here.
    const std::vector<const char*> staying = {
        "ANI_kowtow_sodrun_ani_idle", "ANI_kowtow_sodrun_ani_crazy1", "ANI_kowtow_sodrun_ani_crazy2",
        "ANI_kowtow_sodrun_battle_idle", "ANI_kowtow_sodrun_battle_badDrums_idle", "ANI_kowtow_sodrun_battle_fast",
        "ANI_kowtow_sodrun_battle_drums", "ANI_Drums_dian", "ANI_FIGHT_SWORD",
        "ANI_battle_InAr_skill_hurt", "ANI_battle_Ca_skill_hurt",
    };
    for (const char* key : staying) EXPECT_NE(registry()->getAnimation(key), nullptr) << key;
    EXPECT_EQ(cache()->size(), staying.size());

    fillAll();  // filling again registers every key afresh
    EXPECT_NE(registry()->getAnimation("ANI_MINISTER_5"), nullptr);
    EXPECT_NE(registry()->getAnimation("ANI_battle_ani_pose1005"), nullptr);
}

TEST_F(AnimationManagerTest, MissingFramesAreSkippedAndARangeOfNoFrameRegistersNothing) {
    // Placeholder mode would supply a frame for any name, so it has to be off for a frame to be
    // missing.
    frames()->setPlaceholderMode(false);
    s2d::RefPtr<s2d::Texture2D> sheet(new s2d::Texture2D());
    // The new texture starts with one reference and RefPtr adds its own; this release leaves
    // RefPtr as the only owner.
    sheet->release();
    ASSERT_TRUE(sheet->initWithSize(20, 10, s2d::Texture2D::PixelFormat::RGBA8888));
    // The two frames are the left and right halves of the 20 by 10 sheet. No gap2.png is added,
    // which leaves a hole inside the range 1 to 3.
    frames()->addSpriteFrame(s2d::SpriteFrame::createWithTexture(sheet.get(), s2d::Rect(0, 0, 10, 10)), "gap1.png");
    frames()->addSpriteFrame(s2d::SpriteFrame::createWithTexture(sheet.get(), s2d::Rect(10, 0, 10, 10)), "gap3.png");
    s2d::ScopedLogCapture capture;
    registry()->addAnimationWithSpriteFramesByName("gap", 1, 3, 0.1f, "GAP");
    // None of the three frames exists, so no animation is stored and the log names the key
    // instead.
    registry()->addAnimationWithSpriteFramesByName("none", 1, 3, 0.1f, "NONE");
    ASSERT_NE(registry()->getAnimation("GAP"), nullptr);
    EXPECT_EQ(registry()->getAnimation("GAP")->getFrameCount(), 2u);
    EXPECT_TRUE(capture.sink().containsSubstring("gap2.png"));
    EXPECT_EQ(registry()->getAnimation("NONE"), nullptr);
    EXPECT_TRUE(capture.sink().containsSubstring("NONE"));
    // The frame cache outlives the test, and TearDown only switches placeholder mode, so these two
    // are removed by hand.
    frames()->removeSpriteFrameByName("gap1.png");
    frames()->removeSpriteFrameByName("gap3.png");
}

TEST_F(AnimationManagerTest, KeysAreReplacedAndAnimatesPlayTheStoredAnimation) {
    registry()->addAnimationWithSpriteFramesByName("a", 1, 2, 0.1f, "K");
    registry()->addAnimationWithSpriteFramesByName("b", 1, 5, 0.2f, "K");
    s2d::Animate* animate = registry()->createAnimate("K");
    ASSERT_NE(animate, nullptr);
    EXPECT_EQ(animate->getAnimation(), registry()->getAnimation("K"));
    // Five frames of 0.2 s make 1.0 s; the replaced animation would have lasted 2 x 0.1 = 0.2 s.
    EXPECT_FLOAT_EQ(animate->getDuration(), 1.0f);
    EXPECT_EQ(registry()->createAnimate("UNKNOWN"), nullptr);
    EXPECT_EQ(registry()->getAnimation("UNKNOWN"), nullptr);
}

// The catalogue of the game-data fixture: 28 ministers, 2 runners, ladies 0 and 1.
class AnimationManagerCatalogueTest : public AnimationManagerTest {
protected:
    // Replaces the base SetUp instead of extending it, because the catalogue rows and the
    // storyline file must be in the package before start(). The base TearDown still applies, so
    // the steps it undoes are repeated here.
    void SetUp() override {
        files_.packageGamePlay(readText(std::string(QUINDAR_TEST_FIXTURES) + "/../../data/schema.sql") +
                               readText(std::string(QUINDAR_TEST_FIXTURES) + "/GamePlayData/catalogue_rows.sql"));
        std::ofstream(files_.packageDir() / "Storyline.json") << R"({"1-1": {"战前": []}})";
        files_.start();
        GameArchiveManager::destroyInstance();
        GeneralDataHelper::resetInstance();
        GamePlayData::resetInstance();
        // Loading comes after the resets, which would otherwise discard the catalogue. The kowtow
        // set takes its ministers, runners and ladies from this data.
        GamePlayData::getInstance()->loadDataFromGamePlay();
        frames()->setPlaceholderMode(true);
        cache()->removeAllAnimations();
    }
};

TEST_F(AnimationManagerCatalogueTest, MinistersRunnersAndLadiesComeFromTheCatalogue) {
    ASSERT_EQ(GamePlayData::getInstance()->getMinisterDataCount(), 28);
    registry()->addKowtowAnimation();
    // Minister 0 has a fixed delay of 0.15. The others draw theirs between 0.8 and 1.2, and the
    // pinned source gives them 0.8.
    expectRegistered({
        {"ANI_kowtow_minister_ani0", 4, 0.15f, "kowtow_0_1.png"},
        {"ANI_kowtow_minister_ani1", 4, 0.8f, "kowtow_1_1.png"},
        {"ANI_kowtow_minister_ani27", 4, 0.8f, "kowtow_27_1.png"},
        {"ANI_kowtow_runners_ani0", 7, 0.12f, "kowtow_r0_1.png"},
        {"ANI_kowtow_runners_ani1", 7, 0.12f, "kowtow_r1_1.png"},
        {"ANI_HAREM_MINI_0", 6, 0.15f, "mini0_1.png"},
        {"ANI_HAREM_MINI_1", 6, 0.15f, "mini1_1.png"},
    });
    EXPECT_EQ(registry()->getAnimation("ANI_kowtow_minister_ani28"), nullptr);
    EXPECT_EQ(registry()->getAnimation("ANI_kowtow_runners_ani2"), nullptr);
    EXPECT_EQ(registry()->getAnimation("ANI_HAREM_MINI_2"), nullptr);
    // 57 in all: 28 ministers, 2 runners and 2 ladies from the catalogue on top of the 25 fixed
    // keys, 8 + 3 + 13 + 1.
    EXPECT_EQ(cache()->size(), 28u + 8u + 2u + 3u + 13u + 1u + 2u);

    registry()->removeKowtowAnimation();
    EXPECT_EQ(registry()->getAnimation("ANI_kowtow_minister_ani0"), nullptr);
    EXPECT_EQ(registry()->getAnimation("ANI_kowtow_runners_ani1"), nullptr);
    EXPECT_NE(registry()->getAnimation("ANI_HAREM_MINI_0"), nullptr);
    // The ministers and runners go with the set, while the ladies stay beside the eight runner and
    // drum keys and the sword: 8 + 1 + 2 = 11.
    EXPECT_EQ(cache()->size(), 8u + 1u + 2u);
}

TEST_F(AnimationManagerCatalogueTest, EveryOtherMinisterBowsAtItsOwnPaceBetweenPointEightAndOnePointTwo) {
    // Takes over from the fixture's pinned source until the end of this test. The fixed seed keeps
    // the drawn delays the same on each run.
    s2d::ScopedRandomSource seeded(std::make_shared<s2d::SeededRandomSource>(7));
    registry()->addKowtowAnimation();
    EXPECT_FLOAT_EQ(registry()->getAnimation("ANI_kowtow_minister_ani0")->getDelayPerUnit(), 0.15f);
    const float first = registry()->getAnimation("ANI_kowtow_minister_ani1")->getDelayPerUnit();
    bool differ = false;
    for (int i = 1; i < 28; ++i) {
        const std::string key = "ANI_kowtow_minister_ani" + std::to_string(i);
        const float delay = registry()->getAnimation(key.c_str())->getDelayPerUnit();
        EXPECT_GE(delay, 0.8f) << key;
        EXPECT_LE(delay, 1.2f) << key;
        // Minister 1 is compared with itself in the first round, which changes nothing; one later
        // delay that differs is enough. A single draw shared by all would leave this false.
        differ = differ || delay != first;
    }
    EXPECT_TRUE(differ);
}

}  // namespace
