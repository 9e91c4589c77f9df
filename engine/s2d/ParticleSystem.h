#pragma once
#include <cstdint>
#include <string>

#include "s2d/Node.h"
#include "s2d/Texture2D.h"

namespace s2d {

// An emitter described by a particle property list. Headless no particle is simulated: the
// system is active for its duration (forever for a duration of -1) and its last particles die
// one longest lifespan (lifespan + variance) later, when an auto-removing system takes itself
// out of its parent. Without the file it runs 0.5 s with particles of 0.5 s.
class ParticleSystem : public Node {
public:
    enum class PositionType { FREE, RELATIVE, GROUPED };
    static constexpr float DURATION_INFINITY = -1.0f;
    static constexpr float kDefaultDuration = 0.5f;
    static constexpr float kDefaultLifespan = 0.5f;

    static ParticleSystem* create(const std::string& plistFile);
    bool initWithFile(const std::string& plistFile);

    const std::string& getFile() const { return file_; }
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    float getLife() const { return life_; }
    void setLife(float life) { life_ = life; }
    float getLifeVar() const { return lifeVar_; }
    void setLifeVar(float lifeVar) { lifeVar_ = lifeVar; }
    int getTotalParticles() const { return totalParticles_; }
    const std::string& getTextureFileName() const { return textureFile_; }
    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture) { texture_.reset(texture); }

    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }

    // Emitting: started and its duration not yet over.
    bool isActive() const { return active_; }
    // Particles may still be alive.
    bool isFinished() const { return finished_; }
    void stopSystem();
    void resetSystem();
    double getElapsed() const { return static_cast<double>(elapsedMicros_) / 1e6; }

    void update(float dt) override;
    std::string getTypeName() const override { return "ParticleSystem"; }
    std::string describeContent() const override { return "particles=" + file_; }

private:
    std::string file_;
    std::string textureFile_;
    RefPtr<Texture2D> texture_;
    float duration_ = kDefaultDuration;
    float life_ = kDefaultLifespan;
    float lifeVar_ = 0.0f;
    int totalParticles_ = 0;
    bool autoRemove_ = false;
    PositionType positionType_ = PositionType::FREE;
    bool active_ = true;
    bool finished_ = false;
    int64_t elapsedMicros_ = 0;
    int64_t stoppedAtMicros_ = -1;
};

// The particle system the game creates by default (quads on one texture).
class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create(const std::string& plistFile);
    std::string getTypeName() const override { return "ParticleSystemQuad"; }
};

// Draws several particle systems on one texture in one batch; only systems are its children.
class ParticleBatchNode : public Node {
public:
    static constexpr int kDefaultCapacity = 500;
    static ParticleBatchNode* createWithTexture(Texture2D* texture, int capacity = kDefaultCapacity);
    static ParticleBatchNode* create(const std::string& imageFile, int capacity = kDefaultCapacity);
    Texture2D* getTexture() const { return texture_.get(); }
    int getCapacity() const { return capacity_; }
    std::string getTypeName() const override { return "ParticleBatchNode"; }

private:
    RefPtr<Texture2D> texture_;
    int capacity_ = kDefaultCapacity;
};

}  // namespace s2d
