/*
 * Builds sprites and keeps their texture, frame, rectangle and program together. The static
 * creators run one of the init methods through a shared helper, and a successful init passes
 * through the three-argument initWithTexture, which resets the state and sets the rectangle.
 * Setting a frame later swaps the texture if it differs and takes the frame's untrimmed size as
 * content size. A visit reports the sprite and its visible descendants to RenderTexture.
 */
#include "s2d/Sprite.h"

#include "s2d/Log.h"
#include "s2d/RenderTexture.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/TextureCache.h"

namespace s2d {

namespace {
// Runs the given init on a new sprite. On failure the sprite is deleted and null returned; on
// success it is autoreleased, so a caller that wants to keep it must retain it or hand it to an
// owner.
template <class Init>
Sprite* makeSprite(Init init) {
    auto* sprite = new Sprite();
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}
}  // namespace

Sprite* Sprite::create() {
    return makeSprite([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        logWarning("Invalid spriteFrameName: %s", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite::Sprite() = default;

// Uses the three-argument form because the one-argument form refuses a null texture, while an
// empty sprite is valid here.
bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO, false); }

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2(), texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) { return initWithTexture(texture, rect, false); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    flippedX_ = flippedY_ = false;
    // Forgets a frame from an earlier init, which getSpriteFrame would otherwise still return for
    // the new texture.
    frame_.reset();
    texture_.reset(texture);
    if (texture) {
        programState_.reset(
            GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    }
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    // initWithTexture clears frame_, which may hold the last reference when a sprite is
    // initialised again with its own frame; this one keeps it alive until setSpriteFrame.
    RefPtr<SpriteFrame> keep(frame);
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // Replaces the content size just set from the rectangle: a 40 by 30 cut of a 64 by 64 original
    // goes from 40 by 30 to 64 by 64.
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2(), texture->getContentSize()), false);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    return initWithTexture(texture, rect, false);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_.reset(frame);
    if (texture_.get() != frame->getTexture()) setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        logWarning("Invalid spriteFrameName: %s", name.c_str());
        return;
    }
    setSpriteFrame(frame);
}

// Without a set frame, each call makes a new autoreleased one with no offset and the current
// content size as its original size. It is not stored, so two calls give different pointers.
SpriteFrame* Sprite::getSpriteFrame() const {
    if (frame_) return frame_.get();
    return SpriteFrame::createWithTexture(texture_.get(), rect_, rectRotated_, Vec2(), getContentSize());
}

std::string Sprite::getSpriteFrameName() const { return frame_ ? frame_->getName() : std::string(); }

// A different frame object also counts when it has the same texture and rectangle; name, rotation
// and offset are not compared.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame) return false;
    return frame_.get() == frame || (frame->getTexture() == texture_.get() && frame->getRect() == rect_);
}

void Sprite::setTexture(Texture2D* texture) {
    texture_.reset(texture);
    // Only a sprite without a program gets the built-in one, so a program chosen earlier survives
    // a change of texture.
    if (texture && !programState_) {
        programState_.reset(
            GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    }
}

void Sprite::setTexture(const std::string& file) { setTexture(TextureCache::getInstance()->addImage(file)); }

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    setContentSize(untrimmedSize);
}

// Null clears the program; the next setTexture with a texture then installs the built-in one.
void Sprite::setGLProgram(GLProgram* program) {
    programState_.reset(program ? GLProgramState::getOrCreateWithGLProgram(program) : nullptr);
}

void Sprite::setGLProgramState(GLProgramState* state) { programState_.reset(state); }

namespace {
// Visible nodes of a subtree, parents before children; sprites through their own visit.
void visitSubtree(Node* node) {
    for (Node* child : node->getChildren()) {
        // A sprite goes through its virtual visit, so an override is honoured, and checks its own
        // visibility there. A hidden node of either kind cuts off its whole subtree.
        if (auto* sprite = dynamic_cast<Sprite*>(child)) {
            sprite->visit();
        } else if (child->isVisible()) {
            RenderTexture::noteVisit(child);
            visitSubtree(child);
        }
    }
}
}  // namespace

void Sprite::visit() {
    if (!isVisible()) return;
    RenderTexture::noteVisit(this);
    visitSubtree(this);
}

// Prefers the frame's name with its caption, as in frame=play.png caption="Play", then the
// texture's path, and is empty when neither has a name.
std::string Sprite::describeContent() const {
    if (frame_ && !frame_->getName().empty()) return "frame=" + frame_->getName() + frame_->describeCaption();
    if (texture_ && !texture_->getPath().empty()) return "texture=" + texture_->getPath();
    return {};
}

}  // namespace s2d
