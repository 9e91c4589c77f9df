#pragma once
#include <deque>
#include <string>

#include "Common/GameTypes.h"
#include "Common/HaremDataProtocol.h"
#include "Common/PrintWordSpriteProtocol.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/Node.h"
#include "s2d/ProgressTimer.h"
#include "s2d/Sprite.h"

class IntimacyStar;
class PrintWordSprite;

enum JomboHaremState : int {
    eJomboHaremState_Normal = 1,
    eJomboHaremState_Shy = 2,
    eJomboHaremState_Happy = 3,
    eJomboHaremState_Angry = 4,
};

// The selected lady shown large on the lower harem stage: her changing expression, name,
// intimacy bar with its stars, her morale output and the button that fills her bar for 20
// diamonds. A counted tap raises her intimacy, lets a heart rise and, between lines, makes her
// say the next line of a dialogue. A full bar at five stars starts her climax.
class JomboHarem : public s2d::Node, public HaremDataProtocol, public PrintWordSpriteProtocol {
public:
    static JomboHarem* create(HaremType lady, const s2d::Size& size);
    ~JomboHarem() override;
    bool init(HaremType lady, const s2d::Size& size);

    virtual HaremType getHaremType() const { return lady_; }
    virtual void setHaremType(HaremType lady) { lady_ = lady; }
    void onHaremDataUpdate() override;
    void onHaremHave(HaremType, bool) override {}
    void onHaremClimaxEnable(HaremType lady, bool on) override;
    void onEndPrintWord(PrintWordSprite* typewriter) override;

    void show();
    void onToggleHaremIntimacy(s2d::Touch* touch);
    void toggleBuyIntimacyBtn(s2d::Ref* sender);
    void setState(JomboHaremState state);
    std::string getSpriteFrameByState(JomboHaremState state) const;
    void updateInfo();
    void reloadDialogContent();
    void addTouchEffectHeart(const s2d::Vec2& point);
    void addRandTouchEffectHeart(float dt);
    void climaxIn();
    void climaxOut();
    bool getClimaxEnable() const { return climaxEnable_; }

    JomboHaremState getState() const { return state_; }
    s2d::Sprite* getLady() const { return lady_sprite_; }
    s2d::ProgressTimer* getBar() const { return bar_; }
    s2d::Label* getOutputLabel() const { return outputLabel_; }
    IntimacyStar* getStars() const { return stars_; }
    s2d::MenuItemSprite* getBuyButton() const { return buyButton_; }
    s2d::Sprite* getBubble() const { return bubble_; }
    PrintWordSprite* getTypewriter() const { return typewriter_; }
    const std::deque<std::string>& getPendingLines() const { return pendingLines_; }
    std::string getTypeName() const override { return "JomboHarem"; }

    static constexpr int kPrice = 20;
    static constexpr int kBounceTag = 10086;
    static constexpr const char* kBarEffectName = "barEffect";

private:
    void runBlink();

    HaremType lady_ = eHaremType_None;
    JomboHaremState state_ = eJomboHaremState_Normal;
    s2d::Sprite* lady_sprite_ = nullptr;
    s2d::Sprite* barBackground_ = nullptr;
    s2d::ProgressTimer* bar_ = nullptr;
    s2d::Label* outputLabel_ = nullptr;
    IntimacyStar* stars_ = nullptr;
    s2d::MenuItemSprite* buyButton_ = nullptr;
    s2d::Sprite* bubble_ = nullptr;
    PrintWordSprite* typewriter_ = nullptr;
    std::deque<std::string> pendingLines_;
    bool climaxEnable_ = false;
};
