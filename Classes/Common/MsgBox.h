#pragma once
#include <string>
#include <vector>

#include "Common/MsgBoxProtocol.h"
#include "Common/PrintWordSprite.h"
#include "Common/PrintWordSpriteProtocol.h"
#include "Data/GameDataRecords.h"
#include "s2d/MenuItem.h"
#include "s2d/Event.h"
#include "s2d/Node.h"
#include "s2d/Touch.h"
#include "s2d/Sprite.h"

// One speech box: the speaker's portrait and name and the line typed page by page. It takes
// every touch on the screen until its last page is read: a tap starts the typing, fast-forwards
// it, turns the page, and after the last page tells the delegate.
class MsgBox : public s2d::Node, public PrintWordSpriteProtocol {
public:
    enum PrintState : int {
        ePrint_Waiting = 0,
        ePrint_Typing = 1,
        ePrint_FastForward = 2,
        ePrint_PageShown = 3,
    };
    static constexpr float kStartDelay = 0.2f;
    static constexpr float kTypingInterval = 0.1f;

    static MsgBox* create(const MsgBoxData& line, MsgBoxProtocol* delegate, bool rightSide);
    bool init(const MsgBoxData& line, MsgBoxProtocol* delegate, bool rightSide);
    bool initNode(bool rightSide);

    // The line's text cut into pages, each up to and including a space; what follows the last
    // space, possibly empty, is the last page.
    static std::vector<std::string> cutPages(const std::string& text);
    void getTextVec();

    void onEnter() override;
    void startPrinting();
    void printStart();
    void printAll();
    void toggleNextBtn(s2d::Ref* sender);
    void onEndPrintWord(PrintWordSprite* sprite) override;
    bool onTouchBegan(s2d::Touch* touch, s2d::Event* event);

    int getPrintState() const { return printState_; }
    const MsgBoxData& getLine() const { return line_; }
    const std::vector<std::string>& getRemainingPages() const { return pages_; }
    s2d::Sprite* getBackground() const { return background_; }
    PrintWordSprite* getTypewriter() const { return typewriter_; }
    s2d::MenuItem* getNextButton() const { return nextButton_; }
    std::string getTypeName() const override { return "MsgBox"; }

private:
    void typeNextPage();
    void showNextButton();
    void hideNextButton();

    s2d::Sprite* background_ = nullptr;
    PrintWordSprite* typewriter_ = nullptr;
    s2d::MenuItem* nextButton_ = nullptr;
    int printState_ = ePrint_Waiting;
    MsgBoxData line_;
    std::vector<std::string> pages_;
    MsgBoxProtocol* delegate_ = nullptr;
};
