#include "testkit/Visuals.h"

#include "s2d/Animation.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/GLProgram.h"
#include "s2d/Label.h"
#include "s2d/FontMetrics.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Scene.h"
#include "s2d/Sprite.h"
#include "s2d/ScreenCapture.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/TextFieldTTF.h"
#include "s2d/TextureCache.h"

namespace s2d::testkit {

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

ScopedPlaceholderFrames::ScopedPlaceholderFrames(const std::map<std::string, Size>& sizes)
    : previous_(SpriteFrameCache::getInstance()->isPlaceholderMode()) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->clearPlaceholderSizes();
    cache->setPlaceholderMode(true);
    for (const auto& [name, size] : sizes) cache->setPlaceholderSizeFor(name, size);
}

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

ScopedRecordingAudio::~ScopedRecordingAudio() { AudioEngine::setInstance(nullptr); }

namespace {
void collectLabels(Node* node, std::vector<Label*>& out) {
    if (!node->isVisible()) return;
    if (auto* label = dynamic_cast<Label*>(node)) out.push_back(label);
    for (Node* child : node->getChildren()) collectLabels(child, out);
}

void collectCaptions(Node* node, std::vector<CaptionOnScreen>& out) {
    if (!node->isVisible()) return;
    SpriteFrame* frame = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) frame = sprite->getSetSpriteFrame();
    else if (auto* nine = dynamic_cast<Scale9Sprite*>(node)) frame = nine->getSpriteFrame();
    if (frame && !frame->getCaption().empty()) out.push_back({node, frame->getCaption()});
    for (Node* child : node->getChildren()) collectCaptions(child, out);
}
}  // namespace

std::vector<Label*> labelsOnScreen(Node* root) {
    std::vector<Label*> labels;
    if (!root) root = Director::getInstance()->getRunningScene();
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

bool isEffectivelyVisible(const Node* node) { return node && node->isEffectivelyVisible(); }

void recreateRenderer() {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_RENDERER_RECREATED);
}

void typeText(const std::string& text) { IMEDispatcher::getInstance()->insertText(text); }
void deleteBackward() { IMEDispatcher::getInstance()->deleteBackward(); }
void closeKeyboard() { IMEDispatcher::getInstance()->closeKeyboard(); }

}  // namespace s2d::testkit
