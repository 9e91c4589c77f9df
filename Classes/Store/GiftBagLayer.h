#pragma once
#include <string>

#include "GamePlayData/BigInteger.h"
#include "s2d/Layer.h"

namespace s2d {
class Label;
class MenuItemSprite;
class Scale9Sprite;
}  // namespace s2d

// What the flying creature carries: multiples of one kowtow's coins, or tokens (never drawn).
enum FlyGiftBagType : int {
    eFlyGiftBag_TenKowtows = 0,
    eFlyGiftBag_TwentyKowtows = 1,
    eFlyGiftBag_FiftyKowtows = 2,
    eFlyGiftBag_HundredKowtows = 3,
    eFlyGiftBag_OneToken = 4,
    eFlyGiftBag_TwoTokens = 5,
};

// The reward of a caught flying creature (popup 0): one sentence naming the gift, granted when
// either button closes the popup. The coin amount is fixed when the popup is built, so the touch
// pays exactly what the sentence says.
class GiftBagLayer : public s2d::Layer {
public:
    static GiftBagLayer* create();
    // A chosen gift; the draw never yields the token kinds, so nothing but tests ask for them.
    static GiftBagLayer* createWithKind(FlyGiftBagType kind);
    bool init(int kind);
    void onEnter() override;

    void initGiftBagLayer();
    // The sentence of a kind; `from` and `trail` bound the letters shown in red.
    std::string getGiftBagContent(FlyGiftBagType kind, int& from, int& trail) const;
    // The same for a given coin amount.
    static std::string giftContent(FlyGiftBagType kind, const BigInteger& coins, int& from, int& trail);
    s2d::Label* createGiftLabel(const std::string& text, int from, int trail) const;

    void toggleSureButton(s2d::Ref* sender);
    void toggleBackButton(s2d::Ref* sender);

    // g = int(r x 100 + 0.5) of a fraction r in [0, 1], and the kind it gives.
    static int drawNumber(float fraction);
    static FlyGiftBagType kindOfDraw(int g);
    // The kowtows a coin kind is worth; 0 for the other kinds.
    static int kowtowMultiple(FlyGiftBagType kind);

    FlyGiftBagType getKind() const { return kind_; }
    const BigInteger& getCoinAmount() const { return coins_; }
    s2d::Label* getGiftLabel() const { return giftLabel_; }
    s2d::MenuItemSprite* getCloseButton() const { return closeButton_; }
    std::string getTypeName() const override { return "GiftBagLayer"; }
    std::string describeContent() const override { return "kind=" + std::to_string(kind_); }

private:
    void grant();

    bool popInPending_ = true;
    bool granted_ = false;
    FlyGiftBagType kind_ = eFlyGiftBag_TenKowtows;
    BigInteger coins_;
    s2d::Scale9Sprite* frame_ = nullptr;
    s2d::Label* giftLabel_ = nullptr;
    s2d::MenuItemSprite* closeButton_ = nullptr;
};
