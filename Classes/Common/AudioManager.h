#pragma once
#include <string>

#include "Common/GameTypes.h"
#include "s2d/Node.h"

// The one gate for the game's two music tracks and its 22 effects: names become file names
// (name + ".mp3"), the same track asked for again is not restarted, and the archive's music and
// effect switches become volumes (a track switched off still plays, at volume 0).
class AudioManager : public s2d::Node {
public:
    // Which track this manager last started.
    enum MusicState { kMusicNone = 0, kMusicCommon = 1, kMusicBattle = 2 };

    static AudioManager* getInstance();
    // Drops the manager; the next getInstance() makes a new one (tests).
    static void destroyInstance();

    static std::string getSoundFileFullName(const char* name);
    // The effect's name, or null outside the table.
    static const char* getEffectName(eEFFECT_TYPE type);

    void prepareCommonBackgroundMusic();
    void prepareBattleBackgroundMusic();
    void playCommonBackgroundMusic();
    void playBattleBackgroundMusic();
    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);

    void prepareGameEffect();
    void preloadEffect(const char* name);
    // The engine's id of the playing effect; 0 (nothing played) for a type outside the table.
    unsigned int playGameEffect(eEFFECT_TYPE type, bool loop);
    unsigned int playEffect(const char* name, bool loop);
    void stopEffect(unsigned int id);

    MusicState getMusicState() const { return musicState_; }

    bool init() override;

private:
    void playMusic(MusicState state, const char* name);

    MusicState musicState_ = kMusicNone;
    bool commonPrepared_ = false;
    bool battlePrepared_ = false;
};
