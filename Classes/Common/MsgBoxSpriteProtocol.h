#pragma once

class MsgBoxSprite;

// Told once when the last line of a conversation has been read.
class MsgBoxSpriteProtocol {
public:
    virtual void onEndMsgBoxSprite(MsgBoxSprite* view) = 0;

protected:
    ~MsgBoxSpriteProtocol() = default;
};
