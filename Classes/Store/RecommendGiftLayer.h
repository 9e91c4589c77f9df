#pragma once
#include <string>

#include "Common/GameTypes.h"
#include "Store/PurchaseProtocol.h"
#include "s2d/Layer.h"

namespace s2d {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace s2d

// One recommendation: the panel's picture, the gift bag whose ownership withdraws it, and the
// store item a purchase grants.
struct RecommendData {
    std::string picture;
    GiftBagType bag;
    PurchaseItem item;
};

// The recommended gift (popup 34): one of six packs, walking forward past the packs already
// owned; it leaves the next kind for the main screen's gift button. Under the picture's title it
// shows the goods and the price of the store row that sells the pack.
class RecommendGiftLayer : public s2d::Layer, public PurchaseProtocol {
public:
    static constexpr int kFirstKind = 1;
    static constexpr int kLastKind = 6;

    static RecommendGiftLayer* create(int kind);
    ~RecommendGiftLayer() override;
    bool init(int kind);
    void onEnter() override;

    void initRecommendLayer();
    // A kind outside 1 to 6 gives kind 1's row.
    static RecommendData getRecommendData(int kind);
    // The pack's name in the analytics report.
    static const char* packName(PurchaseItem item);
    void toggleOkButton(s2d::Ref* sender);
    void toggleCloseButton(s2d::Ref* sender);
    void onPurchaseStateChanged(PurchaseItem item, PurchaseState state) override;

    int getKind() const { return kind_; }
    const RecommendData& getData() const { return data_; }
    s2d::MenuItemSprite* getBuyButton() const { return buyButton_; }
    s2d::MenuItemSprite* getCloseButton() const { return closeButton_; }
    s2d::Sprite* getGoodsPicture() const { return goodsPicture_; }
    s2d::Label* getPriceLabel() const { return priceLabel_; }
    std::string getTypeName() const override { return "RecommendGiftLayer"; }
    std::string describeContent() const override { return "kind=" + std::to_string(kind_); }

private:
    void showStoreRow(const s2d::Size& panel);

    int kind_ = kFirstKind;
    RecommendData data_{};
    bool popInPending_ = true;
    s2d::Sprite* panel_ = nullptr;
    s2d::MenuItemSprite* buyButton_ = nullptr;
    s2d::MenuItemSprite* closeButton_ = nullptr;
    s2d::Sprite* goodsPicture_ = nullptr;
    s2d::Label* priceLabel_ = nullptr;
};
