/*
 * Holds the installed sound engine and implements the silent one used by default. Each operation
 * of the recording engine first updates the state it affects and then appends an entry to the
 * journal, so queries can check both the outcome and the sequence of calls. Operations that change
 * nothing, such as stopping an unknown effect, are journalled too.
 */
#include "s2d/AudioEngine.h"

#include <algorithm>

namespace s2d {

namespace {
std::shared_ptr<AudioEngine>& installedEngine() {
    static std::shared_ptr<AudioEngine> engine = std::make_shared<RecordingAudioEngine>();
    return engine;
}
float clampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }
AudioCall callOf(const char* operation, const std::string& file = {}) {
    AudioCall call;
    call.operation = operation;
    call.file = file;
    return call;
}
}  // namespace

AudioEngine* AudioEngine::getInstance() { return installedEngine().get(); }

// Replacing the engine drops this reference to the old one, so a raw pointer from an earlier
// getInstance is good only while someone else still owns that engine.
void AudioEngine::setInstance(std::shared_ptr<AudioEngine> engine) {
    installedEngine() = engine ? std::move(engine) : std::make_shared<RecordingAudioEngine>();
}

void RecordingAudioEngine::preloadBackgroundMusic(const std::string& file) {
    preloadedMusic_.insert(file);
    record(callOf("preloadBackgroundMusic", file));
}

// Starting a track that is already playing counts as another start, and any pause is dropped.
void RecordingAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    currentMusic_ = file;
    musicPlaying_ = true;
    musicPaused_ = false;
    musicLoop_ = loop;
    ++musicStarts_[file];
    AudioCall call = callOf("playBackgroundMusic", file);
    call.loop = loop;
    record(call);
}

void RecordingAudioEngine::stopBackgroundMusic(bool releaseData) {
    // Must come before the name is cleared, since currentMusic_ tells which track to drop from the
    // preloaded set.
    if (releaseData) preloadedMusic_.erase(currentMusic_);
    currentMusic_.clear();
    musicPlaying_ = false;
    musicPaused_ = false;
    record(callOf("stopBackgroundMusic"));
}

void RecordingAudioEngine::pauseBackgroundMusic() {
    // Pausing takes hold only while a track is playing; after a stop, isMusicPaused stays false.
    if (musicPlaying_) musicPaused_ = true;
    record(callOf("pauseBackgroundMusic"));
}

void RecordingAudioEngine::resumeBackgroundMusic() {
    musicPaused_ = false;
    record(callOf("resumeBackgroundMusic"));
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    AudioCall call = callOf("setBackgroundMusicVolume");
    // The journal keeps the volume as asked and the state keeps the clamped one: 1.5 is journalled
    // as 1.5 but read back as 1.0.
    call.value = volume;
    record(call);
}

void RecordingAudioEngine::preloadEffect(const std::string& file) {
    preloadedEffects_.insert(file);
    record(callOf("preloadEffect", file));
}

void RecordingAudioEngine::unloadEffect(const std::string& file) {
    preloadedEffects_.erase(file);
    record(callOf("unloadEffect", file));
}

unsigned int RecordingAudioEngine::playEffect(const std::string& file, bool loop, float pitch,
                                              float pan, float gain) {
    // Ids count up from 1, and entries stay in the map after a stop, so effectState and effectFile
    // still answer for stopped effects.
    const unsigned int id = nextId_++;
    effects_[id] = Effect{file, loop, EffectState::Playing};
    AudioCall call = callOf("playEffect", file);
    call.id = id;
    call.loop = loop;
    call.value = pitch;
    call.pan = pan;
    call.gain = gain;
    record(call);
    return id;
}

void RecordingAudioEngine::stopEffect(unsigned int id) {
    auto it = effects_.find(id);
    if (it != effects_.end()) it->second.state = EffectState::Stopped;
    AudioCall call = callOf("stopEffect");
    call.id = id;
    record(call);
}

void RecordingAudioEngine::pauseAllEffects() {
    // Stopped effects are passed over, so a later resumeAllEffects cannot bring them back.
    for (auto& [id, effect] : effects_)
        if (effect.state == EffectState::Playing) effect.state = EffectState::Paused;
    record(callOf("pauseAllEffects"));
}

void RecordingAudioEngine::resumeAllEffects() {
    for (auto& [id, effect] : effects_)
        if (effect.state == EffectState::Paused) effect.state = EffectState::Playing;
    record(callOf("resumeAllEffects"));
}

void RecordingAudioEngine::stopAllEffects() {
    for (auto& [id, effect] : effects_) effect.state = EffectState::Stopped;
    record(callOf("stopAllEffects"));
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    AudioCall call = callOf("setEffectsVolume");
    call.value = volume;
    record(call);
}

std::vector<AudioCall> RecordingAudioEngine::calls(const std::string& operation) const {
    std::vector<AudioCall> found;
    for (const auto& call : journal_)
        if (call.operation == operation) found.push_back(call);
    return found;
}

int RecordingAudioEngine::musicStarts(const std::string& file) const {
    auto it = musicStarts_.find(file);
    return it == musicStarts_.end() ? 0 : it->second;
}

RecordingAudioEngine::EffectState RecordingAudioEngine::effectState(unsigned int id) const {
    auto it = effects_.find(id);
    return it == effects_.end() ? EffectState::Stopped : it->second.state;
}

const std::string& RecordingAudioEngine::effectFile(unsigned int id) const {
    // Gives the returned reference something lasting to refer to when the id is unknown.
    static const std::string none;
    auto it = effects_.find(id);
    return it == effects_.end() ? none : it->second.file;
}

std::vector<unsigned int> RecordingAudioEngine::activeEffects() const {
    std::vector<unsigned int> ids;
    // The map is sorted by id and ids are handed out in rising order, which is what makes this
    // start order.
    for (const auto& [id, effect] : effects_)
        if (effect.state != EffectState::Stopped) ids.push_back(id);
    return ids;
}

}  // namespace s2d
