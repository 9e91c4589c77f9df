/*
 * Builds particle nodes from property lists and runs their lifetime by a clock. Loading fills in
 * the duration, lifespan and texture and schedules the updates; each update then adds its time
 * step and moves the system from active to stopped to finished. An early stop records a stop time
 * just as a duration running out does, so both share one ending.
 */
#include "s2d/ParticleSystem.h"

#include <cmath>

#include "s2d/FileUtils.h"
#include "s2d/Plist.h"
#include "s2d/TextureCache.h"

namespace s2d {

namespace {
// Whole microseconds keep rounding errors from growing with the running sum; a step of 0.0166667 s
// counts as 16667.
int64_t microsOf(double seconds) { return std::llround(seconds * 1e6); }
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new ParticleSystem();
    if (!system->initWithFile(plistFile)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    file_ = plistFile;
    // A missing file gives an empty map, so the numbers fall back to their defaults and loading
    // still succeeds.
    const ValueMap fields = readPlistDictionary(plistFile);
    auto number = [&](const char* key, float fallback) {
        auto it = fields.find(key);
        return it == fields.end() ? fallback : it->second.asFloat();
    };
    duration_ = number("duration", kDefaultDuration);
    life_ = number("particleLifespan", kDefaultLifespan);
    lifeVar_ = number("particleLifespanVariance", 0.0f);
    totalParticles_ = static_cast<int>(number("maxParticles", 0.0f));
    auto texture = fields.find("textureFileName");
    if (texture != fields.end()) textureFile_ = texture->second.asString();
    if (!textureFile_.empty() && FileUtils::getInstance()->isFileExist(textureFile_))
        texture_.reset(TextureCache::getInstance()->addImage(textureFile_));
    scheduleUpdate();
    return true;
}

void ParticleSystem::stopSystem() {
    // A second stop must not move the stop time, or the finish would be put off.
    if (!active_) return;
    active_ = false;
    stoppedAtMicros_ = elapsedMicros_;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    finished_ = false;
    elapsedMicros_ = 0;
    stoppedAtMicros_ = -1;
}

void ParticleSystem::update(float dt) {
    if (finished_) return;
    elapsedMicros_ += microsOf(dt);
    if (active_ && duration_ != DURATION_INFINITY && elapsedMicros_ >= microsOf(duration_)) {
        active_ = false;
        // Takes the planned end, not the current time, so a long frame does not stretch the
        // particles' life. With duration and lifespan both 0.5 s, a first step of 2 s stops at 0.5
        // s and finishes in the same call.
        stoppedAtMicros_ = microsOf(duration_);
    }
    if (active_) return;
    if (elapsedMicros_ < stoppedAtMicros_ + microsOf(static_cast<double>(life_) + lifeVar_)) return;
    finished_ = true;
    // Comes last because the parent may hold the only reference, and removal can then destroy this
    // system.
    if (autoRemove_ && getParent()) removeFromParentAndCleanup(true);
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* system = new ParticleSystemQuad();
    if (!system->initWithFile(plistFile)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    auto* batch = new ParticleBatchNode();
    if (!batch->init()) {
        delete batch;
        return nullptr;
    }
    batch->texture_.reset(texture);
    batch->capacity_ = capacity;
    batch->autorelease();
    return batch;
}

ParticleBatchNode* ParticleBatchNode::create(const std::string& imageFile, int capacity) {
    return createWithTexture(TextureCache::getInstance()->addImage(imageFile), capacity);
}

}  // namespace s2d
