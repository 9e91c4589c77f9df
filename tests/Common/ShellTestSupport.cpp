/*
 * Builds small game packages on disk for tests that start the game. Images and frame lists are
 * generated in memory, deflated into the records of a pack, and written with loose files under a
 * temporary folder. The fixture owns such a package: it clears global state first, redirects the
 * writable path into the folder, and reaches the package through the search paths once a pack is
 * supplied. Teardown runs the other way, with the folder deleted last.
 */
#include "ShellTestSupport.h"

#include <zlib.h>

#include <atomic>
#include <fstream>
#include <unistd.h>

#include "Common/PackedResourceFormat.h"
#include "Common/LoadingLayer.h"
#include "Common/ResourceLoader.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "MainScreen/HaremManager.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/Texture2D.h"
#include "s2d/TextureCache.h"

namespace fs = std::filesystem;

namespace {

// Appends exactly four bytes, most significant first, the order PNG uses for lengths, dimensions
// and checksums; 16 becomes 0, 0, 0, 16.
void appendBigEndian(s2d::Data& out, uint32_t value) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// The length counts only the body, while the checksum covers type and body together, so both are
// joined in one buffer before crc32 runs. The type must have four characters, since four are read
// from it.
void appendChunk(s2d::Data& png, const char* type, const s2d::Data& body) {
    appendBigEndian(png, static_cast<uint32_t>(body.size()));
    s2d::Data typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    png.insert(png.end(), typed.begin(), typed.end());
    appendBigEndian(png, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

s2d::Data deflate(const s2d::Data& raw) {
    // The buffer starts at the worst-case size. compress2 then overwrites size with the length
    // really used, and the resize cuts off the unused tail.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    s2d::Data out(size);
    compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9);
    out.resize(size);
    return out;
}

void writeFile(const fs::path& path, const s2d::Data& data) {
    // An output stream creates the file but not its folders, so these must exist before it opens.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

}  // namespace

s2d::Data makePng(int width, int height) {
    s2d::Data png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    s2d::Data header;
    appendBigEndian(header, static_cast<uint32_t>(width));
    appendBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    appendChunk(png, "IHDR", header);
    s2d::Data raw;
    for (int y = 0; y < height; ++y) {
        // Each PNG row begins with a filter byte; 0 means the pixels follow unfiltered. A row of
        // 16 pixels therefore takes 1 + 16 × 4 = 65 bytes.
        raw.push_back(0);
        for (int x = 0; x < width; ++x) raw.insert(raw.end(), {200, 100, 50, 255});
    }
    appendChunk(png, "IDAT", deflate(raw));
    appendChunk(png, "IEND", {});
    return png;
}

std::string makeFrameList(const std::vector<std::string>& frames) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const auto& f : frames) {
        text += "<key>" + f +
                "</key><dict><key>frame</key><string>{{0,0},{10,10}}</string><key>offset</key><string>{0,0}</string>"
                "<key>rotated</key><false/><key>sourceColorRect</key><string>{{0,0},{10,10}}</string>"
                "<key>sourceSize</key><string>{10,10}</string></dict>";
    }
    text += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>\n";
    return text;
}

// Seeds bytes_ when a builder is constructed, so even a pack without records carries the format's
// header.
s2d::Data PackBuilder::initialBytes() { return PackedResourceFormat::header(); }

PackBuilder& PackBuilder::record(const std::string& name, const s2d::Data& content) {
    // The content is deflated here, before it is framed as a record; callers pass it uncompressed.
    PackedResourceFormat::appendRecord(bytes_, s2d::Data(name.begin(), name.end()), deflate(content));
    return *this;
}

PackBuilder& PackBuilder::record(const std::string& name, const std::string& content) {
    return record(name, s2d::Data(content.begin(), content.end()));
}

PackBuilder& PackBuilder::atlas(const std::string& base, const std::vector<std::string>& frames) {
    // The 16 x 16 image has room for the 10 x 10 rectangle at the origin that makeFrameList gives
    // each frame. The frames all overlap, so only their names differ.
    return record(base + ".png", makePng(16, 16)).record(base + ".plist", makeFrameList(frames));
}

TemporaryPackage::TemporaryPackage() {
    // The process id separates test processes running at the same time, and the counter separates
    // packages within one process.
    static std::atomic<int> counter{0};
    root_ = fs::temp_directory_path() /
            ("quindar-shell-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(root_);
    // Must be saved before usePackage adds to the list, since the destructor puts back this copy
    // as a whole.
    previousSearchPaths_ = s2d::FileUtils::getInstance()->getSearchPaths();
    const std::string frames = makeFrameList({"dynasty_ani_sodrun_1.png", "ui_battle_hp_red.png",
                                              "ui_battle_hp_green.png"});
    writeFile(root_ / "assets/Images/FirstLoading.plist", s2d::Data(frames.begin(), frames.end()));
    writeFile(root_ / "assets/Images/FirstLoading.png", makePng(16, 16));
}

TemporaryPackage::~TemporaryPackage() {
    s2d::FileUtils::getInstance()->setSearchPaths(previousSearchPaths_);
    std::error_code ec;
    // The error_code overload reports a failed deletion instead of throwing, which would end the
    // program from inside a destructor.
    fs::remove_all(root_, ec);
}

void TemporaryPackage::writePack(const PackBuilder& pack) const {
    writeFile(root_ / "assets/qxgamedata/qxgamedata", pack.bytes());
}

void TemporaryPackage::usePackage() const {
    for (const auto& path : ResourceLoader::searchPaths()) {
        s2d::FileUtils::getInstance()->addSearchPath((root_ / path).string());
    }
}

void StartupFixture::forgetSingletons() {
    // Caches and the default pixel format are global too, so they are reset along with the
    // singletons; otherwise one test's textures and settings would reach the next.
    ResourceLoader::destroyInstance();
    HaremManager::destroyInstance();
    AssetsTimer::destroyInstance();
    AchievementManager::destroyInstance();
    ActiveEventManager::destroyInstance();
    GameArchiveManager::destroyInstance();
    GamePlayData::resetInstance();
    GameDatabase::resetInstance();
    LoadingLayer::forgetStartup();
    s2d::SpriteFrameCache::getInstance()->removeSpriteFrames();
    s2d::TextureCache::getInstance()->removeAllTextures();
    s2d::Texture2D::setDefaultAlphaPixelFormat(s2d::Texture2D::PixelFormat::AUTO);
}

StartupFixture::StartupFixture() {
    forgetSingletons();
    previousWritable_ = s2d::FileUtils::getInstance()->getWritablePath();
    // The folder lies under the package root, so it is deleted together with the package.
    fs::create_directories(writableDir());
    s2d::FileUtils::getInstance()->setWritablePath(writableDir().string());
}

StartupFixture::~StartupFixture() {
    // The package_ member is destroyed only after this body, so its folder still exists while the
    // singletons go.
    forgetSingletons();
    s2d::FileUtils::getInstance()->setWritablePath(previousWritable_);
}

void StartupFixture::usePack(const PackBuilder& pack) {
    package_.writePack(pack);
    // The loader must exist before usePackage runs, because the package's folders are added to the
    // search paths that the loader sets.
    ResourceLoader::getInstance();
    package_.usePackage();
    s2d::FileUtils::getInstance()->addSearchPath(QUINDAR_GAMEDATA_DIR);
}
