#pragma once
#include <vector>

#include "Common/MsgBox.h"
#include "Common/MsgBoxProtocol.h"
#include "Common/MsgBoxSpriteProtocol.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/Sprite.h"
#include "s2d/Vector.h"

// The conversation view: the lines arrive one at a time as speech boxes that slide in to the
// centre, alternately from the left and the right, while the boxes already shown slide down.
// The delegate is told once, after the last line has been read.
class MsgBoxSprite : public s2d::Sprite, public MsgBoxProtocol {
public:
    static constexpr float kSlideDuration = 0.2f;
    // Each new line pushes the column down by this many box heights.
    static constexpr float kColumnStep = 1.1f;

    static MsgBoxSprite* create(const s2d::Size& size, int dialogueIndex, MsgBoxSpriteProtocol* delegate);
    static MsgBoxSprite* create(const s2d::Size& size, const std::vector<StorylineConversationData>& lines,
                                MsgBoxSpriteProtocol* delegate);
    bool init(const s2d::Size& size, int dialogueIndex, MsgBoxSpriteProtocol* delegate);
    bool init(const s2d::Size& size, const std::vector<StorylineConversationData>& lines,
              MsgBoxSpriteProtocol* delegate);

    void initSprite(int dialogueIndex);
    void initSprite(const std::vector<StorylineConversationData>& lines);
    // Story lines as dialogue lines, each with the portrait of the player's or else the enemy's
    // general of that name; lines whose speaker has no portrait are left out.
    static std::vector<MsgBoxData> convertStoryLines(const std::vector<StorylineConversationData>& lines);

    void addNewMsgBox();
    void showNextMsgBox();
    void onEndMsgBox(MsgBox* box) override;

    const std::vector<MsgBoxData>& getPendingLines() const { return pending_; }
    const s2d::Vector<MsgBox*>& getShownBoxes() const { return shown_; }
    std::string getTypeName() const override { return "MsgBoxSprite"; }

private:
    bool initView(const s2d::Size& size, MsgBoxSpriteProtocol* delegate);

    std::vector<MsgBoxData> pending_;
    s2d::Vector<MsgBox*> shown_;
    bool rightSide_ = false;
    MsgBoxSpriteProtocol* delegate_ = nullptr;
};
