#pragma once

class MsgBox;

// Told when the player has read a speech box's last page.
class MsgBoxProtocol {
public:
    virtual void onEndMsgBox(MsgBox* box) = 0;

protected:
    ~MsgBoxProtocol() = default;
};
