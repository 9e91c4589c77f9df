/*
 * Shows a city's elite levels as rows of picture buttons above a board with the rewards, token
 * count and tip of the selected level. The position of a level in city_.eliteLevelIds links
 * everything: it is the button's tag, the index into levelButtons_ and the argument of updateInfo.
 * Building the panel selects an opening position and fills the board. A tap moves the highlight,
 * refills the board and then passes the level's id to the listener.
 */
#include "Battle/EliteCityPanel.h"

#include <algorithm>

#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsToken.h"
#include "GamePlayData/BigInteger.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kButtonPicture = "ui_czc_elite_%d.png";
constexpr const char* kLockPicture = "ui_czc_bukedian.png";
constexpr const char* kHighlightPicture = "ui_czc_jinyinguang.png";
constexpr const char* kBoardPicture = "ui_czc_jyshuoming.png";
constexpr const char* kFirstClearBoardPicture = "ui_czc_jyshuoming2.png";
// A panel 600 wide leaves 12 between two columns.
constexpr float kGapShare = 0.02f;  // of the panel's width and height
const s2d::Vec2 kHighlightOffset(0, 6);
constexpr float kBoardHeightShare = 0.25f;

const s2d::Color3B kRewardColour(51, 152, 31);
const s2d::Color3B kTipColour(125, 107, 95);
const s2d::Color3B kTokenColour(200, 65, 27);
constexpr float kTipScale = 0.7f;
constexpr float kRewardScale = 0.8f;
constexpr float kTipWidthShare = 0.96f;
constexpr float kTipTop = 67;
const s2d::Vec2 kCoinAt(135, 139);
constexpr float kExperienceX = 382;
const s2d::Vec2 kTokenAt(295, 90);
const s2d::Vec2 kDiamondAt(135, 99);
const s2d::Vec2 kTokenWithoutDiamondsAt(295, 94);
const s2d::Vec2 kTokenBesideDiamondsAt(410, 94);
constexpr int kCoinDecimals = 2;
// What each figure is, written left of it in one size.
constexpr const char* kCoinCaption = "铜钱";
constexpr const char* kExperienceCaption = "经验";
constexpr const char* kDiamondCaption = "首通元宝";
constexpr const char* kTokenCaption = "军令";

const char* const kTips[] = {
    "“小贴士：在该种模式下武将不能携带军团上阵。注意培养武将才能成功挑战单挑模式！”",
    "“小贴士：在该种模式下战斗时间将由60秒缩短到20秒。注意培养武将和军团的攻击力才能成功挑战限时模式！”",
    "“小贴士：在该种模式下敌军是无敌的，只有撑过30秒才算胜利！。注意培养武将和军团的生命值才能成功挑战防御模式！”",
};
// Must equal the number of entries in kTips, since tipForPosition checks against it alone before
// indexing.
constexpr int kTipCount = 3;

}  // namespace

EliteCityPanel* EliteCityPanel::create(s2d::Size size, CityInfo city, EliteCityPanelProtocol* listener) {
    return s2d::create<EliteCityPanel>(size, std::move(city), listener);
}

// The size and the city must be stored before initStateCity, which reads both. The listener may be
// null; otherwise it has to stay valid for as long as the buttons can be tapped.
bool EliteCityPanel::init(s2d::Size size, CityInfo city, EliteCityPanelProtocol* listener) {
    if (!s2d::Node::init()) return false;
    listener_ = listener;
    city_ = std::move(city);
    setContentSize(size);
    initStateCity();
    return true;
}

// The tip depends on the button's position, not on the level's battle mode. A position outside 0
// to 2 gives an empty text.
std::string EliteCityPanel::tipForPosition(int position) {
    if (position < 0 || position >= kTipCount) return "";
    return kTips[position];
}

// Limits the opening selection to the first row: a negative index becomes 0, and one beyond the
// row becomes its last column.
int EliteCityPanel::openingPosition(int unlocked) { return std::clamp(unlocked, 0, kButtonsPerRow - 1); }

void EliteCityPanel::initStateCity() {
    const s2d::Size size = getContentSize();
    const int unlocked = GameArchiveManager::getInstance()->getCurrentUnlockedEliteLevelIndex(city_.cityId);
    const int count = static_cast<int>(city_.eliteLevelIds.size());
    const s2d::Vec2 gap(size.width * kGapShare, size.height * kGapShare);
    for (int a = 0; a < count; ++a) {
        const int column = a % kButtonsPerRow;
        const int row = a / kButtonsPerRow;
        s2d::MenuItemSprite* button = ScreenToolkit::pictureItem(TextFormatter::format(kButtonPicture, a),
                                                                 [this](s2d::Ref* sender) { toggleBattleFieldButton(sender); });
        button->setTag(a);
        button->setAnchorPoint(s2d::Vec2(0.5f, 1.0f));
        const s2d::Size shown = button->getContentSize();
        // The anchor is the top centre, so rows hang down from the panel's top. With buttons 100
        // wide and a gap of 12, column 2 sits at 50 + 2 * 112 = 274.
        button->setPosition(shown.width * 0.5f + column * (shown.width + gap.x), size.height - row * (shown.height + gap.y));
        // Each button has its own menu at the origin, so its position is also valid in the panel;
        // the lock and the highlight reuse it directly.
        auto* menu = s2d::Menu::create({button});
        menu->setPosition(0, 0);
        addChild(menu);
        levelButtons_.push_back(button);
        // The unlocked index is inclusive: a value of 1 leaves buttons 0 and 1 open and locks the
        // rest.
        if (a <= unlocked) continue;
        button->setEnabled(false);
        s2d::Sprite* lock = ScreenToolkit::frameSprite(kLockPicture);
        lock->setAnchorPoint(s2d::Vec2(0.5f, 1.0f));
        lock->setPosition(button->getPosition());
        addChild(lock);
    }

    const int opening = openingPosition(unlocked);
    highlight_ = ScreenToolkit::frameSprite(kHighlightPicture);
    highlight_->setAnchorPoint(s2d::Vec2(0.5f, 1.0f));
    // A city without elite levels has no button to read a position from; updateInfo then returns
    // early too.
    if (opening < count) highlight_->setPosition(levelButtons_[static_cast<size_t>(opening)]->getPosition() + kHighlightOffset);
    addChild(highlight_);

    board_ = ScreenToolkit::frameSprite(kBoardPicture);
    board_->setPosition(size.width / 2, size.height * kBoardHeightShare);
    addChild(board_);
    const s2d::Size board = board_->getContentSize();
    tipText_ = ScreenToolkit::bitmapLabel("", kTipScale, kTipColour, s2d::Vec2(0.5f, 1.0f));
    tipText_->setMaxLineWidth(board.width * kTipWidthShare);
    tipText_->setPosition(board.width / 2, kTipTop);
    coinText_ = ScreenToolkit::bitmapLabel("", kRewardScale, kRewardColour, s2d::Vec2(0, 0.5f));
    coinText_->setPosition(kCoinAt);
    experienceText_ = ScreenToolkit::bitmapLabel("", kRewardScale, kRewardColour, s2d::Vec2(0, 0.5f));
    experienceText_->setPosition(kExperienceX, kCoinAt.y);
    const AssetsToken* tokens = AssetsToken::getInstance();
    // The token figures are read once, here. updateInfo only moves this label and does not refresh
    // its text.
    tokenText_ = ScreenToolkit::bitmapLabel(
        TextFormatter::format("%s/%s", tokens->getCurrentAvailableToken().toString(), tokens->getTokenTotals().toString()), 1.0f,
        kTokenColour, s2d::Vec2(0, 0.5f));
    tokenText_->setPosition(kTokenAt);
    diamondText_ = ScreenToolkit::bitmapLabel("0", kRewardScale, kRewardColour, s2d::Vec2(0, 0.5f));
    diamondText_->setPosition(kDiamondAt);
    for (s2d::Label* text : {tipText_, coinText_, experienceText_, tokenText_, diamondText_}) board_->addChild(text);
    ScreenToolkit::addCaptionBefore(coinText_, kCoinCaption, ScreenToolkit::kTextOnLight);
    ScreenToolkit::addCaptionBefore(experienceText_, kExperienceCaption, ScreenToolkit::kTextOnLight);
    ScreenToolkit::addCaptionBefore(diamondText_, kDiamondCaption, ScreenToolkit::kTextOnLight);
    ScreenToolkit::addCaptionBefore(tokenText_, kTokenCaption, ScreenToolkit::kTextOnLight, kRewardScale);

    // Has to come last, as it writes to the board and labels created above. The listener is not
    // told about this opening selection.
    updateInfo(opening);
}

// Fills the board for one position. A position out of range or a level that cannot be found leaves
// the board showing what it did before.
void EliteCityPanel::updateInfo(int position) {
    if (position < 0 || position >= static_cast<int>(city_.eliteLevelIds.size())) return;
    const LevelInfo* found = GamePlayData::getInstance()->findEliteLevelInfo(city_.eliteLevelIds[static_cast<size_t>(position)]);
    if (found == nullptr) return;
    const LevelInfo& level = *found;
    coinText_->setString(ConvertStringByUnit(level.coins, kCoinDecimals));
    experienceText_->setString(level.experience.toString());
    // The archive is asked by city and battle mode, not by level id, and a result above 0 counts
    // as cleared.
    const bool cleared = GameArchiveManager::getInstance()->isEliteEveryCheckPointFirstIn(
                             city_.cityId, static_cast<BattleType>(level.battleMode)) > 0;
    // A cleared level shows the plain board without diamonds and the tokens at x 295. Otherwise
    // the first-clear board appears with the diamonds at x 135, and the tokens move right to 410
    // to make room.
    board_->setSpriteFrame(cleared ? kBoardPicture : kFirstClearBoardPicture);
    diamondText_->setVisible(!cleared);
    if (!cleared) diamondText_->setString(TextFormatter::format("%d", level.firstClearDiamonds));
    tokenText_->setPosition(cleared ? kTokenWithoutDiamondsAt : kTokenBesideDiamondsAt);
    tipText_->setString(tipForPosition(position));
}

// Gets the position back from the button's tag and checks it before using it as an index. The
// listener is called last, when the panel already shows the new level, and receives the level's id
// instead of its position.
void EliteCityPanel::toggleBattleFieldButton(s2d::Ref* button) {
    auto* item = dynamic_cast<s2d::MenuItemSprite*>(button);
    if (item == nullptr) return;
    const int position = item->getTag();
    if (position < 0 || position >= static_cast<int>(city_.eliteLevelIds.size())) return;
    highlight_->setPosition(item->getPosition() + kHighlightOffset);
    updateInfo(position);
    if (listener_ != nullptr) listener_->onEliteLevelSelected(city_.eliteLevelIds[static_cast<size_t>(position)]);
}
