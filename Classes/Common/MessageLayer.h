#pragma once
#include <string>
#include <utility>

#include "Common/GameTypes.h"
#include "s2d/Layer.h"

namespace s2d {
class MenuItemSprite;
class Scale9Sprite;
}  // namespace s2d

// The game's message box (popup 12): a title, a message, a confirm button and usually a close
// button. The free-text form shows the caller's texts; the fixed kinds carry their own, and
// kind 4 is the surprise gift, whose confirm grants diamonds and coins.
class MessageLayer : public s2d::Layer {
public:
    static MessageLayer* create(MSG_TYPES kind);
    static MessageLayer* create(const std::string& content, const std::string& title, bool hideClose);
    bool init(MSG_TYPES kind, const std::string& content, const std::string& title, bool hideClose);
    void onEnter() override;

    // Diamonds and coins of the surprise gift at a surprise-gift level 0 to 4; none beyond.
    static std::pair<int, int> getFreeReward(int level);

    void toggleSureButton(s2d::Ref* sender);
    void toggleCloseButton(s2d::Ref* sender);

    MSG_TYPES getKind() const { return kind_; }
    const std::string& getContent() const { return content_; }
    const std::string& getTitle() const { return title_; }
    bool isCloseButtonShown() const;

    std::string getTypeName() const override { return "MessageLayer"; }

private:
    void initLayout();
    void grantSurpriseGift();

    MSG_TYPES kind_ = eMsgType_FreeText;
    std::string content_;
    std::string title_;
    bool popInPending_ = true;
    bool hideClose_ = false;
    s2d::Scale9Sprite* panel_ = nullptr;
    s2d::MenuItemSprite* closeButton_ = nullptr;
};
