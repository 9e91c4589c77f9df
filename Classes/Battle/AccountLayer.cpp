/*
 * Builds the settlement panel once, during init, and afterwards only reacts to its buttons. The
 * kill counts in GameStatics and the prize record in LevelVictory are turned into label texts
 * while the panel is built, because confirming may reset the statistics. The board has to exist
 * before the win or loss part is added, since a win rewrites two of its rows and an early loss
 * moves it. onEnter then pops the panel in and queues the skill notices kept in GamePlayData. Both
 * ways of confirming pop this layer and end in followTutorial, which may open a conversation
 * chosen by the tutorial counter.
 */
#include "Battle/AccountLayer.h"

#include <algorithm>

#include "Battle/EnemyGeneralSprite.h"
#include "Battle/LevelVictory.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/AudioManager.h"
#include "Common/CircleMove.h"
#include "Common/GameScale.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/GameStatics.h"
#include "Services/BackEndParamHelper.h"
#include "Services/StoreChannel.h"
#include "s2d/ActionEase.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/NotificationCenter.h"
#include "s2d/ParticleSystem.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {
constexpr int kDimAlpha = 150;
// The panel is laid out in these units and scaled as a whole by g_IMAGE_SCALE in onEnter, so the
// positions below are unscaled.
const s2d::Size kPanelSize(640, 960);
constexpr float kPopInSeconds = 0.1f;

constexpr const char* kFramePicture = "ui_briefing_frame.png";
const s2d::Rect kFrameInsets(160, 120, 255, 24);
const s2d::Size kFrameSize(573, 652);
constexpr float kFrameY = 426;

// The pictures that differ between the two outcomes; initAccountLayer picks one set and shares the
// rest of the layout.
struct SettlementLook {
    const char* title;
    const char* light;
    const char* button;
};
const SettlementLook kWinLook{"ui_briefing_win.png", "ui_briefing_light_yellow.png", "ui_briefing_confirm.png"};
const SettlementLook kLossLook{"ui_briefing_lose.png", "ui_briefing_light_gray.png", "ui_czc_guanbi.png"};

constexpr float kLightY = 0.9f;  // of the frame's height
// Below zero so that the light falls behind the title and the board, which are added with the
// default order.
constexpr int kLightZOrder = -1;
// Two degrees in 0.1 s make 20 degrees a second, so a full turn takes 18 s.
constexpr float kLightStepDegrees = 2;
constexpr float kLightStepSeconds = 0.1f;

constexpr const char* kBoardPicture = "ui_briefing_brefing.png";
const s2d::Vec2 kBoardAt(0.53f, 0.63f);  // shares of the frame
const s2d::Color3B kBoardColour(197, 81, 39);
constexpr float kBoardRowX = 250;
constexpr float kBoardRowY[AccountLayer::kBoardRowCount] = {186, 144, 101, 59, 16};
// The order ties together kBoardRowY, kBoardRowCaptions and the kills array in initBoard. The kill
// rows must stay in front, because initBoard tells them from the prizes by row <= kCavalryRow.
enum BoardRow { kInfantryRow, kArcherRow, kCavalryRow, kPrestigeRow, kExperienceRow };
// What each row counts, written left of its number.
constexpr const char* kBoardRowCaptions[AccountLayer::kBoardRowCount] = {"歼灭步兵", "歼灭弓兵", "歼灭骑兵", "获得声望",
                                                                         "获得经验"};
const BigInteger kUnitsPerKill(1000);  // each unit killed stands for a thousand men
constexpr float kWithheldScale = 0.7f;
constexpr const char* kCourtStepDueText = "朝廷升阶后才能获得";
constexpr const char* kCourtFullText = "朝廷已满级";

constexpr const char* kStripPicture = "ui_briefing_general.png";
constexpr float kStripY = 0.3f;           // of the frame's height
constexpr float kStripGeneralY = 0.25f;   // of the strip's height
// With the 573 by 652 frame this gives (286.5, 65.2), the bottom middle, while the loss button
// below sits near the top right corner.
const s2d::Vec2 kWinSureAt(0.5f, 0.1f);   // shares of the frame
const s2d::Vec2 kLossSureAt(550, 636);    // in the frame

constexpr const char* kAdvicePicture = "ui_woyao_bj.png";
const s2d::Rect kAdviceInsets(14, 48, 470, 32);
constexpr float kAdviceHeight = 250;
constexpr float kAdviceY = 0.25f;  // of the frame's height
constexpr const char* kAdviceText = "主公，您可以通过以下途径提高实力";
constexpr float kAdviceTextScale = 0.8f;
const s2d::Color3B kAdviceTextColour(255, 222, 183);
constexpr float kAdviceTextY = 0.68f;  // of the advice panel's height
constexpr float kAdviceButtonY = 0.3f;
constexpr float kAdviceButtonScale = 1.2f;
// circleCentre is in the button's own coordinates, as the circling effect is added beneath the
// button.
struct AdviceButton {
    const char* picture;
    float x;  // share of the advice panel's width
    s2d::Vec2 circleCentre;
};
// The index also selects the handler in initAdvice, and entry 1 is the one hidden once the
// soldiers are trained, so reordering means changing both places.
const AdviceButton kAdviceButtons[AccountLayer::kAdviceCount] = {
    {"ui_woyao_1.png", 0.2f, s2d::Vec2(52, 80)},
    {"ui_woyao_2.png", 0.5f, s2d::Vec2(52, 80)},
    {"ui_shengli_jingxilibao.png", 0.8f, s2d::Vec2(52, 78)},
};
constexpr const char* kAdviceEffect = "btn.plist";
constexpr int kAdviceEffectCapacity = 500;
constexpr float kAdviceCircleSeconds = 0.5f;
constexpr float kAdviceCircleRadius = 43;
constexpr int kAdviceCourtStep = 2;       // below it the advice shows only its text
constexpr int kTrainedSoldierLevel = 3;   // above it in every arm the store advice goes
constexpr MENUBUTTON_TYPES kStoreBeStrongType = MENUBUTTON_TYPES(6);
constexpr const char* kBeStrongNotification = "NC_BE_STRONG";

constexpr float kSkillNoticeDelay = 0.1f;
constexpr int kCardRewardTutorialStep = 23;
constexpr int kFirstWinTutorialStep = 1;
constexpr int kLossConversationStep = 6;
constexpr int kGiftLevel = 7;
constexpr int kGiftFromLevel = 9;
constexpr int kGiftAfterLosses = 3;
constexpr GiftBagType kFirstGiftBag = GiftBagType(201);
constexpr GiftBagType kSecondGiftBag = GiftBagType(204);
constexpr int kFirstGiftKind = 1;
constexpr int kSecondGiftKind = 2;

// Tutorial conversations the settlement opens, and the counters that open the later ones.
constexpr int kFirstWinConversation = 1;
constexpr int kLossConversation = 2;
struct TutorialFollowUp {
    int step;
    int conversation;
};
// Each pair is {tutorial counter, conversation}: counter 19 opens conversation 13, and counter 13
// opens conversation 18. The two 13s belong to different number ranges.
constexpr TutorialFollowUp kFollowUps[] = {{19, 13}, {13, 18}};

void openConversation(int conversation) {
    SceneManager::getInstance()->pushSceneWithTutorialConversation(ConversationTypes(conversation));
}

// Writes eGeneralType_None into the three lanes, so the formation of the first tutorial win does
// not carry over.
void clearLanes() {
    for (const SquadType lane : {eSquadType_0, eSquadType_1, eSquadType_2}) {
        SquadFormationManager::getInstance()->setSquadGeneral(lane, eGeneralType_None);
    }
}

// The recommended gift after a lost normal level, 0 for none.
int lossGiftKind(int levelId) {
    // Asked first, because on this platform the back-end switch turns off the level 7 gift as well
    // as the later ones.
    if (isCurrentPlatFormMI() && !BackEndParamHelper::getInstance()->getEnableXiaoMiRecommendGift()) return 0;
    // Level 7 offers the first gift on a loss whatever the archive's count or the purchases say.
    if (levelId == kGiftLevel) return kFirstGiftKind;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // Level 8 gets nothing. From level 9 on the archive's count must have reached 3: at 2 the
    // result is 0, at 3 the purchases below decide.
    if (levelId < kGiftFromLevel || archive->getPassStageUseTime() < kGiftAfterLosses) return 0;
    // The second bag is offered only to a player who already has the first; with both bought the
    // result is 0.
    if (archive->hasBoughtPackage(kFirstGiftBag) == 0) return kFirstGiftKind;
    if (archive->hasBoughtPackage(kSecondGiftBag) == 0) return kSecondGiftKind;
    return 0;
}
}  // namespace

AccountLayer* AccountLayer::create(SMDisplayLayerType type, int levelId, bool normal) {
    return s2d::create<AccountLayer>(type, levelId, normal);
}

bool AccountLayer::init(SMDisplayLayerType type, int levelId, bool normal) {
    if (!s2d::Layer::init()) return false;
    // The fields are set before the build because showPrizes compares m_levelId and m_isNormal
    // with the recorded prize.
    m_type = type;
    m_levelId = levelId;
    m_isNormal = normal;
    m_isPopIn = true;
    initAccountLayer(type);
    return true;
}

// The flag is raised here, not in a button handler, so it is set whichever way the layer goes
// away.
AccountLayer::~AccountLayer() { GamePlayData::getInstance()->setIsFirstPlay(true); }

std::string AccountLayer::describeContent() const {
    // The button's position is relative to its menu, so the parent does the conversion. The result
    // follows the panel's current scale and therefore moves while the pop-in runs.
    const s2d::Vec2 sure = m_sureButton->getParent()->convertToWorldSpace(m_sureButton->getPosition());
    return TextFormatter::format("type=%d level=%d normal=%d sure=%d,%d", static_cast<int>(m_type), m_levelId,
                                 m_isNormal ? 1 : 0, static_cast<int>(sure.x), static_cast<int>(sure.y));
}

s2d::Label* AccountLayer::getBoardRow(int row) const {
    // An index such as -1 or 5 gives null instead of reading outside the array.
    return row >= 0 && row < kBoardRowCount ? m_boardRows[row] : nullptr;
}

s2d::MenuItemSprite* AccountLayer::getAdviceButton(int index) const {
    // A valid index gives null too when initAdvice did not run, that is after a win or a loss
    // early in the tutorial.
    return index >= 0 && index < kAdviceCount ? m_adviceButtons[index] : nullptr;
}

void AccountLayer::initAccountLayer(SMDisplayLayerType type) {
    // A win's skill notices come from its record; any other list is left from an earlier one.
    if (type == eDisplayLayer_SettlementLoss) GamePlayData::getInstance()->setSkillUpgGeneral({});
    // The dimmer belongs to the layer and not to the panel, so the pop-in does not scale it; added
    // first, it lies behind the panel.
    ScreenToolkit::addDimmer(this, kDimAlpha);
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    m_panel = s2d::Sprite::create();
    m_panel->setContentSize(kPanelSize);
    m_panel->setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
    m_panel->setPosition(window.width / 2, window.height / 2);
    // The panel stays invisible until onEnter runs the scale action.
    m_panel->setScale(0);
    addChild(m_panel);

    m_frame = ScreenToolkit::nineSlice(kFramePicture, kFrameInsets);
    m_frame->setContentSize(kFrameSize);
    m_frame->setPosition(kPanelSize.width / 2, kFrameY);
    m_panel->addChild(m_frame);
    const s2d::Size frame = m_frame->getContentSize();

    // Whatever is not a loss counts as a win. toggleSureButton makes the same test on m_type, and
    // the two must agree, or the buttons would not fit the content.
    const bool won = type != eDisplayLayer_SettlementLoss;
    const SettlementLook& look = won ? kWinLook : kLossLook;
    s2d::Sprite* light = ScreenToolkit::frameSprite(look.light);
    light->setPosition(frame.width / 2, kLightY * frame.height);
    light->runAction(s2d::RepeatForever::create(s2d::RotateBy::create(kLightStepSeconds, kLightStepDegrees)));
    m_frame->addChild(light, kLightZOrder);
    s2d::Sprite* title = ScreenToolkit::frameSprite(look.title);
    title->setPosition(frame.width / 2, frame.height);
    m_frame->addChild(title);

    initBoard(frame);
    if (won) {
        initWin(frame);
    } else if (GameArchiveManager::getInstance()->getTutorialCount() < kAdviceTutorialStep) {
        // Without the advice panel the lower part would be empty, so the board moves from about
        // 411 down to 326, the middle of the frame.
        m_board->setPositionY(frame.height / 2);
    } else {
        initAdvice(frame);
    }

    m_sureButton = ScreenToolkit::pictureItem(look.button, [this](s2d::Ref* sender) { toggleSureButton(sender); });
    m_sureButton->setPosition(won ? s2d::Vec2(kWinSureAt.x * frame.width, kWinSureAt.y * frame.height) : kLossSureAt);
    auto* menu = s2d::Menu::create({m_sureButton});
    menu->setPosition(0, 0);
    m_frame->addChild(menu);
}

void AccountLayer::initBoard(const s2d::Size& frame) {
    m_board = ScreenToolkit::frameSprite(kBoardPicture);
    m_board->setPosition(kBoardAt.x * frame.width, kBoardAt.y * frame.height);
    m_frame->addChild(m_board);
    GameStatics* statics = GameStatics::getInstance();
    const BigInteger kills[] = {statics->getKillInfantryNum(), statics->getKillArcherNum(), statics->getKillRiderNum()};
    for (int row = 0; row < kBoardRowCount; ++row) {
        // kills has three entries, so the test also keeps rows 3 and 4 from reading past it.
        // Twelve slain archers are passed on as 12000. The two prize rows start at 0, which is
        // what a loss goes on showing.
        const std::string text = row <= kCavalryRow ? ConvertStringByUnit(kills[row] * kUnitsPerKill) : std::string("0");
        // The left-middle anchor lets a long number grow to the right from x 250, away from the
        // caption.
        m_boardRows[row] = ScreenToolkit::bitmapLabel(text, 1.0f, kBoardColour, s2d::Vec2(0, 0.5f));
        m_boardRows[row]->setPosition(kBoardRowX, kBoardRowY[row]);
        m_board->addChild(m_boardRows[row]);
        ScreenToolkit::addCaptionBefore(m_boardRows[row], kBoardRowCaptions[row], ScreenToolkit::kTextOnLight);
    }
    m_prestigeLabel = m_boardRows[kPrestigeRow];
}

void AccountLayer::initWin(const s2d::Size& frame) {
    showPrizes();

    m_generalStrip = ScreenToolkit::frameSprite(kStripPicture);
    m_generalStrip->setAnchorPoint(s2d::Vec2(0, 0.5f));
    const s2d::Size strip = m_generalStrip->getContentSize();
    // The strip is anchored at its left edge, so half of the spare width centres it.
    m_generalStrip->setPosition((frame.width - strip.width) / 2, kStripY * frame.height);
    m_frame->addChild(m_generalStrip);
    const std::vector<SOLDIER_PLACEMENT> slain = GameStatics::getInstance()->getKillGeneral();
    // Leaves the strip empty and avoids dividing by zero in the cell width.
    if (slain.empty()) return;
    // Each general stands in the middle of an equal cell: on a strip 500 wide two generals get
    // cells of 250 and stand at 125 and 375.
    const float cell = strip.width / static_cast<float>(slain.size());
    for (size_t i = 0; i < slain.size(); ++i) {
        s2d::log("击败武将ID: %d", slain[i].generalId);
        EnemyGeneralSprite* figure = EnemyGeneralSprite::create(slain[i]);
        // The position follows i, so a general without a figure leaves a gap and the others keep
        // their places.
        if (figure == nullptr) continue;
        figure->setPosition(cell / 2 + static_cast<float>(i) * cell, kStripGeneralY * strip.height);
        m_generalStrip->addChild(figure);
    }
}

void AccountLayer::initAdvice(const s2d::Size& frame) {
    m_advicePanel = ScreenToolkit::nineSlice(kAdvicePicture, kAdviceInsets);
    // Only the height is set; the width stays that of the picture and decides how the panel is
    // centred below.
    m_advicePanel->setContentSize(s2d::Size(m_advicePanel->getContentSize().width, kAdviceHeight));
    m_advicePanel->setAnchorPoint(s2d::Vec2(0, 0.5f));
    const s2d::Size panel = m_advicePanel->getContentSize();
    m_advicePanel->setPosition((frame.width - panel.width) / 2, kAdviceY * frame.height);
    m_frame->addChild(m_advicePanel);

    s2d::Label* text = ScreenToolkit::bitmapLabel(kAdviceText, kAdviceTextScale, kAdviceTextColour);
    text->setPosition(panel.width / 2, kAdviceTextY * panel.height);
    m_advicePanel->addChild(text);

    // Same order as kAdviceButtons: the loop pairs picture and handler by index.
    const s2d::MenuCallback handlers[kAdviceCount] = {
        [this](s2d::Ref* sender) { toggleGeneralButton(sender); },
        [this](s2d::Ref* sender) { toggleBinQuanButton(sender); },
        [this](s2d::Ref* sender) { toggleSoldierButton(sender); },
    };
    std::vector<s2d::MenuItem*> items;
    for (int i = 0; i < kAdviceCount; ++i) {
        const AdviceButton& advice = kAdviceButtons[i];
        s2d::MenuItemSprite* button = ScreenToolkit::pictureItem(advice.picture, handlers[i]);
        button->setPosition(advice.x * panel.width, kAdviceButtonY * panel.height);
        // Multiplied into the scale the toolkit gave the button, so that one is not lost.
        button->setScale(kAdviceButtonScale * button->getScale());
        // When the effect cannot be loaded the button is still added and works, just without the
        // circling particles.
        if (s2d::ParticleSystemQuad* effect = s2d::ParticleSystemQuad::create(kAdviceEffect)) {
            auto* batch = s2d::ParticleBatchNode::createWithTexture(effect->getTexture(), kAdviceEffectCapacity);
            effect->setAutoRemoveOnFinish(true);
            effect->setPositionType(s2d::ParticleSystem::PositionType::RELATIVE);
            effect->runAction(s2d::RepeatForever::create(
                CircleMove::create(kAdviceCircleSeconds, advice.circleCentre, kAdviceCircleRadius)));
            batch->addChild(effect);
            button->addChild(batch);
        }
        m_adviceButtons[i] = button;
        items.push_back(button);
    }
    auto* menu = s2d::Menu::createWithArray(items);
    menu->setPosition(0, 0);
    m_advicePanel->addChild(menu);

    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // The hidden buttons stay in m_adviceButtons, so getAdviceButton still returns them. The
    // return also skips the training test, which has nothing left to hide.
    if (CourtManager::getInstance()->getCurrentCourtStep() < kAdviceCourtStep) {
        for (s2d::MenuItemSprite* button : m_adviceButtons) button->setVisible(false);
        return;
    }
    // Each arm must be at level 4 or more; levels 5, 5 and 3 keep the store advice visible.
    const bool trained = archive->getSoldierTrainLevel(eSoldierType_Infantry) > kTrainedSoldierLevel &&
                         archive->getSoldierTrainLevel(eSoldierType_Archer) > kTrainedSoldierLevel &&
                         archive->getSoldierTrainLevel(eSoldierType_Cavalry) > kTrainedSoldierLevel;
    if (trained) m_adviceButtons[1]->setVisible(false);
}

// ---- Prizes ----

// The win granted them as it was recorded; a win that was not stored shows none.
void AccountLayer::showPrizes() {
    // LevelVictory hands out its latest record, which may belong to another fight. Level and mode
    // must both match, or the numbers of that fight would be shown here.
    const LevelVictory::Prizes& prizes = LevelVictory::lastPrizes();
    if (prizes.levelId != m_levelId || prizes.normal != m_isNormal) {
        s2d::logWarning("AccountLayer: no prize recorded for level %d", m_levelId);
        return;
    }
    m_boardRows[kExperienceRow]->setString(ConvertStringByUnit(prizes.experience));
    // NotGranted leaves the 0 that initBoard wrote. The two withheld cases put a sentence in place
    // of the number and shrink the row to 0.7 to make room for it.
    switch (prizes.prestigeOutcome) {
        case LevelVictory::Prestige::Granted: m_prestigeLabel->setString(ConvertStringByUnit(prizes.prestige)); break;
        case LevelVictory::Prestige::CourtStepDue:
        case LevelVictory::Prestige::CourtFull:
            m_prestigeLabel->setScale(kWithheldScale);
            m_prestigeLabel->setString(prizes.prestigeOutcome == LevelVictory::Prestige::CourtFull ? kCourtFullText
                                                                                                   : kCourtStepDueText);
            break;
        case LevelVictory::Prestige::NotGranted: break;
    }
}

// ---- Entry and buttons ----

void AccountLayer::onEnter() {
    s2d::Layer::onEnter();
    // onEnter can run again when the layer returns to the stage; the flag keeps the music and the
    // pop-in to the first time.
    if (m_isPopIn) {
        m_isPopIn = false;
        AudioManager::getInstance()->playCommonBackgroundMusic();
        m_panel->runAction(s2d::EaseBackOut::create(s2d::ScaleTo::create(kPopInSeconds, g_IMAGE_SCALE)));
    }
    if (GamePlayData::getInstance()->getSkillUpgGeneral().empty()) return;
    // The delay is as long as the pop-in, 0.1 s, so the notices do not come up while the panel is
    // still growing.
    runAction(s2d::Sequence::create(s2d::DelayTime::create(kSkillNoticeDelay), s2d::CallFunc::create([this] { callBack(); })));
}

// Every general with a new skill gets his notice, one after another in the list's order.
void AccountLayer::callBack() {
    GamePlayData* data = GamePlayData::getInstance();
    // The list is copied and then cleared before anything is queued, so a later onEnter finds it
    // empty and announces nothing twice.
    const std::vector<int> generals = data->getSkillUpgGeneral();
    data->setSkillUpgGeneral({});
    for (const int general : generals) {
        // The notice captures the general's number by value and nothing of this layer, so it can
        // run after the layer is gone.
        SceneManager::getInstance()->queueNotice([general] {
            SceneManager::getInstance()->pushSceneWithDispalyGeneralLayer(eDisplayLayer_SkillUnlocked, GENERAL_TYPES(general));
        });
    }
}

void AccountLayer::toggleSureButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    if (m_type == eDisplayLayer_SettlementLoss) {
        closeAfterLoss();
        return;
    }
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    GameStatics* statics = GameStatics::getInstance();
    // Read once, before the first branch moves the counter on; otherwise the comparisons could see
    // the new value.
    const int count = archive->getTutorialCount();
    if (count == kFirstWinTutorialStep) {
        // The first win moves the counter from 1 to 2 itself, and followTutorial below then sees
        // 2, for which kFollowUps has no entry.
        statics->reset();
        archive->setTutorialCount(count + 1);
        clearLanes();
        openConversation(kFirstWinConversation);
        statics->doCourtUpg();
    } else if (count < kCardRewardTutorialStep) {
        statics->reset();
        statics->doCourtUpg();
    } else {
        // The card reward resets the statistics and advances the court when it closes.
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_CardReward);
    }
    // The layer names itself because a conversation or the card reward may already lie above it.
    SceneManager::getInstance()->popLayer(this);
    // Static and free of members, so it can be called although the layer has just been popped.
    followTutorial();
}

void AccountLayer::closeAfterLoss() {
    // Copied because popLayer may destroy the layer, while the gift is chosen after it.
    const int levelId = m_levelId;
    const bool normal = m_isNormal;
    GameStatics::getInstance()->reset();
    SceneManager::getInstance()->popLayer(this);  // nothing of this layer is read after here
    if (GameArchiveManager::getInstance()->getTutorialCount() == kLossConversationStep) openConversation(kLossConversation);
    if (normal) {
        // Elite losses never come here, and a kind of 0 ends the condition without opening
        // anything.
        if (const int kind = lossGiftKind(levelId)) SceneManager::getInstance()->pushSceneRecommendGiftLayer(kind);
    }
    followTutorial();
}

void AccountLayer::followTutorial() {
    // The counter is read afresh, and as the steps in the table differ, at most one conversation
    // opens.
    const int count = GameArchiveManager::getInstance()->getTutorialCount();
    for (const TutorialFollowUp& followUp : kFollowUps) {
        if (count == followUp.step) openConversation(followUp.conversation);
    }
}

void AccountLayer::toggleGeneralButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    // The order matters: the chosen menu is stored before the notification so that a receiver can
    // read it, and closeAfterLoss comes last because it resets GameStatics and pops this layer.
    GameStatics::getInstance()->setBeStrongMenuType(eMenuButton_Generals);
    s2d::NotificationCenter::getInstance()->postNotification(kBeStrongNotification);
    closeAfterLoss();
}

void AccountLayer::toggleBinQuanButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    // Unlike the generals advice, this one leaves the settlement open under the store, and the
    // statistics are not reset until it is confirmed.
    GameStatics::getInstance()->setBeStrongMenuType(kStoreBeStrongType);
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Store);
}

void AccountLayer::toggleSoldierButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    // The settlement stays open beneath this layer as well.
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_CoinShortage);
}
