#pragma once
#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "s2d/Layer.h"

namespace s2d {
class Label;
class Scale9Sprite;
}  // namespace s2d

// The weapon refund (26): asks to give back one weapon of a general and, on OK, returns its
// whole diamond price and stores the slot as not owned. Only an owned slot with a price is
// refunded, so a second OK (or a stale popup) can never pay for a weapon already returned.
class RefundLayer : public s2d::Layer {
public:
    static constexpr int kWeaponSlots = 3;

    static RefundLayer* create(GENERAL_TYPES general, int slot);
    bool init(GENERAL_TYPES general, int slot);
    void initRefundLayer();
    void onEnter() override;
    void toggleOkButton(s2d::Ref* sender);
    void toggleCloseButton(s2d::Ref* sender);

    GENERAL_TYPES getGeneral() const { return general_; }
    int getSlot() const { return slot_; }
    s2d::Label* getWeaponLabel() const { return weaponLabel_; }
    s2d::Label* getPriceLabel() const { return priceLabel_; }
    std::string getTypeName() const override { return "RefundLayer"; }

private:
    // The slot's price when it can be refunded now, else -1.
    int refundablePrice() const;

    bool popInPending_ = true;
    GENERAL_TYPES general_{};
    int slot_ = 0;
    MyGeneralOverviewData overview_;
    s2d::Scale9Sprite* panel_ = nullptr;
    s2d::Label* weaponLabel_ = nullptr;
    s2d::Label* priceLabel_ = nullptr;
};
