/*
 * Loads the packed atlases in timed steps. loadingResource() lists the record names and opens the
 * reader, and must run before loadBaseUIResource() starts the schedule; each step then makes the
 * atlas of one listed name, pulling records from the reader into two maps, images and frame lists,
 * until both halves are there. madeAtlases_ keeps a repeated name from being made twice. After the
 * last name finishLoading() adds the animations, prepares the audio and drops the working data.
 */
#include "Common/ResourceLoader.h"

#include "Common/AnimationManager.h"
#include "Common/AudioManager.h"
#include "Common/PackedResourceReader.h"
#include "s2d/Log.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/Texture2D.h"
#include "s2d/TextureCache.h"

namespace {

using PixelFormat = s2d::Texture2D::PixelFormat;

constexpr const char* kPackedFileName = "qxgamedata";
constexpr const char* kFirstLoadingFrames = "FirstLoading.plist";

// The texture format of an atlas by its base name; an atlas not named here keeps the format
// that was in force before it.
bool pixelFormatForAtlas(const std::string& name, PixelFormat& format) {
    static const std::map<std::string, PixelFormat> kFormats = [] {
        std::map<std::string, PixelFormat> formats;
        for (const char* n : {"Account", "BattleUI", "Digital", "Dynasty", "ExtensionEffects0", "ExtensionEffects1",
                              "ExtensionEffects2", "ExtensionEffects3", "FirstLoading", "FlipCards", "GeneralShow",
                              "HaremGirl", "OnHook", "Revive", "RoleIcon", "ShopOthers", "Soldier", "TutorialUI",
                              "UpgradeCourtUI", "Clouds", "HaremNew0", "HaremNew1", "HaremNew2", "HaremNew3",
                              "HaremNew4", "HaremNew5"}) {
            formats[n] = PixelFormat::RGBA4444;
        }
        for (const char* n : {"Backgrounds0", "Backgrounds1"}) formats[n] = PixelFormat::RGB565;
        // These stay at 32 bits a pixel; the two formats above take 16, so a 2048 x 2048 atlas
        // costs 16 MiB here against 8 MiB there.
        for (const char* n : {"BaseUI", "Harem", "MapUI", "Panels", "ScrollUI"}) formats[n] = PixelFormat::RGBA8888;
        return formats;
    }();
    const auto it = kFormats.find(name);
    // On false, format is left as it came in, so a caller may read it only after true.
    if (it == kFormats.end()) return false;
    format = it->second;
    return true;
}

}  // namespace

const std::vector<std::string>& ResourceLoader::searchPaths() {
    static const std::vector<std::string> kPaths = {
        "assets/Fonts/",        "assets/Gameplay/",   "assets/Images/",
        "assets/qxgamedata/",   "assets/Sounds/",     "assets/Shaders/",
        "assets/Particles/",    "assets/TiledMap/",   "assets/ActivityIndicatorResources/",
        "../Resources/Images/", "../Resources/Images/TexturePlist/", "../Resources/Images/drawable-CHS/",
    };
    return kPaths;
}

ResourceLoader* ResourceLoader::s_instance = nullptr;

ResourceLoader* ResourceLoader::getInstance() {
    if (s_instance == nullptr) {
        s_instance = new ResourceLoader();
        s_instance->init();
        s_instance->onEnter();
        s2d::FileUtils::getInstance()->setSearchPaths(searchPaths());
    }
    return s_instance;
}

void ResourceLoader::destroyInstance() {
    if (s_instance == nullptr) return;
    s_instance->onExit();
    s_instance->cleanup();
    s_instance->release();
    s_instance = nullptr;
}

unsigned int ResourceLoader::convertBytearray2Number(unsigned char* bytes, int length) {
    return PackedResourceReader::readNumber(bytes, length);
}

void ResourceLoader::loadingResource() {
    s2d::Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA4444);
    s2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kFirstLoadingFrames);
    s2d::Texture2D::setDefaultAlphaPixelFormat(PixelFormat::AUTO);

    s2d::Data file = s2d::FileUtils::getInstance()->getDataFromFile(kPackedFileName);
    // An empty file is not fatal: names_ comes out empty and the first step finishes the loading.
    if (file.empty()) s2d::logError("qxgamedata: not found or empty");
    // The names are read before the move below hands the bytes to the reader.
    names_ = PackedResourceReader::baseNames(file);
    reader_ = std::make_unique<PackedResourceReader>(std::move(file));
}

size_t ResourceLoader::getHeldPayloadBytes() const {
    size_t bytes = 0;
    for (const auto& [name, payload] : imagePayloads_) bytes += payload.size();
    for (const auto& [name, payload] : frameListPayloads_) bytes += payload.size();
    return bytes;
}

void ResourceLoader::readUntilAtlasHeld(const std::string& name) {
    while (reader_ && (imagePayloads_.count(name) == 0 || frameListPayloads_.count(name) == 0)) {
        std::optional<PackedResource> record = reader_->next();
        if (!record) {
            // Dropping the reader frees the file's bytes and makes later calls return at once.
            reader_.reset();
            return;
        }
        // A late duplicate of a finished atlas would otherwise be held until the end of the
        // loading.
        if (madeAtlases_.count(record->baseName) != 0) continue;
        auto& payloads = record->extension == "plist" ? frameListPayloads_ : imagePayloads_;
        payloads.emplace(record->baseName, std::move(record->content));  // the first of a name stays
    }
}

void ResourceLoader::loadBaseUIResource(BaseResourceLoadingListener* listener) {
    listener_ = listener;
    schedule(&ResourceLoader::loadBaseGameResourceStep, kStepInterval);
}

void ResourceLoader::removeListener(BaseResourceLoadingListener* listener) {
    // The comparison keeps a listener that leaves late from removing one registered after it. The
    // steps go on without a listener, unreported.
    if (listener_ == listener) listener_ = nullptr;
}

void ResourceLoader::loadBaseGameResourceStep(float) {
    if (names_.empty()) {
        // Nothing packed: the loading is done at once.
        if (listener_ != nullptr) listener_->onBaseResourceLoadingPercent(1.0f);
        finishLoading();
        return;
    }
    // names_ has one entry per record, so an atlas with an image and a list takes two steps: with
    // A, A, B, B the first makes A and reports 0.25, the second finds A made and reports 0.5.
    makeAtlas(names_[static_cast<size_t>(stepIndex_)]);
    ++stepIndex_;
    // Worked out before finishLoading() empties names_. The listener hears 1.0 before the
    // animations and the audio are set up.
    const bool last = static_cast<size_t>(stepIndex_) == names_.size();
    if (listener_ != nullptr) {
        listener_->onBaseResourceLoadingPercent(static_cast<float>(stepIndex_) / static_cast<float>(names_.size()));
    }
    if (last) finishLoading();
}

void ResourceLoader::makeAtlas(const std::string& name) {
    if (madeAtlases_.count(name) != 0) return;
    readUntilAtlasHeld(name);
    const auto image = imagePayloads_.find(name);
    const auto frames = frameListPayloads_.find(name);
    // A missing half means the reader is used up; the other half waits in its map until
    // finishLoading() clears it.
    if (image == imagePayloads_.end() || frames == frameListPayloads_.end()) return;

    PixelFormat format;
    // The default format is global and outlasts this call: an unlisted atlas made right after
    // "Backgrounds0" takes RGB565 too.
    if (pixelFormatForAtlas(name, format)) s2d::Texture2D::setDefaultAlphaPixelFormat(format);
    // The pixels are decoded when a frame of the atlas is first drawn.
    s2d::Texture2D* texture = s2d::TextureCache::getInstance()->addImageData(std::move(image->second), name);
    if (texture == nullptr) {
        s2d::logWarning("qxgamedata: the image of atlas \"%s\" does not decode, atlas skipped", name.c_str());
    } else {
        const std::string text(frames->second.begin(), frames->second.end());
        s2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFileContent(text, texture);
    }
    // Also reached after a failed decode, so that a bad atlas is marked as made and not tried
    // again under its second entry.
    imagePayloads_.erase(image);
    frameListPayloads_.erase(frames);
    madeAtlases_.insert(name);
}

void ResourceLoader::finishLoading() {
    AnimationManager* animations = AnimationManager::getInstance();
    animations->addKowtowAnimation();
    animations->addBattleSoldierAnimation();
    animations->addUIAnimation();
    loadAudio();
    // With names_ emptied below, a step still scheduled would come back here through its empty
    // branch every 0.1 s.
    unschedule(&ResourceLoader::loadBaseGameResourceStep);
    s2d::log("Load base resource end.");
    s2d::log("%s", s2d::TextureCache::getInstance()->getDescription().c_str());
    imagePayloads_.clear();
    frameListPayloads_.clear();
    names_.clear();
    reader_.reset();
    madeAtlases_.clear();
}

void ResourceLoader::loadAudio() {
    AudioManager* audio = AudioManager::getInstance();
    audio->prepareCommonBackgroundMusic();
    audio->prepareBattleBackgroundMusic();
    audio->prepareGameEffect();
}

void ResourceLoader::unloadBaseUIResource() {
    s2d::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    AnimationManager* animations = AnimationManager::getInstance();
    animations->removeKowtowAnimation();
    animations->removeBattleSoldierAnimation();
    animations->removeUIAnimation();
}
