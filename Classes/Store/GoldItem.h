#pragma once
#include <string>

#include "Data/GameDataRecords.h"
#include "Store/PurchaseProtocol.h"
#include "s2d/Node.h"

namespace s2d {
class Button;
class Sprite;
}  // namespace s2d

// A diamond-pack row (store ids 102 to 106): its button chooses the pack's item; until the pack's
// first grant it shows the doubling badge and a bonus picture. Row 101 is the video row: its
// button asks for a rewarded video instead.
class GoldItem : public s2d::Node, public PurchaseProtocol {
public:
    static GoldItem* createWithContentWidth(int id, float width);
    bool init(int id, float width);
    ~GoldItem() override;

    void updateInfo();
    void toggleButton(s2d::Ref* sender);
    void onPurchaseStateChanged(PurchaseItem item, PurchaseState state) override;

    bool isBought() const;
    const StoreData& getRecord() const { return record_; }
    s2d::Button* getButton() const { return button_; }
    s2d::Sprite* getBadge() const { return badge_; }
    s2d::Sprite* getBonusImage() const { return bonusImage_; }
    std::string getTypeName() const override { return "GoldItem"; }

private:
    void initLayout();

    StoreData record_;
    s2d::Button* button_ = nullptr;
    s2d::Sprite* badge_ = nullptr;
    s2d::Sprite* bonusImage_ = nullptr;
    bool listening_ = false;
};
