#pragma once
#include "s2d/Layer.h"

namespace s2d {
class Label;
class MenuItemSprite;
class Scale9Sprite;
}  // namespace s2d

// The kowtow manuals (35): the next manual on offer for diamonds, with one kowtow's coins now and
// after buying it. The offer is fixed when the popup is built.
class EnhanceKowtowLayer : public s2d::Layer {
public:
    static EnhanceKowtowLayer* create();
    bool init() override;
    void onEnter() override;
    void toggleOkButton(s2d::Ref* sender);
    void toggleCloseButton(s2d::Ref* sender);

    int getPrice() const { return price_; }
    s2d::Label* getNowLabel() const { return now_; }
    s2d::Label* getAfterLabel() const { return after_; }
    s2d::Label* getPriceLabel() const { return priceLabel_; }
    s2d::MenuItemSprite* getOkButton() const { return ok_; }
    std::string getTypeName() const override { return "EnhanceKowtowLayer"; }

    static constexpr int kManualCount = 3;

private:
    void initKowtowLayer();

    bool popInPending_ = true;
    int price_ = 0;
    s2d::Scale9Sprite* panel_ = nullptr;
    s2d::Label* now_ = nullptr;
    s2d::Label* after_ = nullptr;
    s2d::Label* priceLabel_ = nullptr;
    s2d::MenuItemSprite* ok_ = nullptr;
};
