#pragma once
#include <string>

#include "Data/GameDataRecords.h"
#include "Store/PurchaseProtocol.h"
#include "s2d/Node.h"

namespace s2d {
class Button;
class Sprite;
}  // namespace s2d

// A gift-bag row (store ids 201 to 206): its buy button chooses the bag's item; once the bag is
// owned the row shows the owned mark in place of the button and turns grey.
class GiftItem : public s2d::Node, public PurchaseProtocol {
public:
    static GiftItem* createWithContentWidth(int id, float width);
    bool init(int id, float width);
    ~GiftItem() override;

    void updateGeneralButton();
    void toggleButton(s2d::Ref* sender);
    void onPurchaseStateChanged(PurchaseItem item, PurchaseState state) override;

    // The bag an item marks owned; none (0) for the super-value gift and any other item.
    static GiftBagType giftBagOfItem(PurchaseItem item);
    bool isOwned() const;
    const StoreData& getRecord() const { return record_; }
    s2d::Button* getButton() const { return button_; }
    s2d::Sprite* getOwnedMark() const { return ownedMark_; }
    std::string getTypeName() const override { return "GiftItem"; }

private:
    void initLayout();

    StoreData record_;
    s2d::Node* background_ = nullptr;
    s2d::Button* button_ = nullptr;
    s2d::Sprite* ownedMark_ = nullptr;
    bool listening_ = false;
};
