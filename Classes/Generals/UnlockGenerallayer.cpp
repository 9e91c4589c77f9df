/*
 * Shows a single general on a notice panel and waits for the close button. init stores the general
 * and builds the whole panel at once from his overview record, his level and the combat figures
 * worked out for that same level; no later call refreshes the labels. onEnter animates the
 * finished panel, so the layout has to exist before the layer enters a scene. The close button
 * hands the layer to SceneManager to be popped.
 */
#include "Generals/UnlockGenerallayer.h"

#include "Common/NoticePanel.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Generals/GeneralCard.h"
#include "Generals/GeneralUpgradeItem.h"
#include "SoldierData/SoldierDataHelper.h"
#include "s2d/Label.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr float kFrameHeight = 0.5f;  // of the panel's
constexpr float kFrameY = 0.4f;       // of the panel's height
constexpr float kPortraitInset = 25;
constexpr float kTitleBelowTop = 85;
constexpr float kTitleScale = 1.1f;
constexpr float kTextScale = 0.8f;
constexpr float kLeftOffset = 0.55f;   // of the portrait's width, right of its centre
// The aptitude caption ends on this line and its icons start from it.
constexpr float kRightColumn = 0.75f;  // of the frame's width
constexpr float kIconStep = 1.1f;      // icon widths between icons

}  // namespace

UnlockGenerallayer* UnlockGenerallayer::create(GENERAL_TYPES general) { return s2d::create<UnlockGenerallayer>(general); }

bool UnlockGenerallayer::init(GENERAL_TYPES general) {
    if (!s2d::Layer::init()) return false;
    general_ = general;
    initUnlockLayer();
    return true;
}

std::string UnlockGenerallayer::getZiZhiImageName(GENERAL_TYPES general) {
    return GeneralUpgradeItem::getZiZhiImageName(general);
}

void UnlockGenerallayer::initUnlockLayer() {
    const MyGeneralOverviewData& overview = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general_);
    // A level 0 (still locked) would read the top row of his level table; he is shown at the
    // level an unlock or a purchase gives him, the stage number.
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const int stored = archive->getGeneralLevel(general_);
    // With 0 stored on stage 12 the level row and the figures both use 12; with 7 stored both use
    // 7. The substitute stays in this local, and the archive keeps its 0.
    const int level = stored > 0 ? stored : archive->getCurrentStageID();
    const GeneralCombatFigures figures = SoldierDataHelper::getInstance()->getMyGeneralCombatFigures(general_, level);

    panel_ = NoticePanel::add(this);
    const s2d::Size panel = panel_->getContentSize();
    s2d::Scale9Sprite* frame = NoticePanel::addBox(panel_, kFrameHeight, kFrameY);
    const s2d::Size box = frame->getContentSize();

    s2d::Sprite* portrait = ScreenToolkit::frameSprite(overview.portrait);
    portrait->setAnchorPoint(s2d::Vec2(0, 0.5f));
    portrait->setPosition(kPortraitInset, box.height / 2);
    frame->addChild(portrait);
    const s2d::Size face = portrait->getContentSize();

    auto* title = ScreenToolkit::bitmapLabel(TextFormatter::format("恭喜解锁了武将：%s", overview.name), kTitleScale,
                                             GeneralCard::kBlack, s2d::Vec2(0.5f, 1));
    title->setPosition(panel.width / 2, panel.height - kTitleBelowTop);
    panel_->addChild(title);

    auto* name = ScreenToolkit::bitmapLabel(overview.name, kTextScale, GeneralCard::kBlack, s2d::Vec2(0, 0.5f));
    // The content size leaves out the label's scale, so it is multiplied in to get the row height
    // seen on screen.
    const float rowHeight = name->getContentSize().height * kTextScale;
    // Portrait centre plus 0.55 of its width puts the column just past its right edge: a face 100
    // wide spans 25 to 125 and the text starts at 130.
    const float left = kPortraitInset + face.width / 2 + kLeftOffset * face.width;
    const float right = kRightColumn * box.width;
    // Lines the top of the first row up with the portrait's top edge. In a box 300 high with a
    // face of 200 and rows of 30, the rows are centred at 235, 205 and 175.
    const float first = box.height / 2 + face.height / 2 - rowHeight / 2;
    name->setPosition(left, first);
    frame->addChild(name);
    levelLabel_ = GeneralCard::addFigureRow(frame, "等级:", TextFormatter::format("%d级", level),
                                            s2d::Vec2(left, first - rowHeight), false);
    powerLabel_ = GeneralCard::addFigureRow(frame, "战力:", ConvertStringByUnit(figures.power, 2),
                                            s2d::Vec2(left, first - 2 * rowHeight), false);
    attackLabel_ = GeneralCard::addFigureRow(frame, "攻击力:", figures.attack.toString(), s2d::Vec2(right, first), true);
    hpLabel_ = GeneralCard::addFigureRow(frame, "生命值:", figures.hp.toString(), s2d::Vec2(right, first - rowHeight), true);

    const float third = first - 2 * rowHeight;
    auto* aptitude = ScreenToolkit::bitmapLabel("资   质:", kTextScale, GeneralCard::kBlack, s2d::Vec2(1, 0.5f));
    aptitude->setPosition(right, third);
    frame->addChild(aptitude);
    const std::string icon = getZiZhiImageName(general_);
    // An empty icon name or an aptitude of 0 draws no icons and leaves aptitudeIcons_ empty; the
    // caption stays.
    for (int k = 0; !icon.empty() && k < overview.aptitude; ++k) {
        s2d::Sprite* star = ScreenToolkit::frameSprite(icon);
        const float width = star->getContentSize().width;
        // Icons are placed by their centres: at 40 wide they sit 20, 64 and 108 right of the
        // column line, 4 apart.
        star->setPosition(right + width / 2 + k * kIconStep * width, third);
        frame->addChild(star);
        aptitudeIcons_.push_back(star);
    }

    auto* close = NoticePanel::closeItem([this](s2d::Ref* sender) { toggleCloseButton(sender); });
    ScreenToolkit::addMenu(panel_, {close});
}

void UnlockGenerallayer::onEnter() {
    s2d::Layer::onEnter();
    // Later entries find the flag cleared and leave the panel as it is instead of popping it in
    // again.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void UnlockGenerallayer::toggleCloseButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->popLayer(this);
}
