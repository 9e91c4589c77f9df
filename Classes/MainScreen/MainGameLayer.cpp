/*
 * Builds the main screen once and then keeps it in step with the game. The first onEnter runs
 * initLayout; that entry and later ones replay the tutorial hint, open the tabs and check for a
 * new day. From then on, observers and notifications for the ledgers, court, battles and timers
 * write into the counters, strips and floating buttons. The battle stage and three lists share the
 * area under the court strip, and a tab change picks which one shows. The stored tutorial counter
 * steers archive repairs, hints, open tabs and what follows a tab tap. Positions are chained from
 * the top frame downwards, so initLayout's build order matters.
 */
#include "GamePlayData/LedgerTransaction.h"
#include "MainScreen/MainGameLayer.h"

#include <algorithm>

#include "Battle/BattleStage/BattleStage.h"
#include "Common/AudioManager.h"
#include "Common/DateHelper.h"
#include "Common/DigitalDisplayNode/DigitalDisplayNode.h"
#include "Common/FingerSprite.h"
#include "Common/GameScale.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/ShieldLayer.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsPeople.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/GameStatics.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Generals/GeneralUpgradeScroll.h"
#include "Generals/SoldierUpgradeScroll.h"
#include "MainScreen/CoinSprite.h"
#include "MainScreen/HaremManager.h"
#include "MainScreen/HaremStageDown.h"
#include "MainScreen/HaremStageUp.h"
#include "MainScreen/KowtowStage.h"
#include "MainScreen/OnHookCoinFlight.h"
#include "MainScreen/OnHookLayer.h"
#include "MainScreen/OfficeUpgradeScroll.h"
#include "Services/AdsManager.h"
#include "Services/BackEndDataHelper.h"
#include "Services/BackEndParamHelper.h"
#include "Services/RatingManager.h"
#include "Services/StoreChannel.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "Task/TaskLayer/TaskLayer.h"
#include "phone/JavaBridge.h"
#include "s2d/ActionEase.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"

// Static, so the count outlives a layer that is built anew. It is tested before it is raised: with
// a base of 2 the first call past the tutorial sees 3 and shows nothing, the second sees 4 and
// shows an interstitial.
int MainGameLayer::m_showInterstitialCount = 3;
// This value stands only until init replaces it with the back end's parameter. Zero or less
// switches the interstitials of applyInterstitialRule off.
int MainGameLayer::m_showInterstitialBase = 1;

namespace {

constexpr int kRatingDiamonds = 10;
constexpr int kVideoDiamonds = 3;

// A reward of the outside services, stored as it is granted.
void grantDiamonds(int diamonds) {
    // The transaction has to be open before the balance changes, so that the added diamonds belong
    // to the step that commit stores.
    LedgerTransaction step;
    AssetsDiamond::getInstance()->addTotalDiamondNumber(BigInteger(diamonds));
    step.commit();
}

constexpr const char* kBackground = "ui_panel_bg.png";
constexpr const char* kTopFramePicture = "ui_panel_top_frame.png";
constexpr const char* kAchieveNormal = "ui_panel_chengjiuN.png";
constexpr const char* kAchievePressed = "ui_panel_chengjiuP.png";
constexpr const char* kBottomBarPicture = "ui_zhugongneng_di.png";
constexpr const char* kCourtStripPicture = "ui_ditu_bj.png";
constexpr const char* kHaremStripPicture = "ui_hougong_tiao.png";
constexpr const char* kHaremIcon = "ui_hougong_renkou.png";
constexpr const char* kHaremSwitchPicture = "ui_hougong_hougong.png";
constexpr const char* kCourtSwitchPicture = "ui_hougong_chaoting.png";
constexpr const char* kGiftGlow = "guang.png";
constexpr const char* kGiftPicture = "libao.png";
constexpr const char* kKingStylePicture = "ui_zhu_jineng3.png";
constexpr const char* kPreferentialPicture = "xianshi.png";
// The countdown under the offer's button, small enough that "1:59:59" stays inside the window.
constexpr float kPreferentialCountdownScale = 0.8f;
constexpr const char* kOnHookPicture = "ui_lixian_iocn.png";
constexpr const char* kBarBackground = "ui_ditu_jdt1.png";
constexpr const char* kBarPicture = "ui_ditu_jdt2.png";
constexpr const char* kLevelBadge = "ui_ditu_dengji.png";
constexpr const char* kStepPlaque = "ui_ditu_bj2.png";
constexpr const char* kStepEmblem = "ui_ditu_0%d.png";
constexpr const char* kUpgradeNormal = "ui_ditu_jinjie.png";
constexpr const char* kUpgradePressed = "ui_ditu_jinjieP.png";
constexpr const char* kLevelFullPicture = "ui_zhu_yimanji.png";
constexpr const char* kBackgroundBackNotification = "NC_BACKGROUND_BACK";

// The pair is used by state, not by touch alone: setTabBright puts the pressed picture on a tab
// that is not selected, and initTabs uses it for the disabled look as well.
struct TabPictures {
    const char* normal;
    const char* pressed;
};
// Indexed by tab number, so the rows must stay in the order of the tab enum. A row moved here
// gives a tab the picture of another one while its callback stays the same.
constexpr TabPictures kTabPictures[] = {
    {"ui_panel_strategy2.png", "ui_panel_strategy.png"}, {"ui_panel_dynasty2.png", "ui_panel_dynasty.png"},
    {"ui_panel_barrack2.png", "ui_panel_barrack.png"},   {"ui_panel_general2.png", "ui_panel_general.png"},
    {"ui_panel_shop2.png", "ui_panel_shop.png"},         {"ui_panel_more2.png", "ui_panel_more.png"},
};
// Tabs gated by the tutorial counter: enabled above the threshold.
constexpr struct {
    MENUBUTTON_TYPES tab;
    // The bound is exclusive. Barracks opens at 6, generals at 16, court at 21 and shop at 26. The
    // first three are the very steps at which replayTutorialHint puts a spotlight on that tab, so
    // a bound raised by one would leave the hint on a disabled tab.
    int above;
} kTabGates[] = {{eMenuButton_Barracks, 5}, {eMenuButton_Generals, 15}, {eMenuButton_Court, 20}, {eMenuButton_Shop, 25}};

const s2d::Color3B kCoinColour(255, 248, 68);
const s2d::Color3B kMoraleColour(228, 88, 43);
const s2d::Color3B kPillColour(255, 145, 108);
// What each counter counts, written left of it.
constexpr float kCounterCaptionScale = 0.8f;
constexpr const char* kCoinCaption = "铜钱";
constexpr const char* kOutputCaption = "产出";
constexpr const char* kMoraleCaption = "士气";
constexpr const char* kPillCaption = "觉醒丹";
constexpr const char* kDiamondCaption = "元宝";
const s2d::Color3B kHaremTextColour(100, 79, 60);
// Light enough that a closed tab's dark caption still reads on its light picture.
const s2d::Color3B kGrey(166, 166, 166);
const s2d::Vec2 kTabDotAt(0.85f, 0.8f);
constexpr float kRedDotShare = 0.8f;
// Tested with "<=", so a counter of 25 still belongs to the tutorial. Interstitials and the
// offline earnings button start at 26, the same value at which the shop tab opens.
constexpr int kTutorialOver = 25;
// "即将第二次攻打徐州" and "开始BOSS战斗": a relaunch there is led to the first city again.
constexpr int kSecondTripStep = 12;
constexpr int kBossBattleStep = 18;
// "此时不强制引导": levels 3 to 5 of the first city, guided after every return by a finger alone.
constexpr int kUnforcedStep = 14;
// "即将提示攻打BOSS提示": after the fifth level of the first city, the city again.
constexpr int kBossHintStep = 15;
// "即将升阶朝廷": the boss battle's settlement opens this conversation; a relaunch opens it at once.
constexpr int kCourtStep = 19;
constexpr int kCourtConversation = 13;
constexpr const char* kMapTabHint = "进入大地图";
constexpr int kMapTabHintAlignment = 0;
constexpr int kGuideFingerZOrder = 1;
constexpr const char* kHeldHintKey = "heldTutorialHint";
constexpr int kAchievementFlag = 0;
constexpr int kDailyFlag = 1;
// The highest step that has an emblem of its own. Court steps are cut to it before the file name
// is formatted, so a step of 6 shows ui_ditu_05.png instead of asking for a picture that is not in
// the series.
constexpr int kLastCourtStep = 5;
// Court state the tutorial's court step starts from.
constexpr int kTutorialCourtStep = 1;
constexpr int kTutorialCourtLevel = 4;
constexpr int kTutorialPrestige = 60;
// Court progress is the prestige minus this baseline, so the tutorial's court starts with 60 - 30
// = 30 points on its bar.
constexpr int kTutorialBaseline = 30;
constexpr float kOnHookWaveGap = 0.2f;

// The content size ignores a node's scale, so layout sums need this product. It takes in the
// node's own scale only: the result is in the parent's units, not in world units.
s2d::Size scaledSize(const s2d::Node* node) {
    return s2d::Size(node->getContentSize().width * node->getScaleX(), node->getContentSize().height * node->getScaleY());
}

// The item is scaled here, so code that places it has to multiply its content size by
// g_IMAGE_SCALE to get the width seen on screen.
s2d::MenuItemSprite* floatingItem(const std::string& frame, const s2d::MenuCallback& callback) {
    s2d::MenuItemSprite* item = ScreenToolkit::pictureItem(frame, callback);
    item->setScale(g_IMAGE_SCALE);
    return item;
}

// With the menu at (0, 0), an item's position can be given in the coordinates of the node that
// holds the menu. Each floating button made this way has a menu to itself, which lets
// onCoinCollect remove the offline button by removing its parent.
s2d::Menu* menuAtOrigin(s2d::MenuItemSprite* item) {
    s2d::Menu* menu = s2d::Menu::create({item});
    menu->setPosition(0, 0);
    return menu;
}

}  // namespace

MainGameLayer* MainGameLayer::create() { return s2d::create<MainGameLayer>(); }

// Runs before any widget exists, since the layout waits for the first onEnter. The callbacks of
// the observers joined here can therefore come too early, which is why they test their labels or
// dots for null. A failed base init returns before anything is registered.
bool MainGameLayer::init() {
    if (!s2d::Layer::init()) return false;
    AchievementManager::getInstance()->addAchieveProgressObserver(this);
    m_showInterstitialBase = BackEndParamHelper::getInstance()->getEnableInterstitial();
    GameStatics::getInstance()->setMainGameLayer(this);
    HaremManager::getInstance()->addHaremDataObserver(this);
    AssetsPeople::getInstance()->addPeopleNumberObserver(this);
    AssetsAwakenDan::getInstance()->addAwakenDanNumberObserver(this);
    return true;
}

// Undoes the registrations made in init, in the first onEnter and in initLayout. The managers are
// singletons that outlive the layer and were given its bare pointer, so an observer added
// elsewhere in this class needs its removal here. The calls also run for a layer that was never
// entered and so never joined part of them.
MainGameLayer::~MainGameLayer() {
    s2d::NotificationCenter::getInstance()->removeAllObservers(this);
    AssetsCoin::getInstance()->removeCoinNumberObserver(this);
    AssetsPrestige::getInstance()->removePrestigeNumberObserver(this);
    AssetsDiamond::getInstance()->removeDiamondNumberObserver(this);
    AchievementManager::getInstance()->removeAchieveProgressObserver(this);
    AssetsAwakenDan::getInstance()->removeAwakenDanNumberObserver(this);
    CourtManager::getInstance()->removeCourtLevelObserver(this);
    CourtManager::getInstance()->removeCourtStepObserver(this);
    ActiveEventManager::getInstance()->removeActiveProgressObserver(this);
    AssetsBattle::getInstance()->removeAssetsBattlePrepareAttackObserver(this);
    RatingManager::getInstance()->removeRatingObserver(this);
    AdsManager::getInstance()->removeQXAdsDelegate(this);
    AssetsTimer::getInstance()->removePreferentialCooldownObserver(this);
    AssetsPeople::getInstance()->removePeopleNumberObserver(this);
    HaremManager::getInstance()->removeHaremDataObserver(this);
    // The pointer is cleared only while it still names this layer. A new main layer may have put
    // itself there in its init before the old one is destroyed, and it must not be wiped out.
    if (GameStatics::getInstance()->getMainGameLayer() == this) GameStatics::getInstance()->setMainGameLayer(nullptr);
}

void MainGameLayer::onEnter() {
    s2d::Layer::onEnter();
    ++entries_;
    // A battle goes on while other scenes lie above this one, so coming back in the middle of a
    // fight leaves the music alone.
    if (!AssetsBattle::getInstance()->getIsAnyFighting()) AudioManager::getInstance()->playCommonBackgroundMusic();
    if (firstEntry_) {
        // The layer is entered again whenever a scene pushed over it is popped. The flag keeps
        // that from building the widgets and joining the observers a second time.
        firstEntry_ = false;
        layoutBuilt_ = true;
        initLayout();
        AssetsCoin::getInstance()->addCoinNumberObserver(this);
        AssetsPrestige::getInstance()->addPrestigeNumberObserver(this);
        AssetsDiamond::getInstance()->addDiamondNumberObserver(this);
    }
    // A spotlight never lies beneath a popup: with one open, the hint waits for the last to close.
    tutorialHintOwed_ = SceneManager::getInstance()->getOpenDialogCount() > 0;
    // Runs after the build, because the hints measure tabs, the stage and the upgrade button. It
    // also has to follow applyTutorialSelections, whose tab switch removes any shield on the
    // screen.
    if (!tutorialHintOwed_) replayTutorialHint();
    // Repeated at each entry, because the tutorial counter may have moved on while another scene
    // was on top.
    enableTabsByTutorial();
    holdHiddenListsActions();  // the entry resumed the hidden lists too
    refreshDayActivity();
    AdsManager::getInstance()->setAdBannerPositionBOTTOM();
    AdsManager::getInstance()->showAdsBanner(true);
}

// ---------------------------------------------------------------------------------------------
// Build

void MainGameLayer::initLayout() {
    auto* keys = s2d::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](s2d::EventKeyboard::KeyCode key, s2d::Event* event) { onKeyReleased(key, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    // Both dot observers join before the lists exist, and initTabs makes the dots before the
    // lists. A red dot notification posted while a list is being built would thus find its
    // receiver and its dot in place.
    centre->addObserver(this, &MainGameLayer::showGeneralRedPoint, kGeneralsDotNotification);
    centre->addObserver(this, &MainGameLayer::showSoldierRedPoint, kBarracksDotNotification);

    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    s2d::Sprite* background = ScreenToolkit::frameSprite(kBackground);
    const s2d::Size picture = background->getContentSize();
    // Width and height are scaled apart, so the picture fills the window even if its proportions
    // change. A picture without a size keeps its scale, as the division would have no finite
    // result.
    if (picture.width > 0 && picture.height > 0) {
        background->setScaleX(window.width / picture.width);
        background->setScaleY(window.height / picture.height);
    }
    background->setPosition(window.width / 2, window.height / 2);
    addChild(background, -1);
    initTopFrame();

    // Archive and ledger fix-ups come before the stage and lists, which read them.
    const int count = GameArchiveManager::getInstance()->getTutorialCount();
    applyTutorialWrites(count);

    // The next three calls depend on each other. This one sets contentTop_, contentSize_ and
    // courtStrip_; the harem strip copies the court strip's place and height; the content and the
    // lists are then created at contentSize_ and hung at contentTop_.
    initStageAndStrips();
    initHaremStrip();
    initContent();
    initTabs();
    // Needs the tabs, as it taps them through their own handler. The count passed is the one read
    // before applyTutorialWrites, so a save found at 9 or 10 still opens the barracks tab although
    // the stored counter is back at 8.
    applyTutorialSelections(count);
    createGift();
    createKingStyle();
    createPreferential();
    initCourtProgress();

    // The fight handlers use the gift, ruler style, offer and harem switch buttons without testing
    // for null, so these notifications may be joined only after those buttons have been created.
    centre->addObserver(this, &MainGameLayer::onFightStart, "NC_START_FIGHTING");
    centre->addObserver(this, &MainGameLayer::onFightOver, "NC_FIGHT_OVER");
    centre->addObserver(this, &MainGameLayer::onHookOver, "NC_TIME_BACKSTAGE");
    centre->addObserver(this, &MainGameLayer::onEnterNewLayer, "NC_ONENTER_NEWLAYER");
    centre->addObserver(this, &MainGameLayer::onExitNewLayer, "NC_ONEXIT_NEWLAYER");
    centre->addObserver(this, &MainGameLayer::onCoinCollect, "NC_GUAJI_GETREWARD");
    centre->addObserver(this, &MainGameLayer::onBeStrong, "NC_BE_STRONG");
    centre->addObserver(this, &MainGameLayer::onBackgroundBack, kBackgroundBackNotification);
    centre->addObserver(this, &MainGameLayer::onExitAchievement, TaskLayer::kExitNotification);

    CourtManager::getInstance()->addCourtLevelObserver(this);
    CourtManager::getInstance()->addCourtStepObserver(this);
    ActiveEventManager::getInstance()->addActiveProgressObserver(this);
    AssetsBattle::getInstance()->addAssetsBattlePrepareAttackObserver(this);
    RatingManager::getInstance()->addRatingObserver(this);
    AdsManager::getInstance()->addQXAdsDelegate(this);
    AssetsTimer::getInstance()->addPreferentialCooldownObserver(this);
    if (isCurrentPlatForm360()) login360();
    // Adding zero leaves the total as it is. The morale labels were built with empty text and take
    // their number only in onAssetsPeopleNumberUpdated.
    AssetsPeople::getInstance()->addTotalPeopleNumber(BigInteger(0));
    AssetsAwakenDan::getInstance()->addTotalAwakenDanNumber(BigInteger(0));
}

void MainGameLayer::initTopFrame() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    topFrame_ = ScreenToolkit::frameSprite(kTopFramePicture);
    const s2d::Size frame = topFrame_->getContentSize();
    // One factor for both axes fits the frame to the window's width and keeps its proportions. The
    // counters, the button and the coin icon point are children or points of the frame, so their
    // coordinates are in its unscaled units.
    if (frame.width > 0) topFrame_->setScale(window.width / frame.width);
    topFrame_->setAnchorPoint(s2d::Vec2(0.5f, 1.0f));
    topFrame_->setPosition(window.width / 2, window.height);
    addChild(topFrame_, kTopFrameZOrder);

    const float upper = 78.0f;
    const float lower = 27.0f;
    // The upper row's line would stand above the frame's top edge: it is moved down just enough.
    auto counter = [this](const std::string& text, const s2d::Color3B& colour, float x, float y, const char* caption) {
        s2d::Label* label = ScreenToolkit::bitmapLabel(text, 1.0f, colour, s2d::Vec2(0, 0.5f));
        label->setPosition(x, y);
        topFrame_->addChild(label);
        ScreenToolkit::keepInsideParent(label);
        ScreenToolkit::addCaptionBefore(label, caption, ScreenToolkit::kTextOnDark, kCounterCaptionScale);
        return label;
    };
    coinCounter_ = counter(ConvertStringByUnit(AssetsCoin::getInstance()->getCurrentCoinNumber()), kCoinColour, 55, upper,
                           kCoinCaption);
    // The ledger tells its yield only at the clock's next tick; until then the counter would read
    // 0 however much the court earns.
    autoDps_ = AssetsCoin::getInstance()->getCoinYieldSpeed();
    outputCounter_ = counter(outputText(), s2d::Color3B::WHITE, 330, upper, kOutputCaption);
    moraleCounter_ = counter("", kMoraleColour, 55, lower, kMoraleCaption);
    pillCounter_ = counter(bigIntegerToString(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber()), kPillColour,
                           260, lower, kPillCaption);
    diamondCounter_ = counter(ConvertStringByUnit(AssetsDiamond::getInstance()->getCurrentDiamondNumber()),
                              s2d::Color3B::WHITE, 434, lower, kDiamondCaption);

    achieveButton_ = ScreenToolkit::pictureItem(kAchieveNormal, kAchievePressed,
                                                [this](s2d::Ref* sender) { toggleAchieveMenuItem(sender); });
    achieveButton_->setPosition(591, 0.55f * frame.height);
    achieveRedDot_ = ScreenToolkit::addRedDot(achieveButton_);
    const s2d::Size button = achieveButton_->getContentSize();
    achieveRedDot_->setPosition(kRedDotShare * button.width, kRedDotShare * button.height);
    topFrame_->addChild(menuAtOrigin(achieveButton_));
    // The point is kept in world coordinates, so it can be taken only after the frame has its
    // scale and position. onCoinCollect later turns it back into layer coordinates as the target
    // of the flying coins.
    GameStatics::getInstance()->setCoinIconPoint(topFrame_->convertToWorldSpace(s2d::Vec2(kCoinIconX, kCoinIconY)));
}

// Stacks the upper half from the top down and gives the rest to the content. For example, a window
// 1000 high with a scaled frame of 100, a stage of 400, a strip of 50 and a bottom bar of 90 puts
// the stage at 900, the strip at 500 and the content top at 450, and leaves a content height of
// 360.
void MainGameLayer::initStageAndStrips() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    const float stageTop = window.height - scaledSize(topFrame_).height;
    kowtowStage_ = KowtowStage::createWithContentWidth(window.width);
    float stageBottom = stageTop;
    // Without a stage, stageBottom stays equal to stageTop, so the strip and the content move up
    // directly under the frame.
    if (kowtowStage_ != nullptr) {
        kowtowStage_->setAnchorPoint(s2d::Vec2(0.0f, 1.0f));
        kowtowStage_->setPosition(0.0f, stageTop);
        addChild(kowtowStage_, kStageZOrder);
        stageBottom -= scaledSize(kowtowStage_).height;
    }

    bottomBar_ = ScreenToolkit::frameSprite(kBottomBarPicture);
    const s2d::Size bar = bottomBar_->getContentSize();
    if (bar.width > 0) bottomBar_->setScale(window.width / bar.width);
    bottomBar_->setAnchorPoint(s2d::Vec2(0.5f, 0));
    bottomBar_->setPosition(window.width / 2, 0);
    addChild(bottomBar_, 2);

    auto* strip = s2d::Scale9Sprite::createWithSpriteFrameName(kCourtStripPicture, s2d::Rect(150, 4, 460, 38));
    courtStrip_ = strip;
    strip->setAnchorPoint(s2d::Vec2(0.5f, 1.0f));
    strip->setScale(g_IMAGE_SCALE);
    // The strip is scaled by g_IMAGE_SCALE afterwards, so the window's width is divided by it
    // first. The product is the full width again, while the corners of the nine-part picture keep
    // the common scale.
    strip->setContentSize(s2d::Size(window.width / g_IMAGE_SCALE, strip->getOriginalSize().height));
    strip->setPosition(window.width / 2, stageBottom);
    addChild(strip, 1);
    GameStatics::getInstance()->setPosY(strip->getPositionY());

    contentTop_ = stageBottom - scaledSize(strip).height;
    // The height is held at zero or more, because a low window could leave less room than the
    // bottom bar takes.
    contentSize_ = s2d::Size(window.width, std::max(0.0f, contentTop_ - scaledSize(bottomBar_).height));
}

void MainGameLayer::initHaremStrip() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    auto* strip = s2d::Scale9Sprite::createWithSpriteFrameName(kHaremStripPicture, s2d::Rect(1, 30, 1, 1));
    haremStrip_ = strip;
    strip->setAnchorPoint(s2d::Vec2(0.5f, 1.0f));
    strip->setScale(g_IMAGE_SCALE);
    strip->setContentSize(s2d::Size(window.width / g_IMAGE_SCALE, courtStrip_->getContentSize().height));
    strip->setPosition(courtStrip_->getPosition());
    // Hidden at first. It has the court strip's place, size and layer order but is added later, so
    // once shown it is drawn over the court strip, which therefore need not be hidden.
    strip->setVisible(false);
    addChild(strip, 1);

    const s2d::Size size = strip->getContentSize();
    const float y = size.height / 2;
    auto text = [strip](const std::string& words, float x, float y) {
        s2d::Label* label = ScreenToolkit::systemLabel(words, 25, kHaremTextColour, s2d::Vec2(0, 0.5f));
        label->setPosition(x, y);
        strip->addChild(label);
        return label;
    };
    s2d::Label* moraleTitle = text("可用士气：", 0.05f * size.width, y);
    haremMoraleIcon_ = ScreenToolkit::frameSprite(kHaremIcon);
    haremMoraleIcon_->setAnchorPoint(s2d::Vec2(0, 0.45f));
    ScreenToolkit::placeAfter(haremMoraleIcon_, moraleTitle);
    strip->addChild(haremMoraleIcon_);
    haremMoraleLabel_ = text("", haremMoraleIcon_->getPositionX() + 1.1f * haremMoraleIcon_->getContentSize().width, y);
    s2d::Label* outputTitle = text("当前总产出：", 0.5f * size.width, y);
    haremOutputLabel_ = text("", 0, y);
    ScreenToolkit::placeAfter(haremOutputLabel_, outputTitle);
    haremOutputIcon_ = ScreenToolkit::frameSprite(kHaremIcon);
    // The negative anchor moves the icon to the right of the point it is placed at, which leaves a
    // gap of a tenth of its width after the number.
    haremOutputIcon_->setAnchorPoint(s2d::Vec2(-0.1f, 0.45f));
    ScreenToolkit::placeAfter(haremOutputIcon_, haremOutputLabel_);
    strip->addChild(haremOutputIcon_);
    // This label is a child of the icon, so onHaremDataUpdate has to move the icon alone when the
    // number grows.
    s2d::Label* perSecond = ScreenToolkit::systemLabel("/秒", 25, kHaremTextColour, s2d::Vec2(0, 0.5f));
    perSecond->setPosition(haremOutputIcon_->getContentSize().width, haremOutputIcon_->getContentSize().height / 2);
    haremOutputIcon_->addChild(perSecond);
}

void MainGameLayer::initContent() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    const s2d::Size bar = scaledSize(bottomBar_);
    battleStage_ = BattleStage::create(contentSize_);
    if (battleStage_ != nullptr) {
        battleStage_->setAnchorPoint(s2d::Vec2(0, 1));
        battleStage_->setPosition(0, contentTop_);
        addChild(battleStage_, kBattleStageZOrder);
        battleStage_->addDelegate(this);
    }
    // Taller than the content area by the bottom bar. Hung from contentTop_, it reaches down to
    // the window's lower edge, and being added after the bar at the same layer order it covers the
    // tabs while the harem shows.
    haremStageDown_ = HaremStageDown::create(s2d::Size(window.width, contentSize_.height + bar.height));
    if (haremStageDown_ != nullptr) {
        haremStageDown_->setAnchorPoint(s2d::Vec2(0, 1));
        haremStageDown_->setPosition(0, contentTop_);
        haremStageDown_->setVisible(false);
        addChild(haremStageDown_, 2);
    }
    haremStageUp_ = HaremStageUp::createWithContentWidth(window.width);
    if (haremStageUp_ != nullptr) {
        haremStageUp_->setAnchorPoint(s2d::Vec2(0, 1));
        if (kowtowStage_ != nullptr) haremStageUp_->setPosition(kowtowStage_->getPosition());
        haremStageUp_->setVisible(false);
        addChild(haremStageUp_, kStageZOrder);
    }
    const float stageTop = kowtowStage_ != nullptr ? kowtowStage_->getPositionY() : contentTop_;
    const float stageHeight = kowtowStage_ != nullptr ? scaledSize(kowtowStage_).height : 0;
    haremSwitch_ = floatingItem(kHaremSwitchPicture, [this](s2d::Ref* sender) { toggleHaremSwitchButton(sender); });
    // Half the scaled width plus 15 puts the button's left edge 15 units from the window's side.
    // onHookOver uses the same sum further down the stage, so the two buttons line up.
    haremSwitch_->setPosition(0.5f * haremSwitch_->getContentSize().width * g_IMAGE_SCALE + 15,
                              stageTop - 0.2f * stageHeight);
    haremSwitch_->setVisible(GameStatics::getInstance()->getHaremSwitchBtnShowEnable());
    floatingMenu_ = menuAtOrigin(haremSwitch_);
    addChild(floatingMenu_, kFloatingZOrder);
}

void MainGameLayer::initTabs() {
    const s2d::Size bar = bottomBar_->getContentSize();
    std::vector<s2d::MenuItem*> items;
    float width = 0;
    for (int i = 0; i < kTabCount; ++i) {
        s2d::MenuCallback callback;
        // Shop and more open scenes of their own and leave the selected tab alone. The remaining
        // tabs share toggleMianMenuItem, which finds out from the sender which one was tapped.
        if (i == eMenuButton_Shop) {
            callback = [this](s2d::Ref* sender) { toggleStoreMenuItem(sender); };
        } else if (i == kMoreTab) {
            callback = [this](s2d::Ref* sender) { toggleMoreMenuItem(sender); };
        } else {
            callback = [this](s2d::Ref* sender) { toggleMianMenuItem(sender); };
        }
        s2d::Sprite* normal = ScreenToolkit::frameSprite(kTabPictures[i].normal);
        s2d::Sprite* pressed = ScreenToolkit::frameSprite(kTabPictures[i].pressed);
        s2d::Sprite* disabled = ScreenToolkit::frameSprite(kTabPictures[i].pressed);
        tabs_[i] = s2d::MenuItemSprite::create(normal, pressed, disabled, callback);
        if (i == 0) width = tabs_[i]->getContentSize().width;
        // Centres the row on the bar by the first tab's width. With a bar 640 wide and six tabs of
        // 100, the margin is 20, so the centres stand at 70, 170, 270 and so on.
        tabs_[i]->setPosition((bar.width - kTabCount * width) / 2 + width / 2 + i * width, bar.height / 2);
        items.push_back(tabs_[i]);
    }
    s2d::Menu* menu = s2d::Menu::createWithArray(items);
    menu->setPosition(0, 0);
    bottomBar_->addChild(menu);
    // The lists are created hidden further down, so the map tab and the battle stage match from
    // the start without a call to showTabContent.
    selectTab(eMenuButton_Map);
    for (s2d::Sprite** dot : {&barracksDot_, &generalsDot_}) {
        s2d::MenuItemSprite* tab = dot == &barracksDot_ ? tabs_[eMenuButton_Barracks] : tabs_[eMenuButton_Generals];
        *dot = ScreenToolkit::addRedDot(tab);
        (*dot)->setPosition(kTabDotAt.x * tab->getContentSize().width, kTabDotAt.y * tab->getContentSize().height);
    }

    // The three lists share the content area under the court strip; without game data (a bare
    // screen) there is nothing to list.
    if (GamePlayData::getInstance()->getMinisterDataCount() > 0) {
        courtList_ = OfficeUpgradeScroll::createWithContentSize(contentSize_);
    }
    if (!GeneralDataHelper::getInstance()->getAllMyGeneralOverviewData().empty()) {
        armyList_ = SoldierUpgradeScroll::createWithContentSize(contentSize_);
        generalList_ = GeneralUpgradeScroll::createWithContentSize(contentSize_);
    }
    for (s2d::Node* list : {static_cast<s2d::Node*>(courtList_), static_cast<s2d::Node*>(armyList_),
                            static_cast<s2d::Node*>(generalList_)}) {
        if (list == nullptr) continue;
        list->setAnchorPoint(s2d::Vec2(0, 1));
        list->setPosition(0, contentTop_);
        list->setVisible(false);
        addChild(list);
    }
}

// Takes a save that stopped inside a tutorial step back to a point from which the step can be
// played again. A counter of 5, for example, becomes 3, with no coins and the three lanes cleared
// to -1. Values without a case are left as they are. The writes share one archive transaction, so
// a counter is not stored apart from the state that goes with it.
void MainGameLayer::applyTutorialWrites(int count) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    ArchiveTransaction scope;
    switch (count) {
    case 0:
        BackEndDataHelper::getInstance()->onCustomEvent("新手引导", "引导开始弹出黄巾之乱对话");
        BackEndDataHelper::getInstance()->uploadDataNow();
        break;
    case 1:
        // replayTutorialHint reads the counter afresh after the build, so this save starts over
        // with the opening conversation.
        archive->setTutorialCount(0);
        archive->setCurrentUnlockedLevelIndex(1, 0);
        break;
    case 3: case 4: case 5: case 6: case 7:
        archive->setTutorialCount(3);
        AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(0));
        for (SquadType lane : {SquadType(0), SquadType(1), SquadType(2)}) archive->setHistorySquadData(lane, GENERAL_TYPES(-1));
        break;
    case 8:
        AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(0));
        break;
    case 9: case 10:
        archive->setTutorialCount(8);
        AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(0));
        // The step that raises soldiers is played again from 8, so the three arms return to level
        // 1 together with the empty purse. Higher levels left here would not fit the step's start.
        for (SOLDIER_TYPES arm : {SOLDIER_TYPES(0), SOLDIER_TYPES(1), SOLDIER_TYPES(2)}) archive->setSoldierLevel(arm, 1);
        break;
    case 16:
        archive->setGeneralLevel(GENERAL_TYPES(0), 1);
        break;
    case 20:
        CourtManager::getInstance()->resetCourt(kTutorialCourtLevel, kTutorialCourtStep);
        AssetsPrestige::getInstance()->setCurrentPrestigeNumber(BigInteger(kTutorialPrestige));
        archive->setLastCourtExperienceData(BigInteger(kTutorialBaseline));
        break;
    case 22:
        archive->setMinisterLevel(1, 0);
        GamePlayData::getInstance()->removeCurrentUnlockMinister(1);
        // Comes after the minister is set to level 0 and taken off the unlocked list, so that the
        // yield is worked out without him.
        AssetsCoin::getInstance()->updateCurrentCoinYieldSpeed();
        break;
    case 24: case 25:
        archive->setTutorialCount(23);
        // Both weapons go back to "not owned", because the counter returns to 23, where the hint
        // leads to the generals tab again.
        archive->setGeneralWeaponHave(GENERAL_TYPES(0), 0, 0);
        archive->setGeneralWeaponHave(GENERAL_TYPES(0), 1, 0);
        break;
    default:
        break;
    }
    if (!scope.commit()) s2d::logError("MainGameLayer: the tutorial's fix-ups were not stored");
}

void MainGameLayer::applyTutorialSelections(int count) {
    switch (count) {
    case 2:
        SceneManager::getInstance()->pushSceneWithTutorialConversation(ConversationTypes(1));
        break;
    case 8: case 9: case 10:
        // Goes through the tap handler, so its side effects come along: the tap sound, the word to
        // the battle stage and the removal of a shield. The interstitial stays away, since these
        // counters lie within the tutorial.
        toggleMianMenuItem(tabs_[eMenuButton_Barracks]);
        break;
    case 13:
        SceneManager::getInstance()->pushSceneWithTutorialConversation(ConversationTypes(18));
        break;
    case kCourtStep:
        SceneManager::getInstance()->pushSceneWithTutorialConversation(ConversationTypes(kCourtConversation));
        break;
    case 22:
        toggleMianMenuItem(tabs_[eMenuButton_Court]);
        break;
    default:
        break;
    }
}

void MainGameLayer::createGift() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    const float stageBottom = courtStrip_->getPositionY();
    giftGlow_ = ScreenToolkit::frameSprite(kGiftGlow);
    giftGlow_->setScale(1.1f * g_IMAGE_SCALE);
    const s2d::Size glow = giftGlow_->getContentSize();
    // The glow is 1.0 wide in its own terms and its centre stands 0.53 from the edge, which leaves
    // a margin of 0.03 of its width. The button takes the same centre and sits one layer above the
    // glow, so the two have to be shown and hidden together.
    giftGlow_->setPosition(window.width - 0.53f * glow.width * g_IMAGE_SCALE, stageBottom + 0.53f * glow.height);
    giftGlow_->setVisible(false);
    addChild(giftGlow_, kFloatingZOrder);
    giftButton_ = floatingItem(kGiftPicture, [this](s2d::Ref* sender) { toggleGiftButton(sender); });
    giftButton_->setPosition(giftGlow_->getPosition());
    giftButton_->setVisible(false);
    // Both scalings are relative, and 1.1 times 1 / 1.1 is 1. The button returns to its starting
    // size after each round, so the endless loop does not let it grow or shrink.
    giftButton_->runAction(s2d::RepeatForever::create(
        s2d::Sequence::create(s2d::ScaleBy::create(0.3f, 1.1f), s2d::ScaleBy::create(0.3f, 1.0f / 1.1f))));
    addChild(menuAtOrigin(giftButton_), kFloatingZOrder + 1);
    const bool shown = GameStatics::getInstance()->getGiftBtnShowEnable();
    giftGlow_->setVisible(shown);
    giftButton_->setVisible(shown);
}

void MainGameLayer::createKingStyle() {
    kingStyleButton_ = floatingItem(kKingStylePicture, [this](s2d::Ref* sender) { toggleKingSylteButton(sender); });
    addChild(menuAtOrigin(kingStyleButton_), kFloatingZOrder + 1);
    kingStyleButton_->setVisible(GameStatics::getInstance()->getKingStyleBtnShowEnable());
    // Returns at once at this point, since the offer's button does not exist yet. The ruler style
    // button gets its place from the same call at the end of createPreferential.
    LayoutRightTopButtons();
}

void MainGameLayer::createPreferential() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    const float stageTop = kowtowStage_ != nullptr ? kowtowStage_->getPositionY() : contentTop_;
    preferentialButton_ = floatingItem(kPreferentialPicture, [this](s2d::Ref* sender) { togglePreferentialButton(sender); });
    const s2d::Size button = preferentialButton_->getContentSize();
    preferentialButton_->setPosition(window.width - 0.53f * button.width * g_IMAGE_SCALE, stageTop - 0.53f * button.height);
    preferentialButton_->setVisible(false);
    addChild(menuAtOrigin(preferentialButton_), kFloatingZOrder + 1);
    preferentialCountdown_ =
        ScreenToolkit::bitmapLabel("0", kPreferentialCountdownScale, s2d::Color3B::WHITE, s2d::Vec2(0.5f, 1.0f));
    preferentialCountdown_->setPosition(button.width / 2, 0.2f * button.height);
    // As a child of the button, the countdown is shown, hidden and moved with it and needs no
    // handling of its own.
    preferentialButton_->addChild(preferentialCountdown_);
    preferentialButton_->setVisible(GameStatics::getInstance()->getPreferentialBtnShowEnable());
    LayoutRightTopButtons();
}

// Places the ruler style button beside the offer, or in the corner when the offer is hidden. With
// a window 640 wide, both pictures 100 wide and a scale of 1, x is 540 alone and 460 next to the
// offer. Code that changes the offer's visibility has to call this afterwards, or a gap or an
// overlap remains.
void MainGameLayer::LayoutRightTopButtons() {
    if (kingStyleButton_ == nullptr || preferentialButton_ == nullptr) return;
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    const float stageTop = kowtowStage_ != nullptr ? kowtowStage_->getPositionY() : contentTop_;
    float x = window.width - kingStyleButton_->getContentSize().width * g_IMAGE_SCALE;
    if (preferentialButton_->isVisible()) x -= 0.8f * preferentialButton_->getContentSize().width * g_IMAGE_SCALE;
    kingStyleButton_->setPosition(x, stageTop - 0.8f * kingStyleButton_->getContentSize().height);
}

void MainGameLayer::initCourtProgress() {
    const s2d::Size strip = courtStrip_->getContentSize();
    s2d::Sprite* barBackground = ScreenToolkit::frameSprite(kBarBackground);
    barBackground->setPosition(0.53f * strip.width, strip.height / 2);
    courtStrip_->addChild(barBackground);
    courtProgress_ = s2d::ProgressTimer::create(ScreenToolkit::frameSprite(kBarPicture));
    courtProgress_->setType(s2d::ProgressTimer::Type::BAR);
    // A change rate on x alone and a midpoint at the left end make the bar fill from left to right
    // at full height.
    courtProgress_->setBarChangeRate(s2d::Vec2(1, 0));
    courtProgress_->setMidpoint(s2d::Vec2(0, 0));
    courtProgress_->setAnchorPoint(s2d::Vec2(0, 0.5f));
    const s2d::Size barSize = barBackground->getContentSize();
    courtProgress_->setPosition(0, barSize.height / 2);
    barBackground->addChild(courtProgress_);
    // The text only holds the place; initialCourtRule writes the real figures at the end of this
    // method.
    courtProgressLabel_ = ScreenToolkit::bitmapLabel("1/2", 0.8f, s2d::Color3B::WHITE);
    courtProgressLabel_->setPosition(barSize.width / 2, barSize.height / 2);
    barBackground->addChild(courtProgressLabel_);

    s2d::Sprite* badge = ScreenToolkit::frameSprite(kLevelBadge);
    badge->setPosition(0.1f * strip.width, strip.height / 2);
    badge->setScale(0.9f);
    courtStrip_->addChild(badge);
    CourtManager* court = CourtManager::getInstance();
    courtLevelDigits_ = DigitalDisplayNode::createWithNumber(std::to_string(court->getCurrentCourtLevel()), DIGITAL_STYLE(2));
    if (courtLevelDigits_ != nullptr) {
        courtLevelDigits_->setAnchorPoint(s2d::Vec2(0, 0.5f));
        courtLevelDigits_->setColor(s2d::Color3B::BLACK);
        courtLevelDigits_->setPosition(badge->getPositionX() + 0.55f * badge->getContentSize().width, badge->getPositionY());
        courtStrip_->addChild(courtLevelDigits_);
    }

    // The plaque with the step emblem hangs on the stage and not on the strip, so it vanishes with
    // the stage in harem mode. Without a stage, courtStepEmblem_ stays null, and
    // onCourtStepChanged tests for that.
    if (kowtowStage_ != nullptr) {
        s2d::Sprite* plaque = ScreenToolkit::frameSprite(kStepPlaque);
        plaque->setScale(g_IMAGE_SCALE);
        const s2d::Size plaqueSize = scaledSize(plaque);
        plaque->setPosition(plaqueSize.width / 2, 0.495f * plaqueSize.height);
        kowtowStage_->addChild(plaque);
        courtStepEmblem_ = ScreenToolkit::frameSprite(
            TextFormatter::format(kStepEmblem, std::min(court->getCurrentCourtStep(), kLastCourtStep)));
        courtStepEmblem_->setPosition(0.45f * plaque->getContentSize().width, 0.3f * plaque->getContentSize().height);
        plaque->addChild(courtStepEmblem_);
    }

    courtUpgradeButton_ = ScreenToolkit::pictureItem(kUpgradeNormal, kUpgradePressed,
                                                     [this](s2d::Ref* sender) { toggleUpgradeButton(sender); });
    courtUpgradeButton_->setPosition(strip.width - 0.6f * courtUpgradeButton_->getContentSize().width,
                                     barBackground->getPositionY());
    courtStrip_->addChild(menuAtOrigin(courtUpgradeButton_));
    s2d::Sprite* dot = ScreenToolkit::frameSprite(ScreenToolkit::kRedDotPicture);
    const s2d::Size button = courtUpgradeButton_->getContentSize();
    dot->setPosition(kRedDotShare * button.width, kRedDotShare * button.height);
    // The dot is one of the button's children besides its pictures, and isCourtLevelFull hides it
    // by that rule once there is nothing left to upgrade.
    courtUpgradeButton_->addChild(dot);
    dot->runAction(s2d::RepeatForever::create(s2d::Sequence::create(
        s2d::EaseBackIn::create(s2d::ScaleBy::create(0.5f, 1.2f)),
        s2d::EaseBackIn::create(s2d::ScaleBy::create(0.5f, 1.0f / 1.2f)))));
    // Must come last, because it writes to the bar, the label and the button without testing the
    // latter two.
    initialCourtRule();
}

// ---------------------------------------------------------------------------------------------
// Entry steps, tutorial hints and tabs

void MainGameLayer::spotlight(s2d::Node* target, const std::string& text, int alignment, bool move) {
    // The target may be null, for instance when the stage could not be created; the step then goes
    // on without a hint.
    if (target == nullptr) return;
    const s2d::Size size = ScreenToolkit::worldSize(target);
    const s2d::Vec2 centre = ScreenToolkit::worldCentre(target);
    ShieldLayer* shield = ShieldLayer::create(centre, size, FingerSprite::eFingerDirection_Up, text,
                                              FingerSprite::HintAlignment(alignment), true);
    if (shield == nullptr) return;
    // The hole in the shield is given in world coordinates. Moving the shield back by the layer's
    // own world origin keeps the hole on its target when the layer does not stand at (0, 0).
    if (move) shield->setPosition(-convertToWorldSpace(s2d::Vec2(0, 0)));
    addChild(shield, kSpotlightZOrder);
}

// Leads to the city in two stages. With another tab selected, the map tab gets the spotlight
// first; its tap runs toggleMianMenuItem, which posts the same city notification for steps 12 and
// 18.
void MainGameLayer::guideToCity() {
    if (isTabBright(eMenuButton_Map)) {
        s2d::NotificationCenter::getInstance()->postNotification(kCityTutorialNotification);
    } else {
        spotlight(tabs_[eMenuButton_Map], kMapTabHint, kMapTabHintAlignment);
    }
}

void MainGameLayer::showUnforcedGuide() {
    s2d::MenuItemSprite* mapTab = tabs_[eMenuButton_Map];
    if (mapTab == nullptr) return;
    if (!isTabBright(eMenuButton_Map)) {
        ScreenToolkit::addGuideFinger(mapTab, mapTab, kMapTabHint, kMapTabHintAlignment, kGuideFingerZOrder,
                                      FingerSprite::kGuideFingerTag);
        return;
    }
    // The map is showing, so the finger that pointed to its tab has done its work and would only
    // distract from the one in the city.
    mapTab->removeChildByTag(FingerSprite::kGuideFingerTag);
    // The city's finger waits for the battle's end: the map is not shown before.
    if (!AssetsBattle::getInstance()->getIsAnyFighting()) {
        s2d::NotificationCenter::getInstance()->postNotification(kCityTutorialNotification);
    }
}

void MainGameLayer::replayTutorialHint() {
    const int count = GameArchiveManager::getInstance()->getTutorialCount();
    // Remembers which step was last replayed. replayHeldTutorialHint compares it with the boss
    // step, so that a step begun under a popup gets its hint once and not after each popup.
    hintReplayedFor_ = count;
    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    // An unforced finger left from an earlier step is taken away first; showUnforcedGuide puts a
    // new one there if it is still wanted.
    if (tabs_[eMenuButton_Map] != nullptr) tabs_[eMenuButton_Map]->removeChildByTag(FingerSprite::kGuideFingerTag);
    switch (count) {
    case 0:
        SceneManager::getInstance()->pushSceneWithTutorialConversation(ConversationTypes(0));
        break;
    case 1: case 3: case 13: case kBossHintStep:
        centre->postNotification(kCityTutorialNotification);
        break;
    case kSecondTripStep: case kBossBattleStep:
        guideToCity();
        break;
    case kUnforcedStep:
        showUnforcedGuide();
        break;
    case 6:
        spotlight(tabs_[eMenuButton_Barracks], "进入兵营", 2);
        break;
    case 8:
        spotlight(kowtowStage_, "拼命点击磕头", 2, false);
        break;
    case 11: case 17:
        spotlight(tabs_[eMenuButton_Map], kMapTabHint, kMapTabHintAlignment);
        break;
    case 16:
        spotlight(tabs_[eMenuButton_Generals], "查看你的武将", 2);
        break;
    case 20: {
        ArchiveTransaction scope;
        // The court is set up anew on each replay of this step, whatever happened to prestige or
        // level in between. The same values are written in applyTutorialWrites, so a change to one
        // place has to be made in the other too.
        CourtManager::getInstance()->resetCourt(kTutorialCourtLevel, kTutorialCourtStep);
        AssetsPrestige::getInstance()->setCurrentPrestigeNumber(BigInteger(kTutorialPrestige));
        GameArchiveManager::getInstance()->setLastCourtExperienceData(BigInteger(kTutorialBaseline));
        if (!scope.commit()) s2d::logError("MainGameLayer: the tutorial's court was not stored");
        // Brings the bar and the upgrade button in line with the court just set, before the
        // spotlight takes its measure from that button.
        initialCourtRule();
        spotlight(courtUpgradeButton_, "点击升阶", 1);
        break;
    }
    case 21:
        spotlight(tabs_[eMenuButton_Court], "进入朝廷", 2);
        break;
    case 22:
        centre->postNotification(kMinisterTutorialNotification);
        break;
    case 23:
        spotlight(tabs_[eMenuButton_Generals], "有好东西！", 2);
        break;
    default:
        break;
    }
}

void MainGameLayer::enableTabsByTutorial() {
    const int count = GameArchiveManager::getInstance()->getTutorialCount();
    for (const auto& gate : kTabGates) {
        s2d::MenuItemSprite* tab = tabs_[gate.tab];
        if (tab == nullptr) continue;
        const bool open = count > gate.above;
        tab->setEnabled(open);
        tab->setColor(open ? s2d::Color3B::WHITE : kGrey);
    }
}

// Called at each entry and on the return from the background, so a date change is noticed without
// a restart. The date is written in the same transaction as the resets that belong to it: stored
// alone, it would mark the day as done with yesterday's tasks still in place.
void MainGameLayer::refreshDayActivity() {
    ActiveEventManager* daily = ActiveEventManager::getInstance();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // A bare screen (no daily tasks loaded) has no day to keep.
    if (!daily->getAllActiveEventData().empty()) {
        const std::string today = DateHelper::GetDateNow();
        if (ActiveEventManager::needsDailyReset(today, archive->getActiveDays())) {
            ArchiveTransaction scope;
            archive->setActiveDays(today);
            daily->reset();
            archive->setEnableShareWeiXin(1);
            AssetsTimer::getInstance()->doPreferentialCooldown();
            if (!scope.commit()) s2d::logWarning("MainGameLayer: the new day was not stored; the next entry tries again");
        }
    }
    // Runs without a new day as well, because rewards may have been collected since the last look.
    showAchieveRedDotIfWaiting();
}

void MainGameLayer::showAchieveRedDotIfWaiting() {
    if (achieveRedDot_ == nullptr) return;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    achieveRedDot_->setVisible(archive->getIsHaveAchieveOrActiveToGet(kAchievementFlag) ||
                               archive->getIsHaveAchieveOrActiveToGet(kDailyFlag));
}

// A tab that is not bright shows its pressed picture.
void MainGameLayer::setTabBright(int tab, bool bright) {
    if (tabs_[tab] == nullptr) return;
    tabBright_[tab] = bright;
    // Only the picture is exchanged. The red dots are children of the tab and not of its picture,
    // so they survive the change.
    tabs_[tab]->setNormalImage(ScreenToolkit::frameSprite(bright ? kTabPictures[tab].normal : kTabPictures[tab].pressed));
}

void MainGameLayer::selectTab(MENUBUTTON_TYPES type) {
    // The loop ends at the shop, so the more tab keeps the picture it was built with. The shop
    // goes dark at the first call and stays so, unless a caller passes it as the type.
    for (int i = 0; i <= eMenuButton_Shop; ++i) setTabBright(i, i == type);
}

// The four tests are independent, so a type that belongs to none of these views leaves the content
// area empty. A view that failed to be created is skipped.
void MainGameLayer::showTabContent(MENUBUTTON_TYPES type) {
    if (battleStage_ != nullptr) battleStage_->setVisible(type == eMenuButton_Map);
    if (courtList_ != nullptr) courtList_->setVisible(type == eMenuButton_Court);
    if (armyList_ != nullptr) armyList_->setVisible(type == eMenuButton_Barracks);
    if (generalList_ != nullptr) generalList_->setVisible(type == eMenuButton_Generals);
    holdHiddenListsActions();
}

void MainGameLayer::holdHiddenListsActions() {
    // The battle stage keeps running while another tab shows: its fights go on unseen.
    for (s2d::Node* list : {static_cast<s2d::Node*>(courtList_), static_cast<s2d::Node*>(armyList_),
                            static_cast<s2d::Node*>(generalList_)}) {
        ScreenToolkit::holdActionsWhileHidden(list);
    }
}

s2d::MenuItemSprite* MainGameLayer::getTab(MENUBUTTON_TYPES type) const {
    // Covers the "none" value and other numbers outside the row, so callers get null instead of a
    // read beyond the array.
    if (type < 0 || type >= kTabCount) return nullptr;
    return tabs_[type];
}

// The silent way to change tabs, for battles about to start and for the advice notification.
// Unlike a tap it plays no sound, shows no interstitial, leaves shields standing and does not move
// the tutorial on.
void MainGameLayer::changeMenuButton(MENUBUTTON_TYPES type) {
    selectTab(type);
    showTabContent(type);
}

void MainGameLayer::toggleMianMenuItem(s2d::Ref* sender) {
    ScreenToolkit::playTap();
    MENUBUTTON_TYPES type = eMenuButton_None;
    // The shop tab is left out, as it has a handler of its own. A sender that is none of these
    // tabs ends the method before anything is switched.
    for (int i = 0; i < eMenuButton_Shop; ++i) {
        if (sender == tabs_[i]) type = MENUBUTTON_TYPES(i);
    }
    if (type == eMenuButton_None) return;
    selectTab(type);
    showTabContent(type);
    if (battleStage_ != nullptr) battleStage_->onMainGameLayerButtonTouched(type == eMenuButton_Map);
    applyInterstitialRule();
    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    if (type == eMenuButton_Map) centre->postNotification(kFightingStageNotification);
    // The old spotlight goes before the tutorial notifications below. Their receivers may put up a
    // shield of their own, and removing shields later would take that one away at once.
    ShieldLayer::removeShield();

    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const int count = archive->getTutorialCount();
    if (count == 6 && type == eMenuButton_Barracks) centre->postNotification(SoldierUpgradeScroll::kTutorialNotification);
    if (count == 11 && type == eMenuButton_Map) {
        centre->postNotification(kCityTutorialNotification);
        // The local count keeps its 11 after this write. The city test below therefore does not
        // see step 12 in the same tap, and the city notification is not posted twice.
        archive->setTutorialCount(12);
    }
    if ((count == 16 || count == 23) && type == eMenuButton_Generals) centre->postNotification("SHIELD_UPG_GENERAL");
    const bool cityStep = count == 17 || count == kSecondTripStep || count == kBossBattleStep;
    if (cityStep && type == eMenuButton_Map) centre->postNotification(kCityTutorialNotification);
    // Runs for any of the four tabs. Leaving the map puts the finger back on its tab, and coming
    // back to the map hands over to the city.
    if (count == kUnforcedStep) showUnforcedGuide();
    if (count == 21 && type == eMenuButton_Court) {
        SceneManager::getInstance()->pushSceneWithTutorialConversation(ConversationTypes(15));
    }
}

void MainGameLayer::applyInterstitialRule() {
    if (GameArchiveManager::getInstance()->getTutorialCount() <= kTutorialOver) return;
    // The base is tested first, which also keeps the remainder from dividing by zero. With a base
    // of 3 the count of 3 shows an interstitial, 4 and 5 pass, and 6 shows the next. Calls during
    // the tutorial have returned above and are not counted.
    if (m_showInterstitialBase > 0 && m_showInterstitialCount % m_showInterstitialBase == 0) {
        AdsManager::getInstance()->showInterstitial();
    }
    ++m_showInterstitialCount;
}

void MainGameLayer::toggleStoreMenuItem(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->pushSceneStoreLayer(0);
}

void MainGameLayer::toggleMoreMenuItem(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Settings);
    applyInterstitialRule();
}

void MainGameLayer::toggleAchieveMenuItem(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Tasks);
}

void MainGameLayer::toggleGiftButton(s2d::Ref*) {
    if (AssetsBattle::getInstance()->getIsAnyFighting()) return;
    GameStatics* statics = GameStatics::getInstance();
    const int n = statics->getGiftCount();
    statics->setGiftCount(n + 1);
    // The test uses the count before it was raised. Starting from 0, the second tap (n = 1) opens
    // the message box, the sixth (n = 5) does so again, and the taps between open the recommended
    // gift. Once the surprise gift level is above 4, the recommendation is all that is left.
    if (n % 4 == 1 && GameArchiveManager::getInstance()->getSurpriseGiftLevel() <= 4) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, eMsgType_4);
    } else {
        SceneManager::getInstance()->pushSceneRecommendGiftLayer(statics->getGiftRecommendCount());
    }
    BackEndDataHelper::getInstance()->onCustomEvent("首页礼包", "礼包按钮打开次数");
}

void MainGameLayer::toggleKingSylteButton(s2d::Ref*) {
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_RulerStyle);
}

void MainGameLayer::togglePreferentialButton(s2d::Ref*) {
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_LimitedTimeOffer);
}

void MainGameLayer::toggleUpgradeButton(s2d::Ref*) {
    // At the highest level the button stays on the strip as a mark, so its tap has to end here
    // without opening the advancement.
    if (MinisterDataHelper::getInstance()->isCourtLevelFull()) {
        courtProgress_->setPercentage(100);
        courtProgressLabel_->setVisible(false);
        return;
    }
    if (courtUpgradeButton_->isVisible()) SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_CourtAdvancement);
}

// The upper harem stage's visibility is the mode itself; there is no separate flag. Hiding that
// node for another reason would switch the mode for the code that asks here.
bool MainGameLayer::isHaremMode() const { return haremStageUp_ != nullptr && haremStageUp_->isVisible(); }

void MainGameLayer::toggleHaremSwitchButton(s2d::Ref*) {
    if (haremStageUp_ == nullptr) return;
    const bool harem = !haremStageUp_->isVisible();
    haremStageUp_->setVisible(harem);
    if (haremStageDown_ != nullptr) haremStageDown_->setVisible(harem);
    haremStrip_->setVisible(harem);
    if (kowtowStage_ != nullptr) kowtowStage_->setVisible(!harem);
    GameStatics* statics = GameStatics::getInstance();
    const char* picture = harem ? kCourtSwitchPicture : kHaremSwitchPicture;
    // The harem shows no floating button but the switch. On the way back the GameStatics flags
    // decide what returns, not what was visible before, so a button enabled or used up in the
    // meantime comes out right.
    if (harem) {
        giftGlow_->setVisible(false);
        giftButton_->setVisible(false);
        kingStyleButton_->setVisible(false);
        preferentialButton_->setVisible(false);
        if (onHookButton_ != nullptr) onHookButton_->setVisible(false);
        haremStageUp_->onUpdateStage();
    } else {
        giftGlow_->setVisible(statics->getGiftBtnShowEnable());
        giftButton_->setVisible(statics->getGiftBtnShowEnable());
        kingStyleButton_->setVisible(statics->getKingStyleBtnShowEnable());
        preferentialButton_->setVisible(statics->getPreferentialBtnShowEnable());
        // Follows the change of the offer's visibility, on which the ruler style button's place
        // depends.
        LayoutRightTopButtons();
        if (onHookButton_ != nullptr) onHookButton_->setVisible(true);
        haremSwitch_->setVisible(statics->getHaremSwitchBtnShowEnable());
    }
    // Three sprites are made from one picture because each state of the item holds a node of its
    // own with its own look: plain, half transparent and grey.
    s2d::Sprite* normal = ScreenToolkit::frameSprite(picture);
    s2d::Sprite* pressed = ScreenToolkit::frameSprite(picture);
    pressed->setOpacity(125);
    s2d::Sprite* disabled = ScreenToolkit::frameSprite(picture);
    disabled->setColor(kGrey);
    haremSwitch_->setNormalImage(normal);
    haremSwitch_->setSelectedImage(pressed);
    haremSwitch_->setDisabledImage(disabled);
}

void MainGameLayer::toggleOnHookButton(s2d::Ref*) {
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_OfflineEarnings);
}

void MainGameLayer::onLimitedTimePreferentialCooldownUpdate(long long& remaining) {
    if (preferentialButton_ == nullptr) return;
    GameStatics* statics = GameStatics::getInstance();
    // Worked out anew at each tick of the countdown, so an offer hidden by the harem or a battle
    // comes back by itself at the next tick. The text is left alone while nobody can see it.
    const bool shown =
        statics->getPreferentialBtnShowEnable() && !isHaremMode() && !AssetsBattle::getInstance()->getIsAnyFighting();
    preferentialButton_->setVisible(shown);
    if (shown) preferentialCountdown_->setString(AssetsTimer::convertTimeInfo(remaining));
    kingStyleButton_->setVisible(statics->getKingStyleBtnShowEnable());
    LayoutRightTopButtons();
}

void MainGameLayer::onLimitedTimePreferentialCooldowndownFinished() {
    if (preferentialButton_ == nullptr) return;
    preferentialButton_->setVisible(false);
    LayoutRightTopButtons();
}

void MainGameLayer::onKeyReleased(s2d::EventKeyboard::KeyCode key, s2d::Event*) {
    if (key != s2d::EventKeyboard::KeyCode::KEY_BACK) return;
    // The battle stage is told the same as on a tap on the map tab, and then the Android activity
    // takes over leaving the game. Other keys have already returned.
    if (battleStage_ != nullptr) battleStage_->onMainGameLayerButtonTouched(true);
    phone::callActivityVoidMethod("exitGame");
}

void MainGameLayer::login360() { phone::callActivityVoidMethod("login360"); }

// ---------------------------------------------------------------------------------------------
// Counters

void MainGameLayer::onAssetsCoinNumberUpdated(BigInteger balance) {
    if (coinCounter_ != nullptr) coinCounter_->setString(ConvertStringByUnit(balance));
}

void MainGameLayer::onAssetsCoinYieldSpeedUpdated(BigInteger yieldPerSecond) {
    autoDps_ = yieldPerSecond;
    refreshOutputCounter();
}

// Taps and the court's own yield arrive by separate routes and are kept apart, so one update does
// not overwrite the other. outputText adds them: an automatic 100 and a tapped 20 are shown as 120
// a second.
void MainGameLayer::updateTouchDps(const BigInteger& coinsPerSecond) {
    touchDps_ = coinsPerSecond;
    refreshOutputCounter();
}

std::string MainGameLayer::outputText() const { return TextFormatter::format("%s/秒", ConvertStringByUnit(autoDps_ + touchDps_)); }

void MainGameLayer::refreshOutputCounter() {
    if (outputCounter_ != nullptr) outputCounter_->setString(outputText());
}

void MainGameLayer::onAssetsDiamondNumberUpdated(BigInteger diamonds) {
    if (diamondCounter_ != nullptr) diamondCounter_->setString(ConvertStringByUnit(diamonds));
}

void MainGameLayer::onAssetsAwakenDanNumberUpdated(BigInteger pills) {
    // Pills are written out in full, while coins and diamonds go through the unit format.
    if (pillCounter_ != nullptr) pillCounter_->setString(bigIntegerToString(pills));
}

void MainGameLayer::onAssetsPeopleNumberUpdated(BigInteger people) {
    const std::string text = ConvertStringByUnit(people, 2);
    if (moraleCounter_ != nullptr) moraleCounter_->setString(text);
    if (haremMoraleLabel_ != nullptr) haremMoraleLabel_->setString(text);
}

void MainGameLayer::onHaremDataUpdate() {
    if (haremOutputLabel_ == nullptr) return;
    haremOutputLabel_->setString(bigIntegerToString(HaremManager::getInstance()->getHaremTotalReproductionSpeed()));
    // The icon stands after the number, whose width changes with its digits, so it is placed again
    // after each new text. The label's width is multiplied by its scale because the content size
    // leaves the scale out.
    haremOutputIcon_->setPositionX(haremOutputLabel_->getPositionX() +
                                   haremOutputLabel_->getContentSize().width * haremOutputLabel_->getScaleX());
}

// ---------------------------------------------------------------------------------------------
// Court progress

BigInteger MainGameLayer::courtNeed() const {
    MinisterDataHelper* helper = MinisterDataHelper::getInstance();
    const int level = CourtManager::getInstance()->getCurrentCourtLevel();
    // The thresholds count prestige from the start of the game, so the need of one level is the
    // difference of two rows. With 100 for the present level and 160 for the next, it is 60.
    return helper->getCourtLevelData(level + 1).prestigeThreshold - helper->getCourtLevelData(level).prestigeThreshold;
}

// The court level that the next step asks for. The handlers below compare the level after the
// present one with it to tell whether the court may rise by itself or has to wait for the player.
int MainGameLayer::courtCap() const {
    return MinisterDataHelper::getInstance()
        ->getCourtStepData(CourtManager::getInstance()->getCurrentCourtStep() + 1)
        .requiredCourtLevel;
}

// Progress since the baseline; below it the baseline moves down to the prestige (and is stored).
BigInteger MainGameLayer::courtProgressNow() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const BigInteger prestige = AssetsPrestige::getInstance()->getCurrentPrestigeNumber();
    BigInteger progress = prestige - archive->getLastCourtExperienceData();
    // Prestige can fall when it is set directly, as the tutorial does. With a prestige of 40 and a
    // baseline of 60 the difference is -20; the baseline becomes 40 and the progress 0, so the
    // next point earned counts at once. Asking for the progress may therefore write to the
    // archive.
    if (progress < BigInteger(0)) {
        archive->setLastCourtExperienceData(prestige);
        progress = BigInteger(0);
    }
    return progress;
}

// The percentage is held between 0 and 100, the text is not. A progress of 80 with a need of 60
// fills the bar and still reads "80/60".
void MainGameLayer::setCourtProgress(const BigInteger& progress, const BigInteger& need, float percent) {
    courtProgress_->setPercentage(std::clamp(percent, 0.0f, 100.0f));
    courtProgressLabel_->setString(TextFormatter::format("%s/%s", bigIntegerToString(progress), bigIntegerToString(need)));
}

void MainGameLayer::showCourtRatio(BigInteger progress, const BigInteger& need) {
    // A need of zero or less counts as fulfilled, which also avoids dividing by zero. A progress
    // of 30 out of 120 gives 25 percent.
    const float percent = need > BigInteger(0) ? static_cast<float>(bigIntegerDiv(progress, need) * 100.0) : 100.0f;
    setCourtProgress(progress, need, percent);
}

// Acts rather than answers, despite its name: at the highest level it turns the strip into its
// final look, and below it does nothing. It can be run again without harm to that look.
void MainGameLayer::isCourtLevelFull() {
    if (!MinisterDataHelper::getInstance()->isCourtLevelFull()) return;
    courtProgress_->setPercentage(100);
    courtProgressLabel_->setVisible(false);
    courtUpgradeButton_->setVisible(true);
    for (s2d::Node* child : courtUpgradeButton_->getChildren()) {
        // The item's three state pictures are children too and must stay visible; what is hidden
        // is what was added on top, such as the pulsing red dot.
        if (child != courtUpgradeButton_->getNormalImage() && child != courtUpgradeButton_->getSelectedImage() &&
            child != courtUpgradeButton_->getDisabledImage()) {
            child->setVisible(false);
        }
    }
    ScreenToolkit::setItemPicture(courtUpgradeButton_, kLevelFullPicture);
}

void MainGameLayer::initialCourtRule() {
    if (courtProgress_ == nullptr) return;
    const BigInteger progress = courtProgressNow();
    const BigInteger need = courtNeed();
    // This only shows the state and raises no level; onAssetsPrestigeNumberUpdated does that. When
    // the last step is reached there is nothing to advance to, so the button stays hidden even
    // with a full bar. The closing call overrides both branches at the highest level.
    if (progress >= need && !CourtManager::getInstance()->isCourtStepFull()) {
        setCourtProgress(progress, need, 100);
        courtUpgradeButton_->setVisible(true);
    } else {
        showCourtRatio(progress, need);
        courtUpgradeButton_->setVisible(false);
    }
    isCourtLevelFull();
}

// The value passed in is ignored, because progress is measured from the stored baseline. Below the
// need the bar moves; at the need the court either rises by itself or waits for the button. One
// update raises one level at most.
void MainGameLayer::onAssetsPrestigeNumberUpdated(BigInteger) {
    if (courtProgress_ == nullptr) return;
    if (MinisterDataHelper::getInstance()->isCourtLevelFull()) {
        isCourtLevelFull();
        return;
    }
    CourtManager* court = CourtManager::getInstance();
    const BigInteger progress = courtProgressNow();
    const BigInteger need = courtNeed();
    if (progress < need) {
        showCourtRatio(progress, need);
        return;
    }
    s2d::log("朝廷升级");
    // Example with a next step that asks for level 5: at level 3 the sum is 4, and the court goes
    // on to level 4 by itself; at level 4 the sum is 5, so the bar stays full and the player has
    // to press the button.
    if (court->getCurrentCourtLevel() + 1 >= courtCap() && !court->isCourtStepFull()) {
        courtUpgradeButton_->setVisible(true);
        setCourtProgress(progress, need, 100);
        return;
    }
    raiseCourtLevel();
    if (courtLevelDigits_ != nullptr) courtLevelDigits_->setNumber(std::to_string(court->getCurrentCourtLevel()));
}

// The new baseline, the level with its kowtow coins and the prestige that earned them are one
// commit: stored apart, a kill after the baseline kept the progress spent and lost the level.
void MainGameLayer::raiseCourtLevel() {
    CourtManager* court = CourtManager::getInstance();
    const int level = court->getCurrentCourtLevel();
    LedgerTransaction step;
    // The baseline becomes the whole prestige, so points beyond the need are not carried over: a
    // baseline of 60, a need of 60 and a prestige of 130 start the next level at 0, not at 10. It
    // is set before the level, so that a level observer already measures from the new baseline.
    GameArchiveManager::getInstance()->setLastCourtExperienceData(AssetsPrestige::getInstance()->getCurrentPrestigeNumber());
    court->addTotalCourtLevel(1);
    if (step.commit()) return;
    s2d::log("MainGameLayer: the court level was not stored; it stays at %d", level);
    // After a failed commit the level is set back to the one read at the start, with the step
    // unchanged. The step is tried again at the next prestige update that still meets the need.
    court->resetCourt(level, court->getCurrentCourtStep());
}

void MainGameLayer::onCourtLevelChanged(int level) {
    if (courtProgress_ == nullptr) return;
    if (MinisterDataHelper::getInstance()->isCourtLevelFull()) {
        isCourtLevelFull();
        return;
    }
    CourtManager* court = CourtManager::getInstance();
    const BigInteger progress = courtProgressNow();
    const BigInteger need = courtNeed();
    // Below the last level before the next step the bar starts empty and the button is hidden.
    // With a step that asks for level 5, reaching 3 takes this branch, while reaching 4 goes on to
    // compare progress with need.
    if (level + 1 < courtCap()) {
        courtUpgradeButton_->setVisible(false);
        setCourtProgress(progress, need, 0);
    } else if (progress >= need && !court->isCourtStepFull()) {
        courtUpgradeButton_->setVisible(true);
        setCourtProgress(progress, need, 100);
    } else {
        courtUpgradeButton_->setVisible(false);
        showCourtRatio(progress, need);
    }
    if (courtLevelDigits_ != nullptr) courtLevelDigits_->setNumber(std::to_string(level));
    GameStatics::getInstance()->setCanShowCourtUpg(true);
}

void MainGameLayer::onCourtStepChanged(int step) {
    CourtManager* court = CourtManager::getInstance();
    // The digits are written here too, since resetCourt sets level and step together and the two
    // displays should not disagree.
    if (courtLevelDigits_ != nullptr) courtLevelDigits_->setNumber(std::to_string(court->getCurrentCourtLevel()));
    if (courtStepEmblem_ != nullptr) {
        courtStepEmblem_->setSpriteFrame(TextFormatter::format(kStepEmblem, std::min(step, kLastCourtStep)));
    }
}

// ---------------------------------------------------------------------------------------------
// Fights, advice, rewards

void MainGameLayer::onFightStart(s2d::Ref*) {
    // With the tabs and the harem switch out of sight, the player cannot leave the map or change
    // the mode by a tap while a fight runs. Replacements are not made: onFightOver shows the same
    // nodes again.
    for (s2d::MenuItemSprite* tab : tabs_) {
        if (tab != nullptr) tab->setVisible(false);
    }
    giftGlow_->setVisible(false);
    giftButton_->setVisible(false);
    if (onHookButton_ != nullptr) onHookButton_->setVisible(false);
    haremSwitch_->setVisible(false);
    kingStyleButton_->setVisible(false);
    preferentialButton_->setVisible(false);
}

void MainGameLayer::onFightOver(s2d::Ref*) {
    for (s2d::MenuItemSprite* tab : tabs_) {
        if (tab != nullptr) tab->setVisible(true);
    }
    if (onHookButton_ != nullptr) onHookButton_->setVisible(true);
    GameStatics* statics = GameStatics::getInstance();
    // A button whose flag is off is simply left as it is, because onFightStart has already hidden
    // it. The new layout comes last, when the offer's visibility is settled.
    if (statics->getGiftBtnShowEnable()) {
        giftGlow_->setVisible(true);
        giftButton_->setVisible(true);
    }
    haremSwitch_->setVisible(statics->getHaremSwitchBtnShowEnable());
    if (statics->getKingStyleBtnShowEnable()) kingStyleButton_->setVisible(true);
    if (statics->getPreferentialBtnShowEnable()) preferentialButton_->setVisible(true);
    LayoutRightTopButtons();
}

void MainGameLayer::onLevelPrepareAttack(int, bool) { changeMenuButton(eMenuButton_Map); }

void MainGameLayer::onBeStrong(s2d::Ref*) { changeMenuButton(GameStatics::getInstance()->getBeStrongMenuType()); }

void MainGameLayer::onAchieveSuccess(AchievementType) {
    // Only switches the dot on. Whether it may go out again is decided by
    // showAchieveRedDotIfWaiting, which asks the archive when the task screen closes, at an entry
    // and on the return from the background.
    if (achieveRedDot_ != nullptr) achieveRedDot_->setVisible(true);
}

void MainGameLayer::onActiveSuccess(ActiveEventType) {
    if (achieveRedDot_ != nullptr) achieveRedDot_->setVisible(true);
}

void MainGameLayer::onExitAchievement(s2d::Ref*) { showAchieveRedDotIfWaiting(); }

void MainGameLayer::onBackgroundBack(s2d::Ref*) { refreshDayActivity(); }

void MainGameLayer::onRatingSuccess() { grantDiamonds(kRatingDiamonds); }

void MainGameLayer::onVideoCompleted(bool completed, AdVideoType type) {
    // An unfinished video earns nothing, and neither does one of a type other than 1 or 2.
    if (!completed || (static_cast<int>(type) != 1 && static_cast<int>(type) != 2)) return;
    grantDiamonds(kVideoDiamonds);
    if (videoPopupToggle_) SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_VideoOffer);
    // Flipped after each rewarded video, so the offer comes up after every second one.
    videoPopupToggle_ = !videoPopupToggle_;
}

void MainGameLayer::onEnterNewLayer(s2d::Ref*) {
    // Read again when a popup opens, and again when it closes, because what happens in a popup can
    // change whether the button is still due.
    if (kingStyleButton_ != nullptr) kingStyleButton_->setVisible(GameStatics::getInstance()->getKingStyleBtnShowEnable());
}

void MainGameLayer::onExitNewLayer(s2d::Ref*) {
    if (kingStyleButton_ != nullptr) kingStyleButton_->setVisible(GameStatics::getInstance()->getKingStyleBtnShowEnable());
    // Looked at on the next frame: a line-up closed to start a battle has it running by then.
    scheduleOnce([this](float) { replayHeldTutorialHint(); }, 0, kHeldHintKey);
}

void MainGameLayer::replayHeldTutorialHint() {
    // Under a conversation's scene the hint waits for the next entry; during a battle, for its end.
    if (!isRunning() || SceneManager::getInstance()->getOpenDialogCount() > 0 ||
        AssetsBattle::getInstance()->getIsAnyFighting()) {
        // Leaves tutorialHintOwed_ as it is, so the hint is still owed when the next popup closes.
        return;
    }
    // The boss step begins at the fifth level's win, under the settlement: its hint comes now.
    const int count = GameArchiveManager::getInstance()->getTutorialCount();
    const bool bossStepBegun = count == kBossHintStep && hintReplayedFor_ != kBossHintStep;
    // The unforced step guides again after every popup and battle, however often the player strays.
    if (!tutorialHintOwed_ && !bossStepBegun && count != kUnforcedStep) return;
    // Cleared before the replay, so the next popup to close does not bring the same hint again.
    tutorialHintOwed_ = false;
    replayTutorialHint();
}

void MainGameLayer::showGeneralRedPoint(s2d::Ref* object) {
    if (generalsDot_ != nullptr) generalsDot_->setVisible(ScreenToolkit::redDotShown(object));
}

void MainGameLayer::showSoldierRedPoint(s2d::Ref* object) {
    if (barracksDot_ != nullptr) barracksDot_->setVisible(ScreenToolkit::redDotShown(object));
}

// ---------------------------------------------------------------------------------------------
// Offline earnings

void MainGameLayer::onHookOver(s2d::Ref*) {
    // There is one offline button at a time: while it exists, a further notification changes
    // nothing. onCoinCollect removes it and sets the pointer to null, which opens the way for the
    // next one.
    if (GameArchiveManager::getInstance()->getTutorialCount() <= kTutorialOver || onHookButton_ != nullptr) return;
    const float stageTop = kowtowStage_ != nullptr ? kowtowStage_->getPositionY() : contentTop_;
    const float stageHeight = kowtowStage_ != nullptr ? scaledSize(kowtowStage_).height : 0;
    onHookButton_ = floatingItem(kOnHookPicture, [this](s2d::Ref* sender) { toggleOnHookButton(sender); });
    onHookButton_->setPosition(0.5f * onHookButton_->getContentSize().width * g_IMAGE_SCALE + 15,
                               stageTop - 0.8f * stageHeight);
    // Made hidden during a fight or in the harem; onFightOver or the way back to the court shows
    // it later.
    onHookButton_->setVisible(!AssetsBattle::getInstance()->getIsAnyFighting() && !isHaremMode());
    addChild(menuAtOrigin(onHookButton_), kFloatingZOrder);
}

void MainGameLayer::onCoinCollect(s2d::Ref* object) {
    // The offline dialog posts itself: its figures carry the multiple the player chose.
    const auto* dialog = dynamic_cast<const OnHookLayer*>(object);
    // A post by any other object is ignored, as there would be no figures to read.
    if (dialog == nullptr) return;
    const int waves = dialog->getWaveCount();
    const int coinsPerWave = dialog->getCoinsPerWave();
    const BigInteger amount = dialog->getAmountPerCoin();
    const s2d::Vec2 target = convertToNodeSpace(GameStatics::getInstance()->getCoinIconPoint());
    // Used when there is no offline button: the coins then start at the counter itself and still
    // arrive.
    s2d::Vec2 start = target;
    if (onHookButton_ != nullptr) {
        // The button's position is in its menu's coordinates, so it goes through world space into
        // the layer's. It has to be read before the menu, and the button with it, is removed on
        // the next line.
        start = convertToNodeSpace(onHookButton_->getParent()->convertToWorldSpace(onHookButton_->getPosition()));
        onHookButton_->getParent()->removeFromParent();
        onHookButton_ = nullptr;
    }
    // The stored total is zeroed only once the last coin has credited (or a save came first).
    const int serial = OnHookCoinFlight::getInstance()->begin(std::max(waves, 0) * std::max(coinsPerWave, 0), amount);
    // The waves start 0, 0.2, 0.4 seconds and so on after the call. The lambda takes its values by
    // copy, because this method has long returned when the later ones run. Coins fly as children
    // of the layer, waves times coins per wave in all, the number given to begin.
    for (int wave = 0; wave < waves; ++wave) {
        runAction(s2d::Sequence::create(s2d::DelayTime::create(kOnHookWaveGap * wave), s2d::CallFunc::create([=, this]() {
                                            spawnFlyingCoin(coinsPerWave, start, target, amount, serial);
                                        })));
    }
}

void MainGameLayer::spawnFlyingCoin(int coins, const s2d::Vec2& start, const s2d::Vec2& target, const BigInteger& amount,
                                    int collection) {
    for (int i = 0; i < coins; ++i) {
        CoinSprite* coin = CoinSprite::create(start, target, amount);
        if (coin == nullptr) continue;
        // The arrival is reported under the number of its collection, so coins of an earlier
        // collection still in the air are not counted towards a later one. The amount handed over
        // is not needed here, since begin already has it.
        coin->setCredit([collection](const BigInteger&) { OnHookCoinFlight::getInstance()->coinArrived(collection); });
        addChild(coin, kFloatingZOrder);
    }
}
