#pragma once

class PrintWordSprite;

// Told once when a typewriter text has been shown completely.
class PrintWordSpriteProtocol {
public:
    virtual void onEndPrintWord(PrintWordSprite* sprite) = 0;

protected:
    ~PrintWordSpriteProtocol() = default;
};
