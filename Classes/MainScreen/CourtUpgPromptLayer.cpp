/*
 * Presents the result of a court level rise that has already happened. The layer reads the current
 * level and the coin bonus once, while it is being built, and works out the old and the new yield
 * from them; it stores nothing back. Each row is laid out from left to right, every item placed by
 * the measured width of the one before, so the creation order matters. The panel stays at scale 0
 * until the first onEnter hands it to PopInPanel.
 */
#include "MainScreen/CourtUpgPromptLayer.h"

#include <algorithm>

#include "Common/LoadingScene.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/Scale9Sprite.h"

namespace {
constexpr const char* kPanelPicture = "ui_gxctingshengji_bj.png";
// The stretchable middle of the picture, 1 by 30 at (242, 130). The change of height is taken up
// there, so the borders keep their shape.
const s2d::Rect kPanelInsets(242, 130, 1, 30);
constexpr float kPanelHeight = 446;
constexpr int kPanelZOrder = 10;
constexpr const char* kDrumPicture = "ui_wanfatuijian_6.png";
constexpr const char* kRulerPicture = "ui_icon_general_sodrun.png";
constexpr const char* kArrowPicture = "ui_juesexinxi_jiantou.png";
constexpr const char* kOkPicture = "ui_gxctingshengji_queding.png";
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
const s2d::Vec2 kDrumPosition(87, 271);
constexpr float kRepairRowY = 240;
const s2d::Vec2 kRulerPosition(87, 159);
constexpr float kKowtowRowY = 133;
constexpr float kFontSize = 28;
const s2d::Color3B kCaptionColour(97, 80, 66);
const s2d::Color3B kNumberColour(155, 29, 32);
constexpr float kArrowGap = 1.1f;
constexpr float kCloseX = 475;
constexpr float kButtonInset = 50;
// The fixed durability a court rise restores, as the drums' repair adds it.
constexpr const char* kRepairText = "30";

// One kowtow's coins at a court level, before the manuals and the critical hit.
BigInteger kowtowCoins(int level, float bonus) {
    // The bonus is a fraction added to 1: 200 coins at a bonus of 0.5 show as 300.
    return multiBigIntegerWithDouble(MinisterDataHelper::getInstance()->getCourtLevelData(level).kowtowCoins,
                                     1.0 + bonus);
}
}  // namespace

CourtUpgPromptLayer* CourtUpgPromptLayer::create() { return s2d::create<CourtUpgPromptLayer>(); }

bool CourtUpgPromptLayer::init() {
    if (!s2d::Layer::init()) return false;
    initNoteLayer();
    return true;
}

void CourtUpgPromptLayer::initNoteLayer() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    // A black sheet at alpha 125 of 255, roughly half opaque; it dims what lies behind, and the
    // panel's higher z order keeps the panel above it.
    addChild(s2d::LayerColor::create(s2d::Color4B(0, 0, 0, 125)));

    panel_ = ScreenToolkit::nineSlice(kPanelPicture, kPanelInsets);
    panel_->setContentSize(s2d::Size(panel_->getOriginalSize().width, kPanelHeight));
    panel_->setPosition(window.width / 2, window.height / 2);
    // Scaling to 0 hides the panel but leaves its content size alone, so the children can be laid
    // out now at their final places.
    panel_->setScale(0);
    addChild(panel_, kPanelZOrder);
    const s2d::Size panel = panel_->getContentSize();

    auto* drum = ScreenToolkit::frameSprite(kDrumPicture);
    drum->setPosition(kDrumPosition);
    panel_->addChild(drum);
    auto* repairCaption = ScreenToolkit::systemLabel("耐久恢复:", kFontSize, kCaptionColour, s2d::Vec2(0, 0.5f));
    // The picture is placed by its centre, so 0.55 of its width ends just past its edge: a drum
    // 100 wide reaches 137 and the caption starts at 142.
    repairCaption->setPosition(drum->getPositionX() + drum->getContentSize().width * 0.55f, kRepairRowY);
    panel_->addChild(repairCaption);
    repair_ = ScreenToolkit::systemLabel(kRepairText, kFontSize, kNumberColour, s2d::Vec2(0, 0.5f));
    // Needs the caption's final position, so the caption must be placed before this call.
    ScreenToolkit::placeAfter(repair_, repairCaption);
    panel_->addChild(repair_);

    // This is taken as the level after the rise. The notice therefore has to be created once the
    // new level is in force; earlier, both numbers would be one level too low.
    const int level = AssetsCoin::getInstance()->getCurrentKowtowCoinLevel();
    // The same bonus goes into both numbers, so the difference between them comes from the level
    // alone. At level 5 rows 4 and 5 are compared; at level 1 row 1 stands on both sides.
    const float bonus = GameArchiveManager::getInstance()->getAddQuindarCoinsPercent();
    auto* ruler = ScreenToolkit::frameSprite(kRulerPicture);
    ruler->setPosition(kRulerPosition);
    panel_->addChild(ruler);
    auto* kowtowCaption = ScreenToolkit::systemLabel("磕头产量：", kFontSize, kCaptionColour, s2d::Vec2(0, 0.5f));
    kowtowCaption->setPosition(ruler->getPositionX() + ruler->getContentSize().width * 0.55f, kKowtowRowY);
    panel_->addChild(kowtowCaption);
    // Level 0 would read the table's last row; the first level has no row before it.
    before_ = ScreenToolkit::systemLabel(ConvertStringByUnit(kowtowCoins(std::max(level - 1, 1), bonus), 1), kFontSize,
                                         kNumberColour, s2d::Vec2(0, 0.5f));
    ScreenToolkit::placeAfter(before_, kowtowCaption);
    panel_->addChild(before_);
    auto* arrow = ScreenToolkit::frameSprite(kArrowPicture);
    arrow->setAnchorPoint(s2d::Vec2(0, 0.5f));
    // Measured from the label's left edge, so the gap grows with the number: a label 60 wide puts
    // the arrow 66 further on, leaving 6 free.
    arrow->setPosition(before_->getPositionX() + before_->getContentSize().width * kArrowGap, kKowtowRowY);
    panel_->addChild(arrow);
    after_ = ScreenToolkit::systemLabel(ConvertStringByUnit(kowtowCoins(level, bonus), 1), kFontSize, kNumberColour,
                                        s2d::Vec2(0, 0.5f));
    after_->setPosition(arrow->getPositionX() + arrow->getContentSize().width * kArrowGap, kKowtowRowY);
    panel_->addChild(after_);

    auto* ok = ScreenToolkit::pictureItem(kOkPicture, [this](s2d::Ref* sender) { toggleOkButton(sender); });
    ok->setPosition(panel.width / 2, kButtonInset);
    auto* close = ScreenToolkit::pictureItem(kClosePicture, [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    close->setPosition(kCloseX, panel.height - kButtonInset);
    auto* menu = s2d::Menu::create({ok, close});
    // The menu's origin is put on the panel's corner, so the button positions above count in panel
    // coordinates.
    menu->setPosition(0, 0);
    panel_->addChild(menu);
}

void CourtUpgPromptLayer::onEnter() {
    s2d::Layer::onEnter();
    // Only the first entry plays the pop-in; a later one keeps the panel as it stands.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

// Nothing is granted here: confirming and closing have the same effect, and the rise does not
// depend on which button is used.
void CourtUpgPromptLayer::toggleOkButton(s2d::Ref*) { SceneManager::getInstance()->popLayer(this); }

void CourtUpgPromptLayer::toggleCloseButton(s2d::Ref*) { SceneManager::getInstance()->popLayer(this); }
