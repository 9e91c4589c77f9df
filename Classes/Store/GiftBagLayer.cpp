/*
 * Shows a gift popup and pays the gift when it is closed. init takes the requested kind or draws
 * one, and the layout then works out the coins, writes the sentence and adds the two buttons. Both
 * buttons lead to toggleSureButton, so closing by the corner pays as well. coins_ is shared by the
 * sentence and the grant, and granted_ lets the payment happen only once.
 */
#include "GamePlayData/LedgerTransaction.h"
#include "Store/GiftBagLayer.h"

#include "Common/NoticePanel.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsToken.h"
#include "Store/SpecialNoteData.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Random.h"
#include "s2d/Scale9Sprite.h"

namespace {

// Lies outside the gift table, so it cannot be mistaken for a real kind; init takes it as the
// request for a random draw.
constexpr int kDrawnKind = -1;
constexpr int kTokenNoteKind = 2;
constexpr float kRandRange = 2147483648.0f;
constexpr float kFrameHeightShare = 0.6f;  // of the window's height, the frame's centre
constexpr float kBoxHeight = 0.4f;  // of the frame's
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
constexpr float kCloseInset = 0.4f;  // of its scaled size, from the frame's corner
const s2d::Color3B kTitleColour(60, 44, 28);
const s2d::Color3B kTextColour(119, 22, 4);
const s2d::Color3B kRed(255, 0, 0);

// A gift pays either coins, as a multiple of the kowtow coins, or tokens; the other number is 0.
// redFrom is the index of the first letter drawn in red, and it lies before the %s, so filling in
// the amount does not shift it.
struct GiftText {
    const char* format;
    int redFrom;
    int kowtows;
    int tokens;
};

// Indexed by FlyGiftBagType, so the order of the entries must follow that enum.
const GiftText kGiftTexts[] = {
    {"天降横财，你获得了%s金币！", 7, 10, 0}, {"天降横财，你获得了%s金币！", 7, 20, 0},
    {"财神显灵，你获得了%s金币！", 7, 50, 0}, {"财神显灵，你获得了%s金币！", 7, 100, 0},
    {"你获得了一枚令牌", 3, 0, 1},           {"你获得了两枚令牌", 3, 0, 2},
};

// A kind outside the table gives null, and each caller has to handle it.
const GiftText* giftText(FlyGiftBagType kind) {
    if (kind < 0 || kind >= static_cast<int>(std::size(kGiftTexts))) return nullptr;
    return &kGiftTexts[kind];
}

}  // namespace

GiftBagLayer* GiftBagLayer::create() { return s2d::create<GiftBagLayer>(kDrawnKind); }

GiftBagLayer* GiftBagLayer::createWithKind(FlyGiftBagType kind) { return s2d::create<GiftBagLayer>(static_cast<int>(kind)); }

bool GiftBagLayer::init(int kind) {
    if (!s2d::Layer::init()) return false;
    if (kind == kDrawnKind) {
        // Scales the random integer down to a fraction, which drawNumber turns into a number up to
        // 100.
        const float r = static_cast<float>(s2d::Random::getInstance()->rand()) / kRandRange;
        kind_ = kindOfDraw(drawNumber(r));
    } else {
        kind_ = static_cast<FlyGiftBagType>(kind);
    }
    initGiftBagLayer();
    return true;
}

// Rounds to the nearest whole number: 0.404 gives 40 and 0.406 gives 41, which fall into different
// bands of kindOfDraw.
int GiftBagLayer::drawNumber(float fraction) { return static_cast<int>(fraction * 100 + 0.5f); }

// The limits are inclusive and tested in rising order: 40 is ten kowtows, 41 twenty, 80 fifty and
// 90 a hundred. Numbers above 90 fall back to ten kowtows. Token gifts do not come from a draw,
// only from createWithKind.
FlyGiftBagType GiftBagLayer::kindOfDraw(int g) {
    if (g <= 40) return eFlyGiftBag_TenKowtows;
    if (g <= 60) return eFlyGiftBag_TwentyKowtows;
    if (g <= 80) return eFlyGiftBag_FiftyKowtows;
    if (g <= 90) return eFlyGiftBag_HundredKowtows;
    return eFlyGiftBag_TenKowtows;
}

// Token gifts and kinds outside the table give 0, so coins_ is 0 for them.
int GiftBagLayer::kowtowMultiple(FlyGiftBagType kind) {
    const GiftText* text = giftText(kind);
    return text == nullptr ? 0 : text->kowtows;
}

void GiftBagLayer::initGiftBagLayer() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    frame_ = NoticePanel::add(this);
    frame_->setPositionY(kFrameHeightShare * window.height);

    // The amount is read once: the sentence and the grant must agree.
    coins_ = BigInteger(kowtowMultiple(kind_)) * AssetsCoin::getInstance()->getKowtowCoinNumber();
    int from = 0;
    int trail = 0;
    const std::string text = getGiftBagContent(kind_, from, trail);

    const s2d::Size fs = frame_->getContentSize();
    auto* title = ScreenToolkit::bitmapLabel("礼包", 1, kTitleColour);
    title->setPosition(fs.width / 2, fs.height * 0.99f - 25);
    frame_->addChild(title);

    s2d::Scale9Sprite* box = NoticePanel::addBox(frame_, kBoxHeight, 0.5f);

    // The label is built after the frame, whose width it uses for wrapping.
    giftLabel_ = createGiftLabel(text, from, trail);
    giftLabel_->setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
    giftLabel_->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
    giftLabel_->setMaxLineWidth(box->getContentSize().width);
    box->addChild(giftLabel_);

    auto* close = ScreenToolkit::cornerItem(kClosePicture, fs, kCloseInset, [this](s2d::Ref* sender) { toggleBackButton(sender); });
    closeButton_ = close;
    auto* ok = ScreenToolkit::pictureItem("ui_briefing_confirm.png", [this](s2d::Ref* sender) { toggleSureButton(sender); });
    ok->setPosition(fs.width / 2, fs.height * 0.15f);
    ScreenToolkit::addMenu(frame_, {close, ok});
}

std::string GiftBagLayer::getGiftBagContent(FlyGiftBagType kind, int& from, int& trail) const {
    return giftContent(kind, coins_, from, trail);
}

// from and trail tell createGiftLabel which letters to colour: those from the index from up to the
// last trail letters. trail is 0 for every gift, so the red runs to the end. Token sentences have
// no %s and come back unchanged.
std::string GiftBagLayer::giftContent(FlyGiftBagType kind, const BigInteger& coins, int& from, int& trail) {
    trail = 0;
    const GiftText* gift = giftText(kind);
    if (gift == nullptr) {
        from = 0;
        return "Error!";
    }
    from = gift->redFrom;
    std::string text = gift->format;
    const auto at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, ConvertStringByUnit(coins, 0));
    return text;
}

s2d::Label* GiftBagLayer::createGiftLabel(const std::string& text, int from, int trail) const {
    const int width = static_cast<int>(frame_->getContentSize().width * 0.9f);
    auto* label = s2d::Label::createWithBMFont(ScreenToolkit::kBitmapFont, text, s2d::TextHAlignment::LEFT, width);
    label->setColor(kTextColour);
    const int end = label->getStringLength() - trail;
    // Letters are coloured one by one over the label's base colour. A text of 8 letters with from
    // 3 and trail 0 turns letters 3 to 7 red. A position without a letter sprite is skipped.
    for (int i = from; i < end; ++i) {
        if (s2d::Sprite* letter = label->getLetter(i)) letter->setColor(kRed);
    }
    return label;
}

void GiftBagLayer::onEnter() {
    s2d::Layer::onEnter();
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(frame_);
}

void GiftBagLayer::grant() {
    // Both buttons may fire in one frame; the gift is paid once.
    if (granted_) return;
    // Set before the kind is looked up, so a kind outside the table counts as handled too: it pays
    // nothing and the popup can still close.
    granted_ = true;
    const GiftText* gift = giftText(kind_);
    if (gift == nullptr) return;
    // The gift is stored as it is granted.
    LedgerTransaction step;
    // A coin gift ends here without a further note, as the popup has already named the amount.
    if (gift->kowtows > 0) {
        AssetsCoin::getInstance()->addTotalCoinNumbers(coins_);
        step.commit();
        return;
    }
    AssetsToken::getInstance()->addTokenCurrent(BigInteger(gift->tokens));
    // The tokens are committed before the note announcing them is opened.
    step.commit();
    SpecialNoteData note;
    note.kind = kTokenNoteKind;
    note.amount = BigInteger(gift->tokens);
    SceneManager::getInstance()->pushSceneWithDispalySpecialNoteLayer(note);
}

void GiftBagLayer::toggleSureButton(s2d::Ref*) {
    // A second tap is dropped here before it can play the sound or pop the layer again.
    if (granted_) return;
    ScreenToolkit::playTap();
    grant();
    SceneManager::getInstance()->popLayer(this);
}

// The corner button does the same as the confirm button, so the gift cannot be lost by closing the
// popup.
void GiftBagLayer::toggleBackButton(s2d::Ref* sender) { toggleSureButton(sender); }
