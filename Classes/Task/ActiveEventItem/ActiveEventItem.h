#pragma once
#include <array>
#include <string>

#include "Common/ActiveProgressProtocol.h"
#include "Data/GameDataRecords.h"
#include "s2d/Button.h"
#include "s2d/Label.h"
#include "s2d/Node.h"
#include "s2d/Sprite.h"

class MarqueeLabel;

// One row of the daily list: the task's icon and text, a scrolling line with the activity points
// and the coins a claim pays, the progress towards today's target and the claim button, which a
// "done" stamp replaces once claimed. Every notice of the daily manager refreshes it.
class ActiveEventItem : public s2d::Node, public ActiveProgressProtocol {
public:
    static constexpr const char* kFrame = "ui_wanfatuijian_tiao.png";
    static constexpr const char* kClaimPicture = "ui_wanfatuijian_lingqu.png";
    static constexpr const char* kWaitPicture = "ui_chengjiu_lingquan.png";
    static constexpr const char* kDoneStamp = "ui_shop_yiwancheng.png";

    static ActiveEventItem* createWithContentWidth(int kind, float width);
    ~ActiveEventItem() override;
    using s2d::Node::init;
    bool init(int kind, float width);

    void initLayout();
    void updateInfo();
    void updateUpgButtonEnable();
    void toggleButton(s2d::Ref* sender);
    void onActiveSuccess(ActiveEventType kind) override;

    ActiveEventType getKind() const { return static_cast<ActiveEventType>(row_.kind); }
    s2d::Label* getDescriptionLabel() const { return description_; }
    s2d::Label* getProgressLabel() const { return progressLabel_; }
    s2d::Button* getButton() const { return button_; }
    s2d::Sprite* getDoneStamp() const { return doneStamp_; }
    MarqueeLabel* getRewardLine() const { return rewardLine_; }
    std::string getTypeName() const override { return "ActiveEventItem"; }

private:
    ActiveEventData row_;
    s2d::Label* description_ = nullptr;
    s2d::Button* button_ = nullptr;
    s2d::Label* progressLabel_ = nullptr;
    MarqueeLabel* rewardLine_ = nullptr;
    s2d::Sprite* doneStamp_ = nullptr;
    bool observing_ = false;
};
