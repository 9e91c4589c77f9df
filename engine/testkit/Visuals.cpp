/*
 * Puts the engine's shared drawing state in a known condition for a test, then reports what a
 * scene shows. The on-screen queries find a start node, check its visibility and walk down through
 * visible children. The box queries work in world space: a caption's box is first found in the
 * node's own coordinates and then transformed, while the shown part starts from the node's whole
 * box and is narrowed by each clipping ancestor. Caches, placeholder mode and the audio engine are
 * process-wide, so scopes that change them affect all code running at the time.
 */
#include "testkit/Visuals.h"

#include <algorithm>

#include "s2d/Animation.h"
#include "s2d/ClippingNode.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/GLProgram.h"
#include "s2d/Label.h"
#include "s2d/FontMetrics.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Scene.h"
#include "s2d/ScrollView.h"
#include "s2d/Sprite.h"
#include "s2d/ScreenCapture.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/TextFieldTTF.h"
#include "s2d/TextureCache.h"

namespace s2d::testkit {

// These are singletons and statics that outlive a scene, so whatever one test leaves in them would
// otherwise reach the next.
void resetVisuals(bool placeholders) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->removeSpriteFrames();
    frames->clearPlaceholderSizes();
    frames->setPlaceholderMode(placeholders);
    AnimationCache::getInstance()->removeAllAnimations();
    TextureCache::getInstance()->removeAllTextures();
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::AUTO);
    FontMetrics::clearBitmapFontCache();
    ScreenCapture::setSucceeds(true);
    ScreenCapture::resetCounts();
}

// The mode is read in the initializer list, before the body switches it on; read any later, it
// would always be true and the destructor could not restore it.
ScopedPlaceholderFrames::ScopedPlaceholderFrames(const std::map<std::string, Size>& sizes)
    : previous_(SpriteFrameCache::getInstance()->isPlaceholderMode()) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->clearPlaceholderSizes();
    cache->setPlaceholderMode(true);
    for (const auto& [name, size] : sizes) cache->setPlaceholderSizeFor(name, size);
}

// Only the mode goes back to its earlier value. Sizes are cleared, so those registered before the
// scope must be set again by whoever needs them.
ScopedPlaceholderFrames::~ScopedPlaceholderFrames() {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->clearPlaceholderSizes();
    cache->setPlaceholderMode(previous_);
}

void ScopedPlaceholderFrames::setSize(const std::string& name, const Size& size) {
    SpriteFrameCache::getInstance()->setPlaceholderSizeFor(name, size);
}

ScopedRecordingAudio::ScopedRecordingAudio() : audio_(std::make_shared<RecordingAudioEngine>()) {
    AudioEngine::setInstance(audio_);
}

// The member is destroyed after this body, so the recording engine is still alive while it is
// being uninstalled. An engine installed before the scope is not put back.
ScopedRecordingAudio::~ScopedRecordingAudio() { AudioEngine::setInstance(nullptr); }

namespace {
void collectLabels(Node* node, std::vector<Label*>& out) {
    // A hidden node ends the walk for its whole subtree, so descendants need no check of their
    // ancestors. A parent is added before its children, which gives the tree order.
    if (!node->isVisible()) return;
    if (auto* label = dynamic_cast<Label*>(node)) out.push_back(label);
    for (Node* child : node->getChildren()) collectLabels(child, out);
}

void collectCaptions(Node* node, std::vector<CaptionOnScreen>& out) {
    if (!node->isVisible()) return;
    SpriteFrame* frame = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) frame = sprite->getSetSpriteFrame();
    else if (auto* nine = dynamic_cast<Scale9Sprite*>(node)) frame = nine->getSpriteFrame();
    // Sprites and nine-slice pictures without a frame, or with an empty caption, are left out, but
    // their children are still searched.
    if (frame && !frame->getCaption().empty()) out.push_back({node, frame->getCaption()});
    for (Node* child : node->getChildren()) collectCaptions(child, out);
}
}  // namespace

std::vector<Label*> labelsOnScreen(Node* root) {
    std::vector<Label*> labels;
    if (!root) root = Director::getInstance()->getRunningScene();
    // The collector only looks downwards from the root, so hidden ancestors of a root given by the
    // caller must be ruled out here. Without a root or a running scene the list is empty.
    if (root && isEffectivelyVisible(root)) collectLabels(root, labels);
    return labels;
}

std::vector<CaptionOnScreen> captionsOnScreen(Node* root) {
    std::vector<CaptionOnScreen> captions;
    if (!root) root = Director::getInstance()->getRunningScene();
    if (root && isEffectivelyVisible(root)) collectCaptions(root, captions);
    return captions;
}

std::vector<std::string> textsOnScreen(Node* root) {
    std::vector<std::string> texts;
    for (Label* label : labelsOnScreen(root)) texts.push_back(label->getString());
    return texts;
}

// Null counts as not visible.
bool isEffectivelyVisible(const Node* node) { return node && node->isEffectivelyVisible(); }

namespace {
std::optional<Rect> overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    // The comparison is strict, so boxes that merely touch still overlap with no size: spans 0 to
    // 10 and 10 to 20 give a width of 0 at 10. shownPartOf relies on this to keep a box that is
    // only a point.
    if (x1 < x0 || y1 < y0) return std::nullopt;
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect enclosing(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.getMinX(), b.getMinX()), y0 = std::min(a.getMinY(), b.getMinY());
    return Rect(x0, y0, std::max(a.getMaxX(), b.getMaxX()) - x0, std::max(a.getMaxY(), b.getMaxY()) - y0);
}

// The caption box of a sprite's frame in its texture, cut to the sprite's texture rectangle,
// then through the quad the renderer draws it in.
std::optional<Rect> spriteCaptionBox(const Sprite* sprite) {
    const SpriteFrame* frame = sprite->getSetSpriteFrame();
    // The mapping below assumes an upright picture, so rotated frames and texture rectangles give
    // no box.
    if (!frame || sprite->isTextureRectRotated() || frame->isRotated()) return std::nullopt;
    const Rect caption = frame->getCaptionBox();
    const Rect texture = sprite->getTextureRect();
    // The caption box is relative to the frame, so the frame's origin is added to compare it with
    // the sprite's rectangle in the texture.
    const std::optional<Rect> shown =
        overlap(Rect(frame->getRect().origin.x + caption.origin.x, frame->getRect().origin.y + caption.origin.y,
                     caption.size.width, caption.size.height),
                texture);
    if (!shown || shown->size.width <= 0 || shown->size.height <= 0) return std::nullopt;
    const Size content = sprite->getContentSize();
    const Vec2 offset = frame->getOffset();
    // The drawn picture is centred in the content size and then shifted by the frame's offset.
    // Content 100 x 50 with texture 80 x 40 and no offset puts the quad at (10, 5).
    const Rect quad((content.width - texture.size.width) / 2 + offset.x,
                    (content.height - texture.size.height) / 2 + offset.y, texture.size.width, texture.size.height);
    const float left = shown->getMinX() - texture.getMinX(), right = shown->getMaxX() - texture.getMinX();
    const float top = shown->getMinY() - texture.getMinY(), bottom = shown->getMaxY() - texture.getMinY();
    // Texture y runs down and node y runs up, so the unflipped case measures from the quad's top.
    // With a quad from y 5 to 45 and a caption 4 to 14 below the texture's top, y0 is 45 - 14 =
    // 31; flipped vertically it is 5 + 4 = 9.
    const float x0 = sprite->isFlippedX() ? quad.getMaxX() - right : quad.getMinX() + left;
    const float y0 = sprite->isFlippedY() ? quad.getMinY() + top : quad.getMaxY() - bottom;
    return Rect(x0, y0, right - left, bottom - top);
}

std::optional<Rect> scale9CaptionBox(const Scale9Sprite* nine) {
    const SpriteFrame* frame = nine->getSpriteFrame();
    if (!frame || frame->isRotated()) return std::nullopt;
    const Rect caption = frame->getCaptionBox();
    if (caption.size.width <= 0 || caption.size.height <= 0) return std::nullopt;
    const Vec2 topLeft = nine->pictureToContent(caption.origin);
    const Vec2 bottomRight = nine->pictureToContent(Vec2(caption.getMaxX(), caption.getMaxY()));
    // The picture's top edge has the larger y in content space, so the bottom corner supplies the
    // origin and the height is top minus bottom.
    return Rect(topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y);
}

// The world bounds of a stencil and its visible descendants of some size; the stencil may
// belong to no parent, when it stands where the clip does.
std::optional<Rect> stencilBounds(const Node* node, const AffineTransform& toWorld) {
    if (!node->isVisible()) return std::nullopt;
    std::optional<Rect> bounds;
    if (node->getContentSize().width > 0 && node->getContentSize().height > 0) {
        bounds = toWorld.applyToRect(Rect(Vec2::ZERO, node->getContentSize()));
    }
    for (const Node* child : node->getChildren()) {
        // The transform is built up on the way down instead of asked of the node, because a
        // stencil without a parent could not give its place in the world.
        const std::optional<Rect> more = stencilBounds(child, toWorld.concat(child->getNodeToParentTransform()));
        if (more) bounds = bounds ? enclosing(*bounds, *more) : *more;
    }
    return bounds;
}
}  // namespace

Rect worldBoxOf(const Node* node) {
    return node->getNodeToWorldTransform().applyToRect(Rect(Vec2::ZERO, node->getContentSize()));
}

std::optional<Rect> captionTextBox(const Node* node) {
    std::optional<Rect> local;
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) local = spriteCaptionBox(sprite);
    else if (const auto* nine = dynamic_cast<const Scale9Sprite*>(node)) local = scale9CaptionBox(nine);
    if (!local) return std::nullopt;
    return node->getNodeToWorldTransform().applyToRect(*local);
}

std::optional<Rect> shownPartOf(const Node* node) {
    std::optional<Rect> shown = worldBoxOf(node);
    // Each clipping ancestor can only shrink the box, and the walk stops as soon as nothing is
    // left.
    for (const Node* above = node->getParent(); above && shown; above = above->getParent()) {
        if (const auto* scroll = dynamic_cast<const ScrollView*>(above)) {
            shown = overlap(*shown, scroll->getNodeToWorldTransform().applyToRect(Rect(Vec2::ZERO, scroll->getViewSize())));
        } else if (const auto* clip = dynamic_cast<const ClippingNode*>(above)) {
            const Node* stencil = clip->getStencil();
            if (!stencil || clip->isInverted()) continue;
            const std::optional<Rect> bounds =
                stencilBounds(stencil, clip->getNodeToWorldTransform().concat(stencil->getNodeToParentTransform()));
            // A stencil that is hidden, or has no visible node with a size, lets nothing through.
            shown = bounds ? overlap(*shown, *bounds) : std::nullopt;
        }
    }
    return shown;
}

void recreateRenderer() {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_RENDERER_RECREATED);
}

void typeText(const std::string& text) { IMEDispatcher::getInstance()->insertText(text); }
void deleteBackward() { IMEDispatcher::getInstance()->deleteBackward(); }
void closeKeyboard() { IMEDispatcher::getInstance()->closeKeyboard(); }

}  // namespace s2d::testkit
