#pragma once
#include <string>

#include "Data/GameDataRecords.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/Node.h"
#include "s2d/Sprite.h"

// One runner's offer row in the store's list. A runner is hired once, for 40 diamonds, from
// court level 13 on; each hired runner raises the ministers' total yield. The row takes its
// state (locked, for sale, owned) at layout and after its own purchase.
class RunnersUpgItem : public s2d::Node {
public:
    static constexpr const char* kUnlockedNotification = "NC_RUNNERS_KOWTOW_UNLOCKED";
    static constexpr int kPrice = 40;
    static constexpr int kUnlockCourtLevel = 13;

    static RunnersUpgItem* createWithContentWidth(int runnerIndex, float width);
    bool init(int runnerIndex, float width);
    std::string getTypeName() const override { return "RunnersUpgItem"; }

    int getRunnerID() const { return runnerIndex_; }
    void initLayout();
    void upgradeUpgInfo();
    void toggleUpgButton(s2d::Ref* sender);

    s2d::MenuItemSprite* getBuyButton() const { return buyButton_; }
    s2d::Label* getLockLabel() const { return lockLabel_; }
    s2d::Sprite* getOwnedMark() const { return ownedMark_; }

private:
    int runnerIndex_ = 0;
    RunnersData runner_;
    s2d::Label* nameLabel_ = nullptr;
    s2d::Label* descriptionLabel_ = nullptr;
    s2d::Label* bonusLabel_ = nullptr;
    s2d::Label* priceLabel_ = nullptr;
    s2d::Label* lockLabel_ = nullptr;
    s2d::Sprite* portrait_ = nullptr;
    s2d::Sprite* ownedMark_ = nullptr;
    s2d::MenuItemSprite* buyButton_ = nullptr;
};
