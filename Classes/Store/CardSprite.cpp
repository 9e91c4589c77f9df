/*
 * Builds one reward card, turns it and pays it. The amount is fixed while the card is built, so
 * the figure on the label and the sum getReward pays later both come from amount_. openCard
 * animates the back and the face as two timed sequences and, for a picked card, pays at once
 * instead of waiting for the turn to end. The end of the turn calls repeatAction, which may add
 * the sparkle. A kind without a card row still turns over, but has no label, sparkle or payout.
 */
#include "GamePlayData/LedgerTransaction.h"
#include "Store/CardSprite.h"

#include "Common/SceneManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/AssetsToken.h"
#include "GamePlayData/GamePlayData.h"
#include "Store/CardContainer.h"
#include "Store/SpecialNoteData.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Label.h"
#include "s2d/ParticleSystem.h"
#include "s2d/SpriteFrameCache.h"

namespace {

constexpr const char* kFont = "minijianhuali.fnt";
constexpr const char* kSparkle = "FlipCard.plist";
constexpr int kSparkleCapacity = 500;
constexpr float kPictureHeightShare = 0.65f;
constexpr float kNameY = 23;
constexpr float kAmountGap = 10;
const s2d::Color3B kAmountColour(179, 84, 63);
const s2d::Color3B kNameColour(71, 59, 45);
constexpr int kNoticePills = 1;
constexpr int kNoticeTokens = 2;

// The engine's random fraction: rand() / 2^31 as a float.
float randomFraction() { return CardContainer::randomFraction(); }

// The first row with a matching cardId wins; null means the kind has no row, which initCard
// records in hasRow_.
const CardAttributes* cardRow(CARD_TYPES kind) {
    for (const CardAttributes& row : GamePlayData::getInstance()->getCardDatas()) {
        if (row.cardId == kind) return &row;
    }
    return nullptr;
}

// A quarter orbit: from 0 the sprite goes from facing front to edge-on (90), and from 270 it goes
// from edge-on back to facing front (360).
s2d::ActionInterval* orbitTurn(float from) { return s2d::OrbitCamera::create(CardSprite::kTurnHalf, 1, 0, from, 90, 0, 0); }

}  // namespace

CardSprite* CardSprite::createCard(const std::string& backFrame, const std::string& faceFrame, CARD_TYPES kind) {
    return s2d::create<CardSprite>(backFrame, faceFrame, kind);
}

bool CardSprite::init(const std::string& backFrame, const std::string& faceFrame, CARD_TYPES kind) {
    if (!s2d::Sprite::init()) return false;
    s2d::SpriteFrame* back = s2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(backFrame);
    // The card node has no picture of its own, so it takes the back frame's untrimmed size;
    // initCard and the sparkle path both measure from it.
    if (back != nullptr) setContentSize(back->getOriginalSize());
    kind_ = kind;
    return initCard(backFrame, faceFrame);
}

// Coin kinds draw a random number on each call, so two calls with equal arguments can differ. That
// is why initCard calls this once and keeps the result.
BigInteger CardSprite::amountFor(CARD_TYPES kind, const BigInteger& levelCoins) {
    switch (kind) {
        case eCardType_SmallCoins: {
            const float r = randomFraction();
            // One draw serves both tests: below 0.37 gives 0.2, from there to 0.74 gives 0.1, and
            // the rest gives 0.5. With level coins of 1000 and r = 0.5 the card is worth about
            // 100. A second draw would change the odds.
            const double share = r < 0.37f ? 0.2 : (r < 0.74f ? 0.1 : 0.5);
            return multiBigIntegerWithDouble(levelCoins, share);
        }
        // Two to three times the level's coins: a fraction of 0.25 on 1000 gives about 2250. Large
        // coins work the same way from nine to ten times.
        case eCardType_MiddleCoins: return multiBigIntegerWithDouble(levelCoins, 2.0 + randomFraction());
        case eCardType_LargeCoins: return multiBigIntegerWithDouble(levelCoins, 9.0 + randomFraction());
        case eCardType_Prestige: return 10;
        case eCardType_Tokens: return 1;
        case eCardType_Diamonds: return 50;
        case eCardType_AwakenPills: return 1;
        default: return 0;
    }
}

bool CardSprite::initCard(const std::string& backFrame, const std::string& faceFrame) {
    const s2d::Size card = getContentSize();
    const s2d::Vec2 centre(card.width / 2, card.height / 2);
    back_ = s2d::Sprite::createWithSpriteFrameName(backFrame);
    face_ = s2d::Sprite::createWithSpriteFrameName(faceFrame);
    if (back_ == nullptr || face_ == nullptr) return false;
    back_->setPosition(centre);
    face_->setPosition(centre);
    face_->setVisible(false);
    addChild(back_);
    addChild(face_);

    const CardAttributes* row = cardRow(kind_);
    hasRow_ = row != nullptr;
    // A kind without a row is still a valid card, so this reports success and leaves both labels
    // null.
    if (!hasRow_) return true;
    const s2d::Vec2 pictureAt(card.width * 0.5f, card.height * kPictureHeightShare);
    // Stays 0 if the picture is missing, which puts the amount just kAmountGap below the picture's
    // centre.
    float pictureWidth = 0;
    if (auto* picture = s2d::Sprite::createWithSpriteFrameName(row->picture2)) {
        picture->setPosition(pictureAt);
        pictureWidth = picture->getContentSize().width;
        face_->addChild(picture);
    }
    amount_ = amountFor(kind_, GamePlayData::getInstance()->getLevelInfo().coins);

    amountLabel_ = s2d::Label::createWithBMFont(kFont, "x" + ConvertStringByUnit(amount_, 2));
    amountLabel_->setAnchorPoint(s2d::Vec2(0.5f, 1));
    amountLabel_->setColor(kAmountColour);
    // The label hangs from its top edge, and half the picture's width stands for its reach
    // downwards: a picture 100 wide puts the label's top 50 + 10 = 60 below the centre.
    amountLabel_->setPosition(pictureAt.x, pictureAt.y - pictureWidth * 0.5f - kAmountGap);
    face_->addChild(amountLabel_);
    // In these rows picture1 holds the name's text, while picture2 is the sprite frame.
    nameLabel_ = s2d::Label::createWithBMFont(kFont, row->picture1);
    nameLabel_->setColor(kNameColour);
    nameLabel_->setPosition(pictureAt.x, kNameY);
    face_->addChild(nameLabel_);
    return true;
}

void CardSprite::openCard(bool picked) {
    if (opened_) return;
    // The back turns edge-on in 0.25 s and hides; the face waits the same 0.25 s, appears edge-on
    // and turns to the front, 0.5 s in all. Both sequences must share kTurnHalf, or the swap
    // becomes visible.
    back_->runAction(s2d::Sequence::create(orbitTurn(0), s2d::Hide::create(), s2d::DelayTime::create(kTurnHalf)));
    face_->runAction(s2d::Sequence::create(s2d::DelayTime::create(kTurnHalf), s2d::Show::create(), orbitTurn(270),
                                           s2d::CallFunc::create([this, picked] { repeatAction(picked); })));
    // Set as the turn starts, so a second call during the animation neither restarts it nor pays
    // again.
    opened_ = true;
    if (!picked) return;
    getReward();
    if (!hasRow_ || (kind_ != eCardType_Tokens && kind_ != eCardType_AwakenPills)) return;
    const SpecialNoteData note{kind_ == eCardType_Tokens ? kNoticeTokens : kNoticePills, amount_};
    // The delay runs on the card, so the notice is dropped if the card is cleaned up first. The
    // note is captured by value because the local is gone by then.
    runAction(s2d::Sequence::create(s2d::DelayTime::create(kNoticeDelay),
                                    s2d::CallFunc::create([note] { showSpecialNote(note); })));
}

void CardSprite::showSpecialNote(const SpecialNoteData& note) {
    SceneManager::getInstance()->pushSceneWithDispalySpecialNoteLayer(note);
}

void CardSprite::repeatAction(bool) {
    if (!hasRow_ || (kind_ != eCardType_Diamonds && kind_ != eCardType_AwakenPills)) return;
    s2d::ParticleSystemQuad* sparkle = s2d::ParticleSystemQuad::create(kSparkle);
    if (sparkle == nullptr) return;
    // A batch draws its children with a single texture, so it is made from the sparkle's own.
    s2d::ParticleBatchNode* batch = s2d::ParticleBatchNode::createWithTexture(sparkle->getTexture(), kSparkleCapacity);
    sparkle->setPosition(0, 0);
    sparkle->setAutoRemoveOnFinish(true);
    sparkle->setPositionType(s2d::ParticleSystem::PositionType::RELATIVE);
    const s2d::Size card = getContentSize();
    // Starting at the card's lower left corner, a card 120 wide and 160 high is circled by legs of
    // 160 up, 120 right, 160 down and 120 left, 3.6 s a lap.
    sparkle->runAction(MyPathFun(1, card.height, card.width, true, 1.0f));
    batch->addChild(sparkle);
    addChild(batch);
}

s2d::ActionInterval* CardSprite::MyPathFun(float a, float b, float c, bool inOrder, float d) {
    const float leg = kSparkleLeg * d;
    // Each call makes a fresh action, since the longer sequence needs every leg twice and one
    // action object cannot run in two places.
    auto up = [&] { return s2d::BezierBy::create(leg, {s2d::Vec2(-a, 0), s2d::Vec2(-a, b), s2d::Vec2(0, b)}); };
    auto top = [&] { return s2d::MoveBy::create(leg, s2d::Vec2(c, 0)); };
    auto down = [&] { return s2d::BezierBy::create(leg, {s2d::Vec2(a, 0), s2d::Vec2(a, -b), s2d::Vec2(0, -b)}); };
    auto bottom = [&] { return s2d::MoveBy::create(leg, s2d::Vec2(-c, 0)); };
    if (inOrder) return s2d::RepeatForever::create(s2d::Sequence::create(up(), top(), down(), bottom()));
    // From the upper right corner this goes once round clockwise and once back the other way,
    // eight legs. In both orders the moves add up to zero, so endless repeats do not drift.
    return s2d::RepeatForever::create(
        s2d::Sequence::create(down(), bottom(), up(), top(), bottom(), down(), top(), up()));
}

void CardSprite::getReward() {
    if (!hasRow_) return;
    // A card's goods are stored as they are granted.
    LedgerTransaction step;
    switch (kind_) {
        case eCardType_SmallCoins:
        case eCardType_MiddleCoins:
        case eCardType_LargeCoins: AssetsCoin::getInstance()->addTotalCoinNumbers(amount_); break;
        case eCardType_Prestige: AssetsPrestige::getInstance()->addTotalPrestigeNumber(amount_); break;
        case eCardType_Tokens: AssetsToken::getInstance()->addTokenCurrent(amount_); break;
        case eCardType_Diamonds: {
            AssetsDiamond* diamonds = AssetsDiamond::getInstance();
            // Here the ledger is handed the new balance rather than the increase, so the current
            // number is read first.
            diamonds->setCurrentDiamondNumber(diamonds->getCurrentDiamondNumber() + amount_);
            break;
        }
        case eCardType_AwakenPills: AssetsAwakenDan::getInstance()->addTotalAwakenDanNumber(amount_); break;
        default: break;
    }
    step.commit();
}
