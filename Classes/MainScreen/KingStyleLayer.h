#pragma once
#include "Store/PurchaseProtocol.h"
#include "s2d/Layer.h"

namespace s2d {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace s2d

// The ruler-style offer (36): taking it grants store item 13, after which every kowtow tap drops
// two coins, for good, as the lines under the picture's title say. A grant listener while it
// lives, so it hears the grant it asked for.
class KingStyleLayer : public s2d::Layer, public PurchaseProtocol {
public:
    static KingStyleLayer* create();
    ~KingStyleLayer() override;
    bool init() override;
    void onEnter() override;
    void toggleOkButton(s2d::Ref* sender);
    void toggleCloseButton(s2d::Ref* sender);
    void onPurchaseStateChanged(PurchaseItem item, PurchaseState state) override;

    s2d::MenuItemSprite* getOkButton() const { return ok_; }
    s2d::MenuItemSprite* getCloseButton() const { return close_; }
    s2d::Label* getEffectLabel() const { return effect_; }
    s2d::Label* getDurationLabel() const { return duration_; }
    std::string getTypeName() const override { return "KingStyleLayer"; }

    static constexpr const char* kOfferButtonPicture = "ui_huangzhezhiqi_anniu.png";
    static constexpr const char* kOwnedButtonPicture = "ui_shop_yiyongyou.png";

private:
    void initKingStyleLayer();

    bool popInPending_ = true;
    s2d::Sprite* panel_ = nullptr;
    s2d::MenuItemSprite* ok_ = nullptr;
    s2d::MenuItemSprite* close_ = nullptr;
    s2d::Label* effect_ = nullptr;
    s2d::Label* duration_ = nullptr;
};
