/*
 * Types a text into a label from a scheduled callback, appending one whole character per tick.
 * startPrintWord() cuts the text and starts the sound and the schedule; updateString() moves
 * index_ through characters_ until they run out, then tells the delegate and ends both. effectId_
 * marks the playing sound and, through isTyping(), the typing state.
 */
#include "Common/PrintWordSprite.h"

#include <algorithm>

#include "Common/AudioManager.h"

namespace {
constexpr float kFontSize = 25.0f;
constexpr float kFastForwardInterval = 0.01f;
}  // namespace

PrintWordSprite* PrintWordSprite::create(const s2d::Size& size, const s2d::Color3B& colour) {
    return s2d::create<PrintWordSprite>(size, colour);
}

// The talking sound loops, so a sprite destroyed in mid-text has to end it here.
PrintWordSprite::~PrintWordSprite() { stopTypingSound(); }

bool PrintWordSprite::init(const s2d::Size& size, const s2d::Color3B& colour) {
    if (!Sprite::init()) return false;
    colour_ = colour;
    index_ = 0;
    return initPrintWordSprite(size);
}

bool PrintWordSprite::initPrintWordSprite(const s2d::Size& size) {
    effectId_ = kNoEffect;
    setContentSize(size);
    label_ = s2d::Label::createWithSystemFont("", "", kFontSize, size, s2d::TextHAlignment::LEFT,
                                              s2d::TextVAlignment::TOP);
    if (!label_) return false;
    label_->setColor(colour_);
    label_->setAnchorPoint(s2d::Vec2(0.0f, 0.0f));
    label_->setPosition(0.0f, 0.0f);
    addChild(label_);
    return true;
}

// The lead byte gives the length: 0x61 is 1 byte, 0xE2 is 3, so the bytes 61 E2 82 AC give two
// strings.
std::vector<std::string> PrintWordSprite::splitCharacters(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        length = std::min(length, text.size() - i);
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

void PrintWordSprite::startPrintWord(const std::string& text, float interval, PrintWordSpriteProtocol* delegate) {
    // A restart in mid-text keeps the loop already playing, since only one id is held to stop it
    // by.
    if (effectId_ == kNoEffect) {
        effectId_ = static_cast<int>(AudioManager::getInstance()->playGameEffect(eEffect_Talk, true));
    }
    shown_.clear();
    index_ = 0;
    characters_.clear();
    label_->setString("");
    delegate_ = delegate;
    schedule(&PrintWordSprite::updateString, interval);
    characters_ = splitCharacters(text);
}

void PrintWordSprite::setFastForwardPrintWord() {
    unschedule(&PrintWordSprite::updateString);
    schedule(&PrintWordSprite::updateString, kFastForwardInterval);
}

// For "Hi" at 0.05 s, H shows at about 0.05, i at 0.10 and the end is told at 0.15; an empty text
// ends on the first tick.
void PrintWordSprite::updateString(float) {
    if (index_ < static_cast<int>(characters_.size())) {
        shown_ += characters_[static_cast<size_t>(index_)];
        label_->setString(shown_);
        ++index_;
        return;
    }
    if (delegate_) delegate_->onEndPrintWord(this);
    unschedule(&PrintWordSprite::updateString);
    stopTypingSound();
}

void PrintWordSprite::stopTypingSound() {
    if (effectId_ == kNoEffect) return;
    AudioManager::getInstance()->stopEffect(static_cast<unsigned int>(effectId_));
    effectId_ = kNoEffect;
}
