/*
 * Builds the picture and texts of one enemy lane's card from the current level's record and the
 * enemy general's overview. The lane number picks both the general table kind, which decides frame
 * and shown level, and the soldier level. Everything is laid out once, when the card is created:
 * create passes its arguments to init, which stores them and then calls the builder that reads
 * them back. A lane without a known general still gets all its child nodes, filled with
 * placeholder texts, and is then made invisible.
 */
#include "Battle/EnemyGeneralItem.h"

#include "Battle/MyGeneralItem.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GeneralData/GeneralDataHelper.h"
#include "s2d/Label.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kUnknownPortrait = "ui_buz_iconk.png";
constexpr const char* kUnknownText = "未知";
constexpr const char* kPlainFrame = "ui_kaizhan_kuang.png";
constexpr const char* kStrongFrame = "ui_kaizhan_kuang3.png";
constexpr const char* kBuffFrame = "ui_kaizhan_kuang2.png";
constexpr const char* kStrongTable = "1003";
constexpr const char* kBuffTable = "1004";
// Used with a cut to a whole number, so odd levels lose their half; see shownLevel.
constexpr double kStrongLevelFactor = 1.5;
constexpr int kBuffLevelFactor = 2;
const s2d::Rect kFrameInsets(20, 40, 210, 50);
constexpr float kFrameShare = 0.95f;
constexpr float kFrameCentreX = 0.49f;
constexpr float kPortraitLeft = 0.02f;    // frame widths
constexpr float kPortraitHeight = 0.98f;  // frame heights
constexpr float kNameSize = 25;
constexpr float kTextScale = 0.8f;
const s2d::Color3B kTextColour(61, 39, 28);
const s2d::Color3B kValueColour(142, 7, 11);
constexpr float kNameBelowTop = 18;
constexpr float kCaptionBelowTop = 24;

}  // namespace

EnemyGeneralItem* EnemyGeneralItem::create(s2d::Size size, int generalId, int level, SquadType lane) {
    return s2d::create<EnemyGeneralItem>(size, generalId, level, lane);
}

bool EnemyGeneralItem::init(s2d::Size size, int generalId, int level, SquadType lane) {
    if (!s2d::Node::init()) return false;
    // The builder takes no arguments and reads these members and the content size, so all four
    // must be set before it runs.
    generalId_ = generalId;
    level_ = level;
    lane_ = lane;
    setContentSize(size);
    initEnemyGeneralItem();
    return true;
}

// Forwards to the player's card so that both sides name a soldier arm with the same words.
std::string EnemyGeneralItem::getSoldierType(SOLDIER_TYPES arm) { return MyGeneralItem::getSoldierType(arm); }

// An unknown or empty kind falls through to the plain frame, which is also what a lane beyond the
// level's table list gets.
std::string EnemyGeneralItem::framePicture(const std::string& tableKind) {
    if (tableKind == kStrongTable) return kStrongFrame;
    if (tableKind == kBuffTable) return kBuffFrame;
    return kPlainFrame;
}

// Affects the display only; level_ keeps the plain value. The cast cuts towards zero: level 7
// shows as 10 (7 x 1.5 = 10.5) in a "1003" lane, as 14 in a "1004" lane and as 7 elsewhere.
int EnemyGeneralItem::shownLevel(const std::string& tableKind, int level) {
    if (tableKind == kStrongTable) return static_cast<int>(level * kStrongLevelFactor);
    if (tableKind == kBuffTable) return level * kBuffLevelFactor;
    return level;
}

void EnemyGeneralItem::initEnemyGeneralItem() {
    const LevelInfo level = SquadBattleManager::getInstance()->getCurrentLevelInfo();
    const auto lane = static_cast<size_t>(lane_);
    // The level may list fewer tables than there are lanes; the size check turns a missing entry
    // into an empty kind instead of reading past the end.
    const std::string tableKind = lane < level.enemyGeneralTables.size() ? level.enemyGeneralTables[lane] : "";
    // Null covers two cases alike: an id below 1000, which is not even looked up, and an id for
    // which the lookup finds nothing.
    const EnemyGeneralOverviewData* overview =
        generalId_ < kFirstGeneralId ? nullptr : GeneralDataHelper::getInstance()->findEnemyGeneralOverviewData(generalId_);

    // These placeholders stay in place when there is no overview, so every sprite and label below
    // can be built without further null checks. The arm text has no placeholder and stays empty.
    std::string portrait = kUnknownPortrait;
    std::string name = kUnknownText;
    std::string levelText = kUnknownText;
    std::string soldierLevelText = kUnknownText;
    std::string armText;
    if (overview != nullptr) {
        portrait = overview->portrait;
        name = overview->name;
        armText = getSoldierType(static_cast<SOLDIER_TYPES>(overview->soldierArm));
        levelText = TextFormatter::format("Lv.%d", shownLevel(tableKind, level_));
        // A lane missing from the soldier level list is shown as "Lv.0", and the card stays
        // visible. The table kind's factor is applied to the general's level alone, not to this
        // one.
        const int soldierLevel = lane < level.enemySoldierLevels.size() ? level.enemySoldierLevels[lane] : 0;
        soldierLevelText = TextFormatter::format("Lv.%d", soldierLevel);
    } else {
        // Only hides the card. The building goes on, so the getters return real nodes for an empty
        // lane too.
        setVisible(false);
    }

    const s2d::Size card = getContentSize();
    frame_ = ScreenToolkit::nineSlice(framePicture(tableKind), kFrameInsets);
    frame_->setContentSize(s2d::Size(card.width * kFrameShare, card.height * kFrameShare));
    // The frame sits slightly left of the middle: on a card 200 wide it is 190 wide with its
    // centre at 98, which leaves 3 on the left and 7 on the right.
    frame_->setPosition(card.width * kFrameCentreX, card.height / 2);
    addChild(frame_);
    const s2d::Size frame = frame_->getContentSize();

    portrait_ = ScreenToolkit::frameSprite(portrait);
    portrait_->setAnchorPoint(s2d::Vec2(0, 0.5f));
    portrait_->setPosition(frame.width * kPortraitLeft, frame.height / 2);
    const float portraitHeight = portrait_->getContentSize().height;
    // Fits the portrait to 98% of the frame's height whatever the picture's own size: a picture
    // 200 high in a frame 100 high gets 0.49. A picture without height keeps scale 1, which avoids
    // a division by zero.
    portraitScale_ = portraitHeight > 0 ? kPortraitHeight * frame.height / portraitHeight : 1.0f;
    portrait_->setScale(portraitScale_);
    frame_->addChild(portrait_);
    const float portraitRight = frame.width * kPortraitLeft + portrait_->getContentSize().width * portraitScale_;

    nameLabel_ = ScreenToolkit::systemLabel(name, kNameSize, kTextColour);
    nameLabel_->setScale(kTextScale);
    // Centres the name in the space right of the portrait: with the portrait ending at 80 in a
    // frame 240 wide, the name's middle is at 160.
    nameLabel_->setPosition((portraitRight + frame.width) / 2, frame.height - kNameBelowTop);
    frame_->addChild(nameLabel_);

    s2d::Label* levelCaption = ScreenToolkit::bitmapLabel("等级：", kTextScale, kTextColour, s2d::Vec2(0, 0.5f));
    const float captionHeight = levelCaption->getContentSize().height * kTextScale;
    levelCaption->setPosition(frame.width * kPortraitLeft + portrait_->getContentSize().width,
                              frame.height - kCaptionBelowTop - captionHeight);
    frame_->addChild(levelCaption);
    levelLabel_ = ScreenToolkit::bitmapLabel(levelText, kTextScale, kValueColour, s2d::Vec2(0, 0.5f));
    // The value is placed relative to its caption, so the caption must have its final position
    // first. The same holds for the soldier level below.
    ScreenToolkit::placeAfter(levelLabel_, levelCaption);
    frame_->addChild(levelLabel_);
    armCaption_ = ScreenToolkit::bitmapLabel(armText, kTextScale, kTextColour, s2d::Vec2(0, 0.5f));
    // The arm row hangs one caption height under the level row and shares its left edge, so moving
    // the level caption moves both rows.
    armCaption_->setPosition(levelCaption->getPositionX(), levelCaption->getPositionY() - captionHeight);
    frame_->addChild(armCaption_);
    soldierLevelLabel_ = ScreenToolkit::bitmapLabel(soldierLevelText, kTextScale, kValueColour, s2d::Vec2(0, 0.5f));
    ScreenToolkit::placeAfter(soldierLevelLabel_, armCaption_);
    frame_->addChild(soldierLevelLabel_);
}
