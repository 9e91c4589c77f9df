/*
 * Builds the game package once for the suite, then gives each test its own archive, audio
 * recorder, harness and pictures. The order matters in both directions: singletons are dropped
 * before the files or the engine they may still use are replaced or removed.
 */
#include "Common/ConversationFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Common/AudioManager.h"
#include "Common/GameSingletons.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/Ref.h"

std::unique_ptr<DatabaseFixture> ConversationTest::files_;

namespace {
std::string readSchema() {
    std::ifstream in(std::filesystem::path(QUINDAR_TEST_FIXTURES) / ".." / ".." / "data" / "schema.sql");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

void ConversationTest::SetUpTestSuite() {
    files_ = std::make_unique<DatabaseFixture>();
    // Ids 1 to 3 form dialogue 0, and the jump to id 100 begins dialogue 1. The last column is the
    // emphasis flag, set for the second line alone.
    files_->packageGamePlay(readSchema() +
                            "INSERT INTO T_Assets VALUES (1, '100', '50', '7', '10');"
                            "INSERT INTO T_MsgBox VALUES (1, '刘备', 'a b c', 'face_liu', 0);"
                            "INSERT INTO T_MsgBox VALUES (2, '曹操', 'ab ', 'face_cao', 1);"
                            "INSERT INTO T_MsgBox VALUES (3, '孙权', 'x', 'face_sun', 0);"
                            "INSERT INTO T_MsgBox VALUES (100, '刘备', 'one', 'face_liu', 0);");
    std::ofstream(files_->packageDir() / "Storyline.json") << "{}";
}

// The singletons are reset before the package files go, because the fixture object owns those
// files.
void ConversationTest::TearDownTestSuite() {
    resetSingletons();
    files_.reset();
}

void ConversationTest::resetSingletons() {
    AudioManager::destroyInstance();
    GameSingletons::reset();
}

void ConversationTest::SetUp() {
    resetSingletons();
    GameDatabase::resetInstance();
    // Removing the archive left by the previous test keeps its stored values out of this one. The
    // database instance is reset first and start() comes after.
    std::filesystem::remove(files_->writableDir() / GameDatabase::kArchiveFileName);
    files_->start();
    archive_ = GameArchiveManager::getInstance();
    audio_ = std::make_unique<s2d::testkit::ScopedRecordingAudio>();
    h_ = std::make_unique<s2d::testkit::Harness>(s2d::Size(640, 960));
    frames_ = std::make_unique<s2d::testkit::ScopedPlaceholderFrames>(
        std::map<std::string, s2d::Size>{{"ui_jiaocheng_dikuang.png", s2d::Size(kBoxWidth, kBoxHeight)}});
    h_->runScene();
}

void ConversationTest::TearDown() {
    // The harness goes first, then the pictures its scene may show. The pool is cleared last, to
    // release objects that were autoreleased along the way.
    h_.reset();
    frames_.reset();
    resetSingletons();
    audio_.reset();
    s2d::AutoreleasePool::getInstance()->clear();
}

void ConversationTest::loadCatalogue() { GamePlayData::getInstance()->loadDataFromGamePlay(); }
