/*
 * Draws a sprite through a blur shader for a short time, then renders it once into a texture and
 * hands that picture to a delegate. The create functions lead to initWithTexture, which listens
 * for renderer recreation and calls initGLProgram; that installs the shader and queues stopShader
 * as a delayed action on the sprite itself. The saved previous program and the baked flag decide
 * what a recreated renderer brings back: the blur with a new bake, or the plain sprite.
 */
#include "Extension/SpriteBlur/SpriteBlur.h"

#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/EventDispatcher.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"
#include "s2d/RenderTexture.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/TextureCache.h"

using namespace s2d;

namespace {
// Runs the given initializer on a new sprite and deletes it when that fails, so callers get either
// an autoreleased sprite or null.
template <class Init>
SpriteBlur* makeBlur(Init init) {
    auto* blur = new SpriteBlur();
    if (!init(blur)) {
        delete blur;
        return nullptr;
    }
    blur->autorelease();
    return blur;
}
}  // namespace

SpriteBlur* SpriteBlur::create(const char* file) {
    if (!file) return nullptr;
    return makeBlur([&](SpriteBlur* b) { return b->initWithFile(file); });
}

SpriteBlur* SpriteBlur::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        logWarning("Invalid spriteFrameName: %s", name.c_str());
        return nullptr;
    }
    return makeBlur([&](SpriteBlur* b) { return b->initWithSpriteFrame(frame); });
}

SpriteBlur* SpriteBlur::createWithSprite(Sprite* sprite) {
    if (!sprite) return nullptr;
    SpriteFrame* frame = sprite->getSpriteFrame();
    return makeBlur([&](SpriteBlur* b) { return b->initWithTexture(sprite->getTexture(), frame->getRect(), frame->isRotated()); });
}

bool SpriteBlur::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Sprite::initWithTexture(texture, rect, rotated)) return false;
    // A repeated initialization keeps the first listener; a second one would install the program
    // twice for each recreation.
    if (!recreatedListener_) {
        recreatedListener_ = EventListenerCustom::create(EVENT_RENDERER_RECREATED, [this](EventCustom*) {
            onRendererRecreated();
        });
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(recreatedListener_, this);
    }
    initGLProgram();
    return true;
}

void SpriteBlur::initGLProgram() {
    const std::string fragment = FileUtils::getInstance()->getStringFromFile(kShaderFile);
    GLProgram* blur = GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT, fragment);
    // Only the program from before the first installation counts as the one to go back to.
    if (!previousSaved_) {
        // Has to be read before the blur state is set below, since afterwards the getter would
        // give the blur program.
        previousProgram_.reset(getGLProgram());
        previousSaved_ = true;
    }
    setGLProgramState(GLProgramState::getOrCreateWithGLProgram(blur));
    GLProgramState* state = getGLProgramState();
    Texture2D* texture = getTexture();
    state->setUniformVec2("resolution", texture ? Vec2(static_cast<float>(texture->getPixelsWide()),
                                                       static_cast<float>(texture->getPixelsHigh()))
                                                : Vec2::ZERO);
    state->setUniformFloat("blurRadius", blurRadius_);
    state->setUniformFloat("sampleNum", sampleNum_);

    // One pending bake at a time; the second counts from when the sprite is shown.
    stopActionByTag(kBakeActionTag);
    Action* bake = Sequence::create(DelayTime::create(kBakeDelay), CallFunc::create([this] { stopShader(); }));
    bake->setTag(kBakeActionTag);
    runAction(bake);
}

void SpriteBlur::setBlurRadius(float radius) {
    blurRadius_ = radius;
    if (GLProgramState* state = getGLProgramState()) state->setUniformFloat("blurRadius", radius);
}

void SpriteBlur::setBlurSampleNum(float samples) {
    sampleNum_ = samples;
    if (GLProgramState* state = getGLProgramState()) state->setUniformFloat("sampleNum", samples);
}

void SpriteBlur::stopShader() {
    // The delegate may remove or release this sprite in its callback, and the program is still
    // restored after that.
    RefPtr<SpriteBlur> keep(this);
    const Size content = getContentSize();
    // The target has the size on screen, cut to whole pixels: a content width of 101 at scale 0.5
    // gives 50.
    const int width = static_cast<int>(content.width * getScaleX());
    const int height = static_cast<int>(content.height * getScaleY());
    // Set before the target is tried, so a bake that finds no target also counts as done and a
    // later recreation does not start the blur again.
    baked_ = true;
    RenderTexture* target = RenderTexture::create(width, height, Texture2D::PixelFormat::RGB565);
    if (!target) {
        // Nothing to bake into (a sprite of no size on screen): keep the picture unblurred.
        logWarning("SpriteBlur: no bake for a %d x %d picture", width, height);
        restorePreviousProgram();
        return;
    }
    target->begin();
    visit();
    target->end();

    Sprite* baked = Sprite::createWithTexture(target->getSprite()->getTexture());
    baked->setFlippedY(true);
    // Brings the picture back to the unscaled content size: 101 / 50 is a scale of 2.02. The
    // sprite's own scale is not carried over to the baked one.
    baked->setScale(content.width / baked->getContentSize().width, content.height / baked->getContentSize().height);
    if (delegate_) delegate_->onBlurFinished(this, baked);
    restorePreviousProgram();
}

void SpriteBlur::restorePreviousProgram() {
    GLProgram* program = previousProgram_.get();
    // With no program saved, the standard textured sprite program takes its place.
    if (!program) program = GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    setGLProgramState(GLProgramState::getOrCreateWithGLProgram(program));
}

void SpriteBlur::onRendererRecreated() {
    setGLProgramState(nullptr);
    // After the bake the picture lives in the baked sprite; this one shows unblurred.
    if (baked_) restorePreviousProgram();
    else initGLProgram();
}
