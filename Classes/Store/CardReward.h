#pragma once
#include <string>
#include <vector>

#include "Common/GameTypes.h"
#include "Services/QXAdsProtocol.h"
#include "Store/PurchaseProtocol.h"
#include "s2d/Node.h"
#include "s2d/Vector.h"

class CardSprite;
namespace s2d {
class Event;
class EventListenerTouchOneByOne;
class MenuItemSprite;
class Sprite;
class Touch;
}  // namespace s2d

// The table of the card-flip reward: the dealt cards face down and pulsing; the player's touch
// turns the first card of the deal where the finger is and pays it, a second later the others
// turn, and half a second after that the close button, the get-all button and the result line
// appear. Get-all buys store item 4 and, once granted, pays every other card and closes the
// popup 3.8 s later.
class CardReward : public s2d::Node, public PurchaseProtocol, public QXAdsProtocol {
public:
    static constexpr int kResultTitleTag = 10010;
    static constexpr int kResultNameTag = 10086;
    static constexpr float kCellScale = 1.2f;
    static constexpr float kPulseStep = 0.7f;
    static constexpr float kRevealDelay = 1.0f;
    static constexpr float kButtonsDelay = 0.5f;
    static constexpr float kFadeIn = 0.3f;

    static CardReward* createWithRect(int rows, int columns, const std::vector<CARD_TYPES>& deal);
    bool init(int rows, int columns, const std::vector<CARD_TYPES>& deal);
    bool initWithRect(int rows, int columns);
    ~CardReward() override;

    void initCardsAction();
    void stopCardsAction();
    bool onTouchBegan(s2d::Touch* touch, s2d::Event* event);
    void openOtherCardsAllAtOnce(int touched, float delay);
    void openOtherCardsOneByOne(int touched, float first, float step);
    void toggleGetAllBtn(s2d::Ref* sender);
    void putAllPrize();

    void onPurchaseStateChanged(PurchaseItem item, PurchaseState state) override;
    void onAdBannerClicked() override {}
    void onAdInterstitialClicked() override {}
    void onVideoCompleted(bool completed, AdVideoType type) override;

    void revealAllCards();
    void showCardButtons();
    void revealNextCard(int card);
    void fadeInCardButton();
    void closeCardReward();

    const std::vector<CARD_TYPES>& getDeal() const { return deal_; }
    const s2d::Vector<CardSprite*>& getCards() const { return cards_; }
    s2d::MenuItemSprite* getGetAllButton() const { return getAllButton_; }
    s2d::Sprite* getTouchHint() const { return touchHint_; }
    s2d::Sprite* getResultHolder() const { return resultHolder_; }
    bool isOpened() const { return opened_; }
    std::string getTypeName() const override { return "CardReward"; }

private:
    // The first card, in deal order, under a point of the table's space; -1 for none.
    int cardAt(const s2d::Vec2& point) const;

    std::vector<CARD_TYPES> deal_;
    s2d::Vector<CardSprite*> cards_;
    s2d::MenuItemSprite* getAllButton_ = nullptr;
    s2d::Sprite* touchHint_ = nullptr;
    s2d::Sprite* resultHolder_ = nullptr;
    s2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
    bool opened_ = false;
    bool touchFlag_ = true;
    // Get-all is bought once per table, and the video's extra reward paid once.
    bool getAllChosen_ = false;
    bool prizesPaid_ = false;
    bool videoPaid_ = false;
    bool listening_ = false;
};
