/*
 * Plays looping music and effects through the engine's AudioEngine, with one shared manager. The
 * first getInstance call creates it, and init sets both volumes from the archive before anything
 * is played through it. Music goes through playMusic, which remembers the track in musicState_;
 * effects are chosen by type through the name table or directly by name, and the id returned is
 * the one stopEffect takes.
 */
#include "Common/AudioManager.h"

#include <array>

#include "GameArchiveManager/GameArchiveManager.h"
#include "s2d/AudioEngine.h"

namespace {

constexpr const char* kCommonMusic = "bgm_common";
constexpr const char* kBattleMusic = "bgm_battle";

// Indexed by eEFFECT_TYPE, so the order must follow the enum. Too many names would not compile;
// too few would leave null entries at the end, which getEffectName would return as if the type
// were unknown.
constexpr std::array<const char*, eEffect_Count> kEffectNames = {
    "se_arrow",          "se_button_tap",     "se_fireball",     "se_fly_fly",      "se_general_appear",
    "se_hurt",           "se_ice_break",      "se_ketou",        "se_levelup",      "se_sword1",
    "se_sword2",         "se_battle_victory", "se_battle_lose",  "se_talk",         "se_thunder",
    "vocal_sodrun",      "vocal_guanyue",     "vocal_zhangfei",  "vocal_zhugeliang", "vocal_zhaoyun",
    "vocal_huangzhong",  "vocal_machao",
};

AudioManager* g_instance = nullptr;

s2d::AudioEngine* audio() { return s2d::AudioEngine::getInstance(); }

}  // namespace

AudioManager* AudioManager::getInstance() {
    if (!g_instance) {
        g_instance = new AudioManager();
        g_instance->init();
        // Runs on its own, in no scene.
        g_instance->onEnter();
    }
    return g_instance;
}

void AudioManager::destroyInstance() {
    if (!g_instance) return;
    // Pairs with the onEnter that getInstance calls by hand; release then gives up the reference
    // that new created.
    g_instance->onExit();
    g_instance->release();
    g_instance = nullptr;
}

bool AudioManager::init() {
    if (!Node::init()) return false;
    musicState_ = kMusicNone;
    commonPrepared_ = false;
    battlePrepared_ = false;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // The switches are read once, here; a later change reaches the engine only through the volume
    // setters.
    setBackgroundMusicVolume(archive->getEnableMusic() ? 1.0f : 0.0f);
    setEffectsVolume(archive->getEnableEffect() ? 1.0f : 0.0f);
    return true;
}

std::string AudioManager::getSoundFileFullName(const char* name) { return std::string(name ? name : "") + ".mp3"; }

const char* AudioManager::getEffectName(eEFFECT_TYPE type) {
    const int index = static_cast<int>(type);
    // eEffect_Count itself is refused too, as the last valid index is one less.
    if (index < 0 || index >= eEffect_Count) return nullptr;
    return kEffectNames[static_cast<size_t>(index)];
}

void AudioManager::prepareCommonBackgroundMusic() {
    // The flag belongs to this manager, so one made after destroyInstance preloads again.
    if (commonPrepared_) return;
    audio()->preloadBackgroundMusic(getSoundFileFullName(kCommonMusic));
    commonPrepared_ = true;
}

void AudioManager::prepareBattleBackgroundMusic() {
    if (battlePrepared_) return;
    audio()->preloadBackgroundMusic(getSoundFileFullName(kBattleMusic));
    battlePrepared_ = true;
}

void AudioManager::playMusic(MusicState state, const char* name) {
    // Compares with the track this manager started last, not with what the engine is playing.
    if (musicState_ == state) return;
    audio()->stopBackgroundMusic(false);
    audio()->playBackgroundMusic(getSoundFileFullName(name), true);
    musicState_ = state;
}

void AudioManager::playCommonBackgroundMusic() { playMusic(kMusicCommon, kCommonMusic); }

void AudioManager::playBattleBackgroundMusic() { playMusic(kMusicBattle, kBattleMusic); }

void AudioManager::setBackgroundMusicVolume(float volume) { audio()->setBackgroundMusicVolume(volume); }

void AudioManager::setEffectsVolume(float volume) { audio()->setEffectsVolume(volume); }

void AudioManager::prepareGameEffect() {
    for (const char* name : kEffectNames) preloadEffect(name);
}

void AudioManager::preloadEffect(const char* name) { audio()->preloadEffect(getSoundFileFullName(name)); }

unsigned int AudioManager::playGameEffect(eEFFECT_TYPE type, bool loop) {
    const char* name = getEffectName(type);
    if (!name) return 0;
    return playEffect(name, loop);
}

unsigned int AudioManager::playEffect(const char* name, bool loop) {
    return audio()->playEffect(getSoundFileFullName(name), loop, 1.0f, 0.0f, 1.0f);
}

void AudioManager::stopEffect(unsigned int id) { audio()->stopEffect(id); }
