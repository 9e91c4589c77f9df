/*
 * Shows one war report as a popup and can start the battle to win the lost city back. init keeps
 * its own report, looks up the attacking team and the city, and lays the panel out from top to
 * bottom, each part placed by the position and height of one above it. createDetailInfo and
 * battleResult fill in the figures and the outcome, both judging a row with isFailing so that
 * colours and sentence agree. The two buttons close the popup, and revenge then goes on to prepare
 * the city's current level.
 */
#include "Map/ReportDetailLayer.h"

#include <algorithm>
#include <charconv>

#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Common/DateHelper.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/HaremManager.h"
#include "Map/ReportLayer.h"
#include "s2d/Label.h"
#include "s2d/Log.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kWonPicture = "ui_zhanbao_sheng.png";
constexpr const char* kLostPicture = "ui_zhanbao_bai.png";
constexpr const char* kVersusPicture = "ui_zhanbao_vs.png";
constexpr const char* kFigurePanelPicture = "ui_zhanbao_zi.png";
constexpr const char* kResultHeaderPicture = "ui_zhanbao_zhandoujieguo.png";
constexpr const char* kRevengePicture = "ui_zhanbao_fuchou.png";

const s2d::Color3B kTitleColour(60, 44, 28);
constexpr float kTitleSize = 35;
constexpr float kTitleTopInset = 41;
const s2d::Color3B kNameColour(54, 27, 19);
constexpr float kNameSize = 30;
constexpr float kLeaderTopInset = 82;
constexpr float kLeaderDropShare = 0.2f;    // of the picture's height
constexpr float kAttackerXShare = 0.2f;
constexpr float kPlayerXShare = 0.8f;
constexpr float kResultMarkYShare = 0.85f;  // of the picture's height
constexpr float kNameDropShare = 1.1f;
constexpr float kFigurePanelDrop = 1.8f;    // name heights under the player's name
constexpr float kHeaderDrop = 1.1f;         // figure panel heights
constexpr float kOutcomeDrop = 1.2f;        // header heights
constexpr float kRevengeY = 10;
constexpr const char* kPlayerName = "Sodrun";
// Also the lowest team number, and so the offset into kLeaderIcons.
constexpr int kPlayerTeam = 1;

const s2d::Color3B kFigureColour(38, 29, 15);
const s2d::Color3B kFailingColour(167, 21, 16);
constexpr float kFigureSize = 20;
constexpr float kAttackX = 119;
constexpr float kDefenceX = 356;
// Heights inside the figure panel, from the top row down, in the same order as kFigures.
constexpr float kFigureY[ReportDetailLayer::kFigureCount] = {124, 89, 55, 23};
const s2d::Color3B kOutcomeColour(54, 27, 19);
constexpr float kOutcomeSize = 20;

// attack and defence are formats that take the row's figure; building and troop are the names that
// battleResult puts into its sentence when the row fails.
struct FigureNames {
    const char* attack;
    const char* defence;
    const char* building;
    const char* troop;
};
// The rows follow the order of the figures in the report's text. The first is a level and the
// other three are plain numbers, hence the different formats.
constexpr FigureNames kFigures[ReportDetailLayer::kFigureCount] = {
    {"Lv%s", "抵挡Lv%s武将", "<流星弩>", "<武将>"},
    {"%s", "抵挡%s步兵", "<淤泥池>", "<步兵>"},
    {"%s", "抵挡%s弓兵", "<弓箭塔>", "<弓兵>"},
    {"%s", "抵挡%s骑兵", "<地刺台>", "<骑兵>"},
};

// Indexed by team number less one, so the order matters; teams 9 and 11 share a picture.
constexpr const char* kLeaderIcons[] = {
    "ui_icon_general_sodrun.png",       "zhangjiao.png",
    "ui_icon_general_caocao.png",       "ui_icon_general_dazhonglian5.png",
    "yuanshao.png",                     "ui_icon_general_lvbu.png",
    "ui_icon_general_dongzhuo.png",     "ui_icon_general_dazhonglian3.png",
    "ui_icon_general_liubiao.png",      "ui_icon_minister_menghuo.png",
    "ui_icon_general_liubiao.png",      "ui_icon_general_sunquan.png",
};

}  // namespace

ReportDetailLayer* ReportDetailLayer::create(DebrisJsonData report) { return s2d::create<ReportDetailLayer>(report); }

bool ReportDetailLayer::init(DebrisJsonData report) {
    if (!s2d::Layer::init()) return false;
    report_ = std::move(report);
    initReportDetailLayer();
    return true;
}

std::string ReportDetailLayer::getTeamLeaderIcon(int TeamType) {
    // Teams 1 to 12 have a picture: team 3 reads index 2, while 0 and 13 get an empty name instead
    // of reading outside the table.
    if (TeamType < kPlayerTeam || TeamType > static_cast<int>(std::size(kLeaderIcons))) return "";
    return kLeaderIcons[TeamType - kPlayerTeam];
}

std::pair<s2d::Label*, s2d::Label*> ReportDetailLayer::getFigureLabels(int figure) const {
    // An index outside 0 to 3 gives two null pointers, and so does a valid one before
    // createDetailInfo has run.
    if (figure < 0 || figure >= kFigureCount) return {nullptr, nullptr};
    return {attackLabels_[static_cast<size_t>(figure)], defenceLabels_[static_cast<size_t>(figure)]};
}

void ReportDetailLayer::initReportDetailLayer() {
    panel_ = ReportLayer::addReportPanel(this);
    const s2d::Size panel = panel_->getContentSize();

    GamePlayData* catalogue = GamePlayData::getInstance();
    team_ = catalogue->getInitTeamInfo(static_cast<TeamType>(report_.atkTeamID));
    // A city the catalogue does not know leaves city_ as it was constructed, so the rest of the
    // layout still has a record to read.
    if (const CityInfo* city = catalogue->findCityInfo(report_.atkCityID)) city_ = *city;

    auto* title = ScreenToolkit::systemLabel(TextFormatter::format("%s保卫战", city_.name), kTitleSize, kTitleColour);
    title->setPosition(panel.width / 2, panel.height - kTitleTopInset);
    panel_->addChild(title);

    // isWin is told from the attacker's side: 1 means the attacker won and the player lost the
    // city. Both result marks and the revenge button depend on this.
    const bool cityLost = report_.isWin == 1;
    s2d::Sprite* attacker = ScreenToolkit::frameSprite(getTeamLeaderIcon(report_.atkTeamID));
    const s2d::Size leader = attacker->getContentSize();
    attacker->setAnchorPoint(s2d::Vec2(0.5f, 1));
    // The anchor is the top edge: on a panel 800 high with a portrait 100 high it lies at 800 - 82
    // - 20 = 698. The later parts measure from this value.
    attacker->setPosition(kAttackerXShare * panel.width, panel.height - kLeaderTopInset - kLeaderDropShare * leader.height);
    panel_->addChild(attacker);
    s2d::Sprite* attackerMark = ScreenToolkit::frameSprite(cityLost ? kWonPicture : kLostPicture);
    attackerMark->setPosition(0, kResultMarkYShare * leader.height);
    attacker->addChild(attackerMark);
    auto* attackerName = ScreenToolkit::systemLabel(team_.name, kNameSize, kNameColour, s2d::Vec2(0.5f, 1));
    // 1.1 portrait heights below the portrait's top edge, which leaves a gap of a tenth of its
    // height under the picture.
    attackerName->setPosition(attacker->getPositionX(), attacker->getPositionY() - kNameDropShare * leader.height);
    panel_->addChild(attackerName);

    s2d::Sprite* versus = ScreenToolkit::frameSprite(kVersusPicture);
    // The attacker's y is its top edge, so half a portrait lower is the middle of the picture.
    versus->setPosition(panel.width / 2, attacker->getPositionY() - leader.height / 2);
    panel_->addChild(versus);

    s2d::Sprite* player = ScreenToolkit::frameSprite(getTeamLeaderIcon(kPlayerTeam));
    player->setAnchorPoint(s2d::Vec2(0.5f, 1));
    player->setPosition(kPlayerXShare * panel.width, attacker->getPositionY());
    panel_->addChild(player);
    s2d::Sprite* playerMark = ScreenToolkit::frameSprite(cityLost ? kLostPicture : kWonPicture);
    playerMark->setPosition(0, kResultMarkYShare * player->getContentSize().height);
    player->addChild(playerMark);
    auto* playerName = ScreenToolkit::systemLabel(kPlayerName, kNameSize, kNameColour, s2d::Vec2(0.5f, 1));
    playerName->setPosition(player->getPositionX(), player->getPositionY() - kNameDropShare * player->getContentSize().height);
    panel_->addChild(playerName);

    figurePanel_ = ScreenToolkit::frameSprite(kFigurePanelPicture);
    figurePanel_->setAnchorPoint(s2d::Vec2(0.5f, 1));
    // Hangs from the player's name, so a change to the portrait or the name moves the figures, the
    // header and the outcome along with it.
    figurePanel_->setPosition(panel.width / 2,
                              playerName->getPositionY() - kFigurePanelDrop * playerName->getContentSize().height);
    panel_->addChild(figurePanel_);
    // Needs figurePanel_, which becomes the parent of the labels.
    createDetailInfo();

    resultHeader_ = ScreenToolkit::frameSprite(kResultHeaderPicture);
    resultHeader_->setAnchorPoint(s2d::Vec2(0.5f, 1));
    resultHeader_->setPosition(panel.width / 2,
                               figurePanel_->getPositionY() - kHeaderDrop * figurePanel_->getContentSize().height);
    panel_->addChild(resultHeader_);
    // Needs the header in its final place, because the outcome text takes its width and its y from
    // it.
    battleResult();

    revengeButton_ = ScreenToolkit::pictureItem(kRevengePicture, [this](s2d::Ref* sender) { toggleRevengeButton(sender); });
    revengeButton_->setAnchorPoint(s2d::Vec2(0.5f, 0));
    revengeButton_->setPosition(panel.width / 2, kRevengeY);
    // A lost city may have been won back since the report, so the present holder is asked as well.
    // This is settled once, while the popup is built; the button exists either way and is only
    // hidden.
    revengeButton_->setVisible(cityLost &&
                               GameArchiveManager::getInstance()->getTeamTypeForCity(report_.atkCityID) != eTeamType_Player);
    auto* close = ReportLayer::closeItem(panel, [this](s2d::Ref* sender) { toggleBackButton(sender); });
    ScreenToolkit::addMenu(panel_, {revengeButton_, close});
}

std::array<std::string, ReportDetailLayer::kFigureCount> ReportDetailLayer::figuresOf(const std::string& text) {
    std::array<std::string, kFigureCount> figures;
    figures.fill("0");
    const std::vector<std::string> pieces = split_by_subchar(text, '-');
    // Stops at the shorter of the two lists: "5-300" gives 5, 300, 0, 0, and a fifth piece is
    // ignored. Callers can therefore index all four rows without a check.
    for (size_t i = 0; i < figures.size() && i < pieces.size(); ++i) figures[i] = pieces[i];
    return figures;
}

bool ReportDetailLayer::isFailing(const std::string& block, const std::string& attack) {
    // Equal values hold: 300 against 300 is not failing, and neither is 0 against 0. Comparing
    // numbers matters, because as text "90" would rank above "100".
    return valueOf(block) < valueOf(attack);
}

int ReportDetailLayer::valueOf(const std::string& figure) {
    int value = 0;
    // Reads the leading digits, so "120x" gives 120. A number too large for int leaves value
    // untouched, which also means 0.
    std::from_chars(figure.data(), figure.data() + figure.size(), value);  // 0 when unreadable
    return value;
}

void ReportDetailLayer::createDetailInfo() {
    const std::array<std::string, kFigureCount> attacks = figuresOf(report_.enemyAtks);
    const std::array<std::string, kFigureCount> blocks = figuresOf(report_.myDefences);
    for (size_t i = 0; i < attacks.size(); ++i) {
        // One colour for both labels of a row: an attack of 300 against a block of 250 turns the
        // whole row red, and 300 against 300 keeps it dark.
        const s2d::Color3B colour = isFailing(blocks[i], attacks[i]) ? kFailingColour : kFigureColour;
        attackLabels_[i] = ScreenToolkit::systemLabel(TextFormatter::format(kFigures[i].attack, attacks[i]), kFigureSize,
                                                      colour, s2d::Vec2(0, 0.5f));
        attackLabels_[i]->setPosition(kAttackX, kFigureY[i]);
        figurePanel_->addChild(attackLabels_[i]);
        defenceLabels_[i] = ScreenToolkit::systemLabel(TextFormatter::format(kFigures[i].defence, blocks[i]), kFigureSize,
                                                       colour, s2d::Vec2(0, 0.5f));
        defenceLabels_[i]->setPosition(kDefenceX, kFigureY[i]);
        figurePanel_->addChild(defenceLabels_[i]);
    }
}

void ReportDetailLayer::battleResult() {
    std::string text;
    // Any value other than 1 counts as a successful defence, the same split as cityLost in the
    // layout.
    if (report_.isWin != 1) {
        text = TextFormatter::format("恭喜主公成功防守了%s势力的攻打！", team_.name);
    } else {
        const std::array<std::string, kFigureCount> attacks = figuresOf(report_.enemyAtks);
        const std::array<std::string, kFigureCount> blocks = figuresOf(report_.myDefences);
        std::string buildings;
        std::string troops;
        for (size_t i = 0; i < attacks.size(); ++i) {
            // The same test as the red rows, so the sentence names the buildings and troops of
            // exactly those rows.
            if (!isFailing(blocks[i], attacks[i])) continue;
            // The names bring their own angle brackets and are joined without a separator: if the
            // first two rows fail, the list reads <流星弩><淤泥池>.
            buildings += kFigures[i].building;
            troops += kFigures[i].troop;
        }
        const int lady = HaremManager::getInstance()->getHaremTypeInCity(report_.atkCityID);
        // Only a city with a lady gets the longer sentence. Its arguments must keep the order of
        // the placeholders, and the force's name is passed twice, once for the city and once for
        // the lady.
        if (lady != eHaremType_None) {
            const std::string ladyName = GamePlayData::getInstance()->getHaremData(static_cast<HaremType>(lady)).name;
            text = TextFormatter::format("由于%s等级太低，防守不住对方%s的进攻！%s城被%s势力占领！%s美女被%s占有！", buildings,
                                         troops, city_.name, team_.name, ladyName, team_.name);
        } else {
            text = TextFormatter::format("由于%s等级太低，防守不住对方%s的进攻！%s城被%s势力占领！", buildings, troops,
                                         city_.name, team_.name);
        }
    }
    const s2d::Size header = resultHeader_->getContentSize();
    outcome_ = s2d::Label::createWithSystemFont(text, ScreenToolkit::kSystemFont, kOutcomeSize,
                                                s2d::Size(header.width, panel_->getContentSize().height),
                                                s2d::TextHAlignment::CENTER, s2d::TextVAlignment::TOP);
    outcome_->setColor(kOutcomeColour);
    outcome_->setAnchorPoint(s2d::Vec2(0.5f, 1));
    outcome_->setPosition(panel_->getContentSize().width / 2, resultHeader_->getPositionY() - kOutcomeDrop * header.height);
    panel_->addChild(outcome_);
}

void ReportDetailLayer::onEnter() {
    s2d::Layer::onEnter();
    // The panel pops in on the first entry only; if the layer is entered again, it is simply
    // there.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

// The level is read before this popup closes: closing may end it.
void ReportDetailLayer::toggleRevengeButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    const int city = report_.atkCityID;
    // A copy and not a reference, because city_ may go away with the popup. After popLayer only
    // locals and singletons are used.
    const std::vector<int> levels = city_.normalLevelIds;
    const int index = GameArchiveManager::getInstance()->getCurrentUnlockedLevelIndex(city);
    SceneManager::getInstance()->popLayer(this);
    s2d::NotificationCenter::getInstance()->postNotification(ReportLayer::kRevengeStartedNotification);
    // Has to come before the clamp, whose upper bound would be -1 for an empty list. By now the
    // popup is closed and the notification sent, so this case ends with the warning alone.
    if (levels.empty()) {
        s2d::logWarning("ReportDetailLayer: city %d has no level to fight", city);
        return;
    }
    // Keeps the index inside the list: with three levels, 5 becomes 2 and -1 becomes 0.
    const int level = levels[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(levels.size()) - 1))];
    LevelInfo record = GamePlayData::getInstance()->getLevelInfo(level);
    SquadBattleManager::getInstance()->chooseEnemyGeneral(record);
    AssetsBattle::getInstance()->prepareAttackLevel(level, true);
}

void ReportDetailLayer::toggleBackButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->popLayer(this);
}
