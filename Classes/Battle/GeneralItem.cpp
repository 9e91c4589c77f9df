/*
 * Builds one general's row from his overview, his archived level and the current formation, and
 * carries out the choice made with its button. The row is a strip picture scaled to the wanted
 * width, and the portrait, texts and button are placed inside it in the strip's own unscaled
 * units. While building, the button's tag records whether the general stands in a lane, and a tap
 * reads that tag to take him out or put him in. A tap changes the formation first and then removes
 * the enclosing GeneralPanel, if there is one.
 */
#include "Battle/GeneralItem.h"

#include "Battle/GeneralPanel.h"
#include "Battle/MyGeneralItem.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GeneralData/GeneralDataHelper.h"
#include "SoldierData/SoldierDataHelper.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kStripPicture = "ui_buz_xiaotiao.png";
constexpr int kStripTag = 110;
constexpr const char* kLockedPicture = "ui_buz_weijiesuo.png";
constexpr const char* kInLanePicture = "ui_buz_xiazheng.png";
constexpr const char* kFreePicture = "ui_buz_buzheng.png";
constexpr float kPortraitInset = 0.02f;  // strip widths
constexpr float kButtonInset = 0.56f;    // button widths from the strip's right edge
const s2d::Vec2 kNameAt(0.345f, 0.79f);  // strip fractions
constexpr float kCaptionAfterPortrait = 0.6f;  // portrait widths from its centre
constexpr float kCaptionAbovePortrait = 0.22f;  // portrait heights above its centre
constexpr float kTextScale = 0.8f;
const s2d::Color3B kCaptionColour(49, 37, 21);
const s2d::Color3B kValueColour(200, 65, 27);
constexpr int kPowerDecimals = 2;
constexpr int kDuelBattleKind = 3;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.05f;
// Tutorial steps 3 to 5 ask for generals 0 to 2 in turn; GeneralPanel.cpp holds the same two
// bounds for its hint, so they must change together.
constexpr int kFirstPickStep = 3;
constexpr int kLastPickStep = 5;

// An arm outside 1 to 3 gives an empty text, which leaves the row's arm caption without a value.
std::string armName(int arm) {
    switch (arm) {
        case 1: return "步兵";
        case 2: return "弓兵";
        case 3: return "骑兵";
        default: return "";
    }
}

}  // namespace

GeneralItem* GeneralItem::create(SquadType lane, GENERAL_TYPES general, float width) {
    return s2d::create<GeneralItem>(lane, general, width);
}

bool GeneralItem::init(SquadType lane, GENERAL_TYPES general, float width) {
    if (!s2d::Node::init()) return false;
    lane_ = lane;
    general_ = general;
    // The content size only carries the wanted width into the builder, which replaces it with the
    // scaled strip's real size. The height of 1 is a filler.
    setContentSize(s2d::Size(width, 1));
    initGeneralItem();
    return true;
}

// Needs no row and reads no formation, so it works for a general at any level that has a property
// row. Attack and hit points pass through the soldier additions before they are combined.
BigInteger GeneralItem::combatPower(GENERAL_TYPES general, int level) {
    SoldierDataHelper* soldiers = SoldierDataHelper::getInstance();
    GeneralDataHelper* generals = GeneralDataHelper::getInstance();
    const MyGeneralPropertyData row = generals->getMyGeneralPropertyData(general, level);
    const BigInteger attack = soldiers->getSoldierAtkAddtion(general, row.attack, 0);
    const BigInteger hp = soldiers->getSoldierHpAddtion(general, row.hp, 0);
    // The product is formed before the division, so small values are not cut early. With 300 hit
    // points and 50 attack, 15000 / 30 gives 500, and a power factor of 1.2 makes it 600.
    return multiBigIntegerWithDouble(hp * attack / BigInteger(SoldierDataHelper::kCombatPowerDivisor),
                                     generals->getMyGeneralOverviewData(general).powerFactor);
}

void GeneralItem::initGeneralItem() {
    s2d::Sprite* strip = ScreenToolkit::frameSprite(kStripPicture);
    const s2d::Size stripSize = strip->getContentSize();
    // A strip 500 wide in a row of 475 gets scale 0.95, for its height as well, so the picture
    // keeps its proportions. A picture without width keeps scale 1 instead of dividing by zero.
    const float scale = stripSize.width > 0 ? getContentSize().width / stripSize.width : 1.0f;
    strip->setScale(scale);
    strip->setAnchorPoint(s2d::Vec2::ZERO);
    strip->setPosition(0, 0);
    strip->setTag(kStripTag);
    addChild(strip);
    // The panel reads this height from a sample row to space its list, so it must be the scaled
    // one.
    setContentSize(s2d::Size(stripSize.width * scale, stripSize.height * scale));

    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const MyGeneralOverviewData& overview = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general_);
    const int level = archive->getGeneralLevel(general_);

    s2d::Sprite* portrait = ScreenToolkit::frameSprite(overview.portrait);
    const s2d::Size face = portrait->getContentSize();
    // Positions are centres, so half the portrait's width is added to the inset to keep its left
    // edge 2% inside the strip.
    portrait->setPosition(kPortraitInset * stripSize.width + face.width / 2, stripSize.height / 2);
    strip->addChild(portrait);

    const bool bought = archive->isGeneralBuy(general_) != 0;
    bool inLane = false;
    SquadFormationManager* formation = SquadFormationManager::getInstance();
    // Looks through all lanes, not just the picker's own: a general standing elsewhere must show
    // as placed, since a tap then takes him out instead of adding him a second time.
    for (int lane = 0; lane < SquadFormationManager::kLaneCount; ++lane) {
        inLane = inLane || formation->getSquadGeneral(static_cast<SquadType>(lane)) == general_;
    }
    // Locked wins over placed: the lane is considered only for a general that has been bought.
    const char* picture = !bought ? kLockedPicture : inLane ? kInLanePicture : kFreePicture;
    chooseButton_ = ScreenToolkit::pictureItem(picture, [this](s2d::Ref* sender) { toggleChooseButton(sender); });
    // The tag, not the picture, is what toggleChooseButton acts on, so the two must be kept in
    // step wherever either changes.
    chooseButton_->setTag(bought && inLane ? kInLaneTag : kFreeTag);
    // Measured to the button's centre: a button 100 wide on a strip 600 wide is centred at 544 and
    // ends at 594, 6 short of the edge.
    chooseButton_->setPosition(stripSize.width - kButtonInset * chooseButton_->getContentSize().width, stripSize.height / 2);
    // A locked general's button takes no taps, which is why the tap handler does not ask again
    // whether he is bought.
    chooseButton_->setEnabled(bought);
    auto* menu = s2d::Menu::create({chooseButton_});
    menu->setPosition(0, 0);
    strip->addChild(menu);

    s2d::Label* name = ScreenToolkit::bitmapLabel(overview.name, 1.0f, s2d::Color3B::WHITE);
    name->setPosition(kNameAt.x * stripSize.width, kNameAt.y * stripSize.height);
    portrait->addChild(name);

    s2d::Label* levelCaption = ScreenToolkit::bitmapLabel("等级:", kTextScale, kCaptionColour, s2d::Vec2(0, 0.5f));
    const float captionHeight = levelCaption->getContentSize().height * kTextScale;
    // Starts a column of three rows, each one caption height below the last. With the portrait's
    // centre at 60, its height 100 and captions 20 high, the rows lie at 72, 52 and 32.
    levelCaption->setPosition(portrait->getPositionX() + kCaptionAfterPortrait * face.width,
                              portrait->getPositionY() + kCaptionAbovePortrait * face.height - captionHeight / 2);
    strip->addChild(levelCaption);
    s2d::Label* levelValue = ScreenToolkit::bitmapLabel(TextFormatter::format("%d", level), kTextScale, kValueColour, s2d::Vec2(0, 0.5f));
    ScreenToolkit::placeAfter(levelValue, levelCaption);
    strip->addChild(levelValue);

    s2d::Label* powerCaption = ScreenToolkit::bitmapLabel("战斗力:", kTextScale, kCaptionColour, s2d::Vec2(0, 0.5f));
    powerCaption->setPosition(levelCaption->getPositionX(), levelCaption->getPositionY() - captionHeight);
    strip->addChild(powerCaption);
    powerLabel_ = ScreenToolkit::bitmapLabel(ConvertStringByUnit(combatPower(general_, level), kPowerDecimals), kTextScale,
                                             kValueColour, s2d::Vec2(0, 0.5f));
    ScreenToolkit::placeAfter(powerLabel_, powerCaption);
    strip->addChild(powerLabel_);

    s2d::Label* armCaption = ScreenToolkit::bitmapLabel("兵种:", kTextScale, kCaptionColour, s2d::Vec2(0, 0.5f));
    armCaption->setPosition(powerCaption->getPositionX(), powerCaption->getPositionY() - captionHeight);
    strip->addChild(armCaption);
    s2d::Label* arm = ScreenToolkit::bitmapLabel(armName(overview.soldierArm), kTextScale, kValueColour, s2d::Vec2(0, 0.5f));
    ScreenToolkit::placeAfter(arm, armCaption);
    strip->addChild(arm);
}

// Works on the state held in the button's tag; the sender is ignored, as the row has just this one
// button.
void GeneralItem::toggleChooseButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    ScreenToolkit::pulse(chooseButton_, kPulseScale, kPulseSeconds, kPulseSeconds);
    SquadFormationManager* formation = SquadFormationManager::getInstance();
    if (chooseButton_->getTag() == kInLaneTag) {
        int lane = 0;
        // Finds the lane he stands in, which need not be the picker's. The search stops at the
        // last lane without testing it, so it relies on the tag still matching the formation.
        while (lane < SquadFormationManager::kLaneCount - 1 && formation->getSquadGeneral(static_cast<SquadType>(lane)) != general_) {
            ++lane;
        }
        formation->setSquadGeneral(static_cast<SquadType>(lane), eGeneralType_None);
        ScreenToolkit::setItemPicture(chooseButton_, kFreePicture);
        chooseButton_->setTag(kFreeTag);
    } else {
        GameArchiveManager* archive = GameArchiveManager::getInstance();
        const int step = archive->getTutorialCount();
        // The tutorial moves on only when the expected general is picked: at step 4 that is
        // general 1, and picking another leaves the step alone but still fills the lane.
        if (step >= kFirstPickStep && step <= kLastPickStep && general_ == step - kFirstPickStep) archive->setTutorialCount(step + 1);
        const bool duel = SquadBattleManager::getInstance()->getCurrentLevelInfo().battleMode == kDuelBattleKind;
        for (int lane = 0; lane < SquadFormationManager::kLaneCount; ++lane) {
            const auto squad = static_cast<SquadType>(lane);
            // Overwrites whoever held the picker's lane. The other lanes are emptied in a duel
            // level and left as they are in any other.
            if (squad == lane_) {
                formation->setSquadGeneral(squad, general_);
            } else if (duel) {
                formation->setSquadGeneral(squad, eGeneralType_None);
            }
        }
    }
    // In the panel the row lies several levels deep, inside the list's container, the scroll view
    // and the background, so the parents are climbed until the panel is found.
    s2d::Node* panel = getParent();
    while (panel != nullptr && dynamic_cast<GeneralPanel*>(panel) == nullptr) panel = panel->getParent();
    // In any other parent the choice is already stored and nothing is closed.
    if (panel == nullptr) return;
    // The row goes with the panel while its own handler runs: keep the panel to the end of the frame.
    panel->retain();
    panel->autorelease();
    panel->removeFromParent();
}
