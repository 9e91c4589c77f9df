#pragma once
#include <string>

#include "Common/GameTypes.h"
#include "GamePlayData/BigInteger.h"
#include "Store/SpecialNoteData.h"
#include "s2d/Sprite.h"

namespace s2d {
class ActionInterval;
class Label;
}  // namespace s2d

// One card of the card-flip table: dealt face down with its kind and an amount fixed when it is
// built; turning it shows the kind's picture, the amount and the name. The player's card pays at
// once (and a token or pill card opens the special-item notice a second later); the others pay
// only through get-all. Diamond and pill cards carry a sparkle round their edge once open.
class CardSprite : public s2d::Sprite {
public:
    static constexpr float kTurnHalf = 0.25f;
    static constexpr float kNoticeDelay = 1.0f;
    static constexpr float kSparkleLeg = 0.9f;

    static CardSprite* createCard(const std::string& backFrame, const std::string& faceFrame, CARD_TYPES kind);
    bool init(const std::string& backFrame, const std::string& faceFrame, CARD_TYPES kind);
    bool initCard(const std::string& backFrame, const std::string& faceFrame);

    // Turns the card over once; `picked` is true for the player's card, which pays at once.
    void openCard(bool picked);
    // Run when the turn has ended: starts the sparkle of diamond and pill cards.
    void repeatAction(bool picked);
    // Opens the special-item notice of the player's token or pill card.
    static void showSpecialNote(const SpecialNoteData& note);
    // Pays the amount into the ledger of the kind, every time it is called.
    void getReward();
    // A forever-repeating lap round a rectangle of height b and width c whose sides bulge out by
    // a; each leg lasts 0.9 x d s. The order flag picks the plain lap or the figure of legs.
    static s2d::ActionInterval* MyPathFun(float a, float b, float c, bool inOrder, float d);

    // What a card of this kind pays, by the level's coin reward; 0 outside the kinds.
    static BigInteger amountFor(CARD_TYPES kind, const BigInteger& levelCoins);

    CARD_TYPES getKind() const { return kind_; }
    const BigInteger& getAmount() const { return amount_; }
    bool isOpened() const { return opened_; }
    bool hasCardRow() const { return hasRow_; }
    s2d::Sprite* getBack() const { return back_; }
    s2d::Sprite* getFace() const { return face_; }
    s2d::Label* getAmountLabel() const { return amountLabel_; }
    s2d::Label* getNameLabel() const { return nameLabel_; }
    std::string getTypeName() const override { return "CardSprite"; }

private:
    CARD_TYPES kind_ = eCardType_None;
    s2d::Sprite* back_ = nullptr;
    s2d::Sprite* face_ = nullptr;
    s2d::Label* amountLabel_ = nullptr;
    s2d::Label* nameLabel_ = nullptr;
    BigInteger amount_;
    bool opened_ = false;
    // A kind the card rows lack shows nothing and pays nothing.
    bool hasRow_ = false;
};
