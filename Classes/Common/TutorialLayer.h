#pragma once
#include <vector>

#include "Common/GameTypes.h"
#include "Common/MsgBoxSprite.h"
#include "Common/MsgBoxSpriteProtocol.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/Label.h"
#include "s2d/Layer.h"
#include "s2d/Sprite.h"

// The screen of every tutorial and story conversation, pushed as a scene of its own over a
// capture of the screen. When the conversation ends a tutorial conversation moves the tutorial
// counter to its next step (with the step's highlight request or other effect), then the scene
// pops; one step first holds the screen with an instruction until the player confirms it.
class TutorialLayer : public s2d::Layer, public MsgBoxSpriteProtocol {
public:
    static constexpr const char* kHoldInstruction = "磕头50次";
    static constexpr float kInstructionFadeIn = 0.2f;

    static TutorialLayer* create(ConversationTypes type);
    static TutorialLayer* create(const std::vector<StorylineConversationData>& lines);
    bool init(ConversationTypes type);
    bool init(const std::vector<StorylineConversationData>& lines);
    bool initLayer();

    void toggleContinueBtn(s2d::Ref* sender);
    void onEndMsgBoxSprite(MsgBoxSprite* view) override;

    ConversationTypes getConversationType() const { return type_; }
    MsgBoxSprite* getConversationView() const { return view_; }
    s2d::Sprite* getInstructionFrame() const { return frame_; }
    s2d::Label* getInstructionLabel() const { return frameLabel_; }
    s2d::LayerColor* getScreenDim() const { return dim_; }
    std::string getTypeName() const override { return "TutorialLayer"; }

private:
    void holdScreen();
    // Pops the conversation's scene once; a second request in the same frame would pop the
    // scene beneath it too.
    void closeScreen();

    ConversationTypes type_ = eConversation_Story;
    std::vector<StorylineConversationData> lines_;
    bool closing_ = false;
    MsgBoxSprite* view_ = nullptr;
    s2d::Sprite* frame_ = nullptr;
    s2d::Label* frameLabel_ = nullptr;
    s2d::LayerColor* dim_ = nullptr;
};
