/*
 * Offers the next manual level for diamonds and shows what it does to one kowtow's yield. The
 * panel is built once from the manual level found at opening, which picks the entry of kManuals
 * and fixes price_. The buy button reads the level again, passes the price to PaidStep together
 * with a callback that stores the next level, and closes the layer only when that succeeds. After
 * any other outcome the offer stays open.
 */
#include "MainScreen/EnhanceKowtowLayer.h"

#include <algorithm>
#include <array>

#include "Common/AudioManager.h"
#include "Common/LoadingScene.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "GamePlayData/PaidStep.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/Scale9Sprite.h"

namespace {
// One step on sale: its price in diamonds, its title picture and its sales text. Entry 0 sells the
// step from level 0 to level 1.
struct Manual {
    int price;
    const char* picture;
    const char* text;
};
// By the manual level bought so far; the texts end with one space.
const std::array<Manual, EnhanceKowtowLayer::kManualCount> kManuals = {{
    {40, "ui_goumaibaodian_zi1.png", "购买磕头宝典，成为一代磕头大侠！！增加10磕头产量！！ "},
    {70, "ui_goumaibaodian_zi2.png", "购买磕头秘籍，不头晕，不出血，财源滚滚来！！增加250磕头产量！！ "},
    {200, "ui_goumaibaodian_zi3.png", "购买磕头神功，成为磕头王者，一统江湖！！增加4000磕头产量！！ "},
}};

constexpr const char* kPanelPicture = "ui_goumaibaodian_bj.png";
// The middle that stretches, 30 by 1 at (40, 185); widening the panel to 550 leaves its corners
// undistorted.
const s2d::Rect kPanelInsets(40, 185, 30, 1);
constexpr float kPanelWidth = 550;
constexpr const char* kRulerPicture = "ui_icon_general_sodrun.png";
const s2d::Vec2 kRulerPosition(125, 270);
constexpr const char* kArrowPicture = "ui_goumaibaodian_jiantou.png";
constexpr const char* kDividerPicture = "ui_goumaibaodian_xian.png";
constexpr const char* kBuyPicture = "ui_goumaibaodian_queding.png";
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
const s2d::Color3B kCaptionColour(49, 37, 21);
const s2d::Color3B kValueColour(213, 56, 13);
const s2d::Color3B kTextColour(127, 101, 88);
constexpr float kValueScale = 0.8f;
constexpr float kTitleInset = 36;
constexpr float kButtonY = 50;
constexpr const char* kFullText = "已满级";
constexpr const char* kNoticeTitle = "提示";

// The whole-number multiple is applied first and the fractional bonus last, to the product: a base
// of 10 with a multiple of 3 and a bonus of 0.2 gives 30, then 36.
BigInteger kowtowCoins(const BigInteger& base, int manual, float bonus) {
    return multiBigIntegerWithDouble(base * BigInteger(GameArchiveManager::getAddQuindarMultiple(manual)), 1.0 + bonus);
}
}  // namespace

EnhanceKowtowLayer* EnhanceKowtowLayer::create() { return s2d::create<EnhanceKowtowLayer>(); }

bool EnhanceKowtowLayer::init() {
    if (!s2d::Layer::init()) return false;
    initKowtowLayer();
    return true;
}

void EnhanceKowtowLayer::initKowtowLayer() {
    auto* archive = GameArchiveManager::getInstance();
    const int manual = archive->getAddQuindarLevel();
    // Opened at the last level (only through the dispatcher) it shows that level's offer and
    // its buy button answers the full-level message.
    const Manual& offer = kManuals[std::clamp(manual, 0, kManualCount - 1)];
    // Levels 0, 1 and 2 give 40, 70 and 200; level 3 is clamped to the last entry and gives 200
    // again. The buy handler charges this same member, so the number on the button and the amount
    // taken agree.
    price_ = offer.price;
    // Both yields start from this one base and share the bonus, so only the manual's multiple sets
    // them apart.
    const BigInteger base = MinisterDataHelper::getInstance()
                                ->getCourtLevelData(AssetsCoin::getInstance()->getCurrentKowtowCoinLevel())
                                .kowtowCoins;
    const float bonus = archive->getAddQuindarCoinsPercent();

    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    addChild(s2d::LayerColor::create(s2d::Color4B(0, 0, 0, 125)));
    panel_ = ScreenToolkit::nineSlice(kPanelPicture, kPanelInsets);
    panel_->setContentSize(s2d::Size(kPanelWidth, panel_->getOriginalSize().height));
    panel_->setPosition(window.width / 2, window.height / 2);
    // Invisible until onEnter runs the pop-in; the content size used for the layout below is not
    // affected by the scale.
    panel_->setScale(0);
    addChild(panel_);
    const s2d::Size panel = panel_->getContentSize();

    auto* ruler = ScreenToolkit::frameSprite(kRulerPicture);
    ruler->setPosition(kRulerPosition);
    panel_->addChild(ruler);
    const s2d::Size rulerSize = ruler->getContentSize();
    auto* caption = ScreenToolkit::bitmapLabel("磕头产出:", 1.0f, kCaptionColour, s2d::Vec2(0, 0.5f));
    // Starts just right of the ruler and below its centre: for a picture of 100 by 80 that is (125
    // + 55, 270 - 24) = (180, 246). The numbers and the arrow take over this height.
    caption->setPosition(kRulerPosition.x + rulerSize.width * 0.55f, kRulerPosition.y - rulerSize.height * 0.3f);
    panel_->addChild(caption);
    const float rowY = caption->getPositionY();
    now_ = ScreenToolkit::bitmapLabel(ConvertStringByUnit(kowtowCoins(base, manual, bonus), 1), kValueScale,
                                      kValueColour, s2d::Vec2(0, 0.5f));
    now_->setPosition(caption->getPositionX() + caption->getContentSize().width * 1.05f, rowY);
    panel_->addChild(now_);
    auto* arrow = ScreenToolkit::frameSprite(kArrowPicture);
    const float arrowWidth = arrow->getContentSize().width;
    // Unlike the caption, this label is drawn at 0.8, so its measured width has to be scaled as
    // well: 100 becomes 84 with the gap. Half the arrow is added because the arrow is placed by
    // its centre.
    arrow->setPosition(now_->getPositionX() + now_->getContentSize().width * 1.05f * kValueScale + arrowWidth / 2, rowY);
    panel_->addChild(arrow);
    after_ = ScreenToolkit::bitmapLabel(ConvertStringByUnit(kowtowCoins(base, manual + 1, bonus), 1), kValueScale,
                                        kValueColour, s2d::Vec2(0, 0.5f));
    after_->setPosition(arrow->getPositionX() + arrowWidth * 0.55f, rowY);
    panel_->addChild(after_);

    auto* title = ScreenToolkit::frameSprite(offer.picture);
    title->setPosition(panel.width / 2, panel.height - kTitleInset);
    panel_->addChild(title);
    auto* divider = ScreenToolkit::frameSprite(kDividerPicture);
    divider->setPosition(panel.width / 2, panel.height / 2);
    panel_->addChild(divider);
    auto* text = ScreenToolkit::bitmapLabel(offer.text, 1.0f, kTextColour, s2d::Vec2(0.5f, 1));
    // Wraps the text at 80% of the panel, 440 of 550. With the anchor at the top, longer texts
    // grow downward from the divider.
    text->setDimensions(panel.width * 0.8f, panel.height);
    text->setPosition(panel.width / 2, divider->getPositionY() - 10);
    panel_->addChild(text);

    ok_ = ScreenToolkit::pictureItem(kBuyPicture, [this](s2d::Ref* sender) { toggleOkButton(sender); });
    ok_->setPosition(panel.width * 0.5f, kButtonY);
    const s2d::Size okSize = ok_->getContentSize();
    priceLabel_ = ScreenToolkit::bitmapLabel(std::to_string(price_), kValueScale, s2d::Color3B::WHITE, s2d::Vec2(0, 0.5f));
    // The label is a child of the button, so this is a place inside the button's picture and the
    // price moves with it.
    priceLabel_->setPosition(okSize.width * 0.48f, okSize.height * 0.2f);
    ok_->addChild(priceLabel_);
    auto* close = ScreenToolkit::pictureItem(kClosePicture, [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    const s2d::Size closeSize = close->getContentSize();
    close->setPosition(panel.width - closeSize.width * 0.6f, panel.height - closeSize.height * 0.6f);
    auto* menu = s2d::Menu::create({ok_, close});
    menu->setPosition(0, 0);
    panel_->addChild(menu);
}

void EnhanceKowtowLayer::onEnter() {
    s2d::Layer::onEnter();
    // Entering again does not replay the pop-in.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void EnhanceKowtowLayer::toggleOkButton(s2d::Ref*) {
    ScreenToolkit::playLevelUp();
    auto* archive = GameArchiveManager::getInstance();
    // Read at the tap rather than kept from the layout, so the check below and the level written
    // both rest on what the archive holds now.
    const int manual = archive->getAddQuindarLevel();
    // Tested before any payment, so no diamonds are spent on a step beyond the last entry.
    if (manual >= kManualCount) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, kFullText, kNoticeTitle, false);
        return;
    }
    // The new level is written inside the paid step, not after it, so one result covers both the
    // payment and the upgrade. Buying from level 1 stores 2.
    const bool paid = PaidStep::pay(PaidStep::Currency::Diamonds, BigInteger(price_),
                                    [archive, manual] { archive->setAddQuindarLevel(manual + 1); });
    if (!paid) {
        // A step the archive refused leaves the balance as it was: no shortage to show.
        if (!PaidStep::canAfford(PaidStep::Currency::Diamonds, BigInteger(price_))) {
            SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_DiamondShortage);
        }
        return;
    }
    // Reached only after a successful purchase. The figures on the panel describe the step just
    // bought, so the layer closes instead of being refreshed.
    SceneManager::getInstance()->popLayer(this);
}

// Leaves without touching the archive or the balance.
void EnhanceKowtowLayer::toggleCloseButton(s2d::Ref*) {
    ScreenToolkit::playLevelUp();
    SceneManager::getInstance()->popLayer(this);
}
