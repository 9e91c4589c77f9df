#pragma once
#include <string>
#include <vector>

#include "Common/PrintWordSpriteProtocol.h"
#include "s2d/Label.h"
#include "s2d/Sprite.h"

// Types a text out, one character per interval, while the looped talking sound plays; a
// fast-forward types the rest at 100 characters a second; the delegate is told one interval
// after the last character.
class PrintWordSprite : public s2d::Sprite {
public:
    static PrintWordSprite* create(const s2d::Size& size, const s2d::Color3B& colour);
    ~PrintWordSprite() override;

    bool init(const s2d::Size& size, const s2d::Color3B& colour);
    bool initPrintWordSprite(const s2d::Size& size);
    void startPrintWord(const std::string& text, float interval, PrintWordSpriteProtocol* delegate);
    void setFastForwardPrintWord();
    void updateString(float dt);

    s2d::Label* getLabel() const { return label_; }
    const std::string& getShownText() const { return shown_; }
    const std::vector<std::string>& getCharacters() const { return characters_; }
    bool isTyping() const { return effectId_ != kNoEffect; }
    std::string getTypeName() const override { return "PrintWordSprite"; }

    // A text cut into characters: each UTF-8 character whole (its length from its lead byte,
    // clamped to the end of the text); a stray continuation byte is a character of its own.
    static std::vector<std::string> splitCharacters(const std::string& text);

private:
    static constexpr int kNoEffect = -1;

    void stopTypingSound();

    int effectId_ = kNoEffect;
    s2d::Label* label_ = nullptr;
    int index_ = 0;
    std::vector<std::string> characters_;
    std::string shown_;
    PrintWordSpriteProtocol* delegate_ = nullptr;
    s2d::Color3B colour_;
};
