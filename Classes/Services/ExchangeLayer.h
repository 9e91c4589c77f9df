#pragma once
#include <string>
#include <vector>

#include "Services/RedemptionCodesManager.h"
#include "s2d/Layer.h"
#include "s2d/TextFieldTTF.h"

namespace s2d {
class Label;
class LayerColor;
class Menu;
class MenuItem;
class Scale9Sprite;
}  // namespace s2d

// The gift-code popup: the player types a code and presses OK; the popup sends it to the
// gift-code service, waits, and then grants and names the rewards of the reply (GiftCodeReply
// says which it holds; one over its caps is refused with kReceiveFailedText), or says why the
// code failed and offers a retry. Entry -> waiting -> success or failure; retry returns to entry.
class ExchangeLayer : public s2d::Layer, public s2d::TextFieldDelegate, public RedemptionCodesManagerDelegate {
public:
    static constexpr const char* kWaitingText = "联网验证中...";
    static constexpr const char* kSuccessTitle = "恭喜！您获得以下物品：";
    static constexpr const char* kTimeoutText = "连接超时";
    static constexpr const char* kReceiveFailedText = "接收失败，请重试！";
    static constexpr const char* kErrorText = "发生错误，请重试！";
    static constexpr const char* kMalformedCodeText = "兑换码格式不正确";
    // Said when no back end is set: nothing was sent, so a retry would not help.
    static constexpr const char* kNoServerText = "未设置服务器，无法兑换";

    enum class State { Entry, Waiting, Success, Failure };

    static ExchangeLayer* create();
    ExchangeLayer();
    ~ExchangeLayer() override;
    bool init() override;
    void initInterface();
    void onEnter() override;
    std::string getTypeName() const override { return "ExchangeLayer"; }

    void toggleTextInputButton(s2d::Ref* sender);
    void toggleOKButton(s2d::Ref* sender);
    void toggleRetryButton(s2d::Ref* sender);
    void toggleCancleButton(s2d::Ref* sender);
    void removeCurrentScene();
    void showSuccessLayout();
    void showFailedLayout(const std::string& message);

    bool onTextFieldAttachWithIME(s2d::TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(s2d::TextFieldTTF* sender) override;
    bool onTextFieldInsertText(s2d::TextFieldTTF* sender, const char* text, size_t length) override;
    bool onTextFieldDeleteBackward(s2d::TextFieldTTF* sender, const char* deleted, size_t length) override;

    void onRedemptionCodeCheckFailed(int status) override;
    void onRedemptionCodeCheckResult(const char* body) override;

    State getState() const { return state_; }
    const std::vector<RedemptionReward>& getRewards() const { return rewards_; }
    s2d::Label* getResultLabel() const { return resultLabel_; }
    s2d::Label* getWaitingLabel() const { return waitingLabel_; }
    s2d::MenuItem* getOKButton() const { return okButton_; }
    s2d::MenuItem* getRetryButton() const { return retryButton_; }
    s2d::MenuItem* getCloseButton() const { return closeButton_; }
    s2d::MenuItem* getTextBoxButton() const { return textBoxButton_; }
    s2d::MenuItem* getSuccessButton() const { return successButton_; }
    s2d::TextFieldTTF* getTextField() const { return textField_; }
    s2d::Scale9Sprite* getPanel() const { return panel_; }

private:
    // The grants of one reward and its line of the result text; no line for a kind not known.
    std::string grant(const RedemptionReward& reward);
    void showResultState(State state);

    s2d::LayerColor* backdrop_ = nullptr;
    s2d::Scale9Sprite* panel_ = nullptr;
    s2d::Label* resultLabel_ = nullptr;
    s2d::Label* waitingLabel_ = nullptr;
    s2d::MenuItem* okButton_ = nullptr;
    s2d::MenuItem* closeButton_ = nullptr;
    s2d::MenuItem* retryButton_ = nullptr;
    s2d::TextFieldTTF* textField_ = nullptr;
    s2d::MenuItem* textBoxButton_ = nullptr;
    s2d::MenuItem* successButton_ = nullptr;
    std::vector<RedemptionReward> rewards_;
    State state_ = State::Entry;
    bool popInPending_ = true;
};
