#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace s2d {

// The sound output the game talks to: one background track and any number of effects.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // The engine in use; a RecordingAudioEngine until another one is installed.
    static AudioEngine* getInstance();
    // Null puts a fresh RecordingAudioEngine back.
    static void setInstance(std::shared_ptr<AudioEngine> engine);

    virtual void preloadBackgroundMusic(const std::string& file) = 0;
    virtual void playBackgroundMusic(const std::string& file, bool loop = false) = 0;
    // The track's data stays loaded unless asked otherwise.
    virtual void stopBackgroundMusic(bool releaseData = false) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual float getBackgroundMusicVolume() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
    // Returns the id of the playing effect (never 0).
    virtual unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                                    float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual float getEffectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

// One call made to the recording engine, in the order made.
struct AudioCall {
    std::string operation;  // the operation's name, e.g. "playEffect"
    std::string file;       // empty where the call names no file
    unsigned int id = 0;    // the effect id returned or addressed
    bool loop = false;
    float value = 0.0f;     // volume, or the pitch of a played effect
    float pan = 0.0f;
    float gain = 1.0f;
};

// Plays nothing; keeps the state a real engine would have and a journal of every call.
class RecordingAudioEngine : public AudioEngine {
public:
    enum class EffectState { Playing, Paused, Stopped };

    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop = false) override;
    void stopBackgroundMusic(bool releaseData = false) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicPlaying_ && !musicPaused_; }
    float getBackgroundMusicVolume() const override { return musicVolume_; }
    void setBackgroundMusicVolume(float volume) override;

    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;
    unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                            float pan = 0.0f, float gain = 1.0f) override;
    void stopEffect(unsigned int id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    float getEffectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float volume) override;

    const std::vector<AudioCall>& journal() const { return journal_; }
    void clearJournal() { journal_.clear(); }
    // Calls of one operation, in order.
    std::vector<AudioCall> calls(const std::string& operation) const;

    // The track last started; empty when none or after a stop.
    const std::string& currentMusic() const { return currentMusic_; }
    bool isMusicPaused() const { return musicPaused_; }
    bool isMusicLooping() const { return musicLoop_; }
    // How many times a track was started from its beginning.
    int musicStarts(const std::string& file) const;
    bool isMusicPreloaded(const std::string& file) const { return preloadedMusic_.count(file) > 0; }
    bool isEffectPreloaded(const std::string& file) const { return preloadedEffects_.count(file) > 0; }

    // Stopped for an id never handed out.
    EffectState effectState(unsigned int id) const;
    const std::string& effectFile(unsigned int id) const;
    // Ids of the effects playing or paused, in start order.
    std::vector<unsigned int> activeEffects() const;

private:
    struct Effect {
        std::string file;
        bool loop = false;
        EffectState state = EffectState::Playing;
    };
    void record(AudioCall call) { journal_.push_back(std::move(call)); }

    std::vector<AudioCall> journal_;
    std::string currentMusic_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    bool musicLoop_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::map<std::string, int> musicStarts_;
    std::set<std::string> preloadedMusic_;
    std::set<std::string> preloadedEffects_;
    std::map<unsigned int, Effect> effects_;
    unsigned int nextId_ = 1;
};

}  // namespace s2d
