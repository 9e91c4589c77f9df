/*
 * Opens popups, building each before showing it, and closes them again. The push methods store
 * their arguments in members or pass a pointer, and meet in pushSceneWithDispalyLayer(type, data,
 * screenshot), which checks the request and has buildDisplayLayer() make the layer. openNormal()
 * puts it on a ShieldingLayer in the running scene and counts it; openScreenshot() puts it in a
 * scene of its own, pushed with a picture of the screen. popLayer() undoes the count, and the
 * first and last counted popups pause and resume a fight. Notices from queueNotice() take turns
 * through noticeShield_.
 */
#include "Common/SceneManager.h"

#include <memory>
#include <utility>

#include "Battle/AccountLayer.h"
#include "Battle/BattlePrepareLayer.h"
#include "Battle/BuyVictoryLayer.h"
#include "Battle/DoubtfulLayer.h"
#include "Battle/PauseLayer.h"
#include "Battle/ReviveLayer.h"
#include "Common/HelpLayer.h"
#include "Common/MessageLayer.h"
#include "Common/SettingLayer.h"
#include "Common/ShieldLayer.h"
#include "Common/ShieldingLayer.h"
#include "Common/TutorialLayer.h"
#include "GamePlayData/AssetsBattle.h"
#include "Generals/BuyGeneralInfoLayer.h"
#include "Generals/BuyGeneralLayer.h"
#include "Generals/DebrisLayer.h"
#include "Generals/GeneralInfoLayer.h"
#include "Generals/RefundLayer.h"
#include "Generals/SkillUpgLayer.h"
#include "Generals/UnlockGenerallayer.h"
#include "MainScreen/CourtUpgPromptLayer.h"
#include "MainScreen/EnhanceKowtowLayer.h"
#include "MainScreen/KingStyleLayer.h"
#include "MainScreen/MinisterAdditionLayer.h"
#include "MainScreen/OnHookLayer.h"
#include "MainScreen/UpgradeCourtLayer.h"
#include "Map/DefenceLayer.h"
#include "Map/ReportDetailLayer.h"
#include "Map/ReportLayer.h"
#include "Services/ExchangeLayer.h"
#include "Services/MoreGameLayer.h"
#include "Task/TaskLayer/TaskLayer.h"
#include "Store/AwakenExchangeLayer.h"
#include "Store/CardRewardLayer.h"
#include "Store/CoinsExchangeLayer.h"
#include "Store/DiamondsExchangeLayer.h"
#include "Store/GiftBagLayer.h"
#include "Store/PreferentialLayer.h"
#include "Store/RecommendGiftLayer.h"
#include "Store/SpecialNoteLayer.h"
#include "Store/StoreLayer.h"
#include "Store/WatchTvLayer.h"
#include "s2d/Director.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Sprite.h"
#include "s2d/Texture2D.h"
#include "s2d/ScreenCapture.h"

namespace {

constexpr const char* kFirstPopupOpened = "NC_ONENTER_NEWLAYER";
constexpr const char* kLastPopupClosed = "NC_ONEXIT_NEWLAYER";
// Alpha out of 255, so about 47 percent black.
constexpr uint8_t kScreenshotDim = 120;

// The tutorial hint (type 4) points up at its target with the hint "5", centred.
constexpr int kHintFingerUp = 2;
constexpr const char* kHintText = "5";
// This number and the finger direction are cast to FingerSprite enums in buildDisplayLayer(), so
// they have to follow any renumbering there.
constexpr int kHintCentred = 2;

// True for the types whose case in buildDisplayLayer() dereferences data; the check before the
// build turns a null away. A new case that reads data has to be listed here too.
bool needsData(SMDisplayLayerType type) {
    switch (type) {
        case eDisplayLayer_TutorialConversation:
        case eDisplayLayer_StoryConversation:
        case eDisplayLayer_TutorialHint:
        case eDisplayLayer_SpecialItem:
        case eDisplayLayer_CityDefence:
        case eDisplayLayer_ReportDetails:
        case eDisplayLayer_GeneralFragments:
            return true;
        default:
            return false;
    }
}

}  // namespace

SceneManager* SceneManager::getInstance() {
    // The initialiser runs once, on the first call. Code reached from init() or onEnter() must not
    // call getInstance(), because re-entering the initialiser of a static local is undefined
    // behaviour.
    static SceneManager* instance = [] {
        auto* manager = new SceneManager();
        manager->init();
        manager->onEnter();
        return manager;
    }();
    return instance;
}

void SceneManager::pushSceneWithDispalyLayer(SMDisplayLayerType type) { pushSceneWithDispalyLayer(type, nullptr, false); }

void SceneManager::pushSceneWithDispalyGeneralLayer(SMDisplayLayerType type, GENERAL_TYPES general) {
    // general_ serves the purchase, unlock, skill and refund popups and keeps its last value, so
    // opening one of them by type alone uses the general set before.
    general_ = general;
    pushSceneWithDispalyLayer(type);
}

void SceneManager::pushSceneWithDispalyRefundLayer(GENERAL_TYPES general, int slot) {
    general_ = general;
    weaponSlot_ = slot;
    pushSceneWithDispalyLayer(eDisplayLayer_Refund);
}

void SceneManager::pushSceneWithDispalyMinisterLayer(SMDisplayLayerType type, int minister) {
    ministerIndex_ = minister;
    pushSceneWithDispalyLayer(type);
}

void SceneManager::pushSceneWithTutorialConversation(ConversationTypes conversation) {
    // A pointer to the parameter is enough because the layer is built before this call returns,
    // even though the screenshot scene is pushed later.
    pushSceneWithDispalyLayer(eDisplayLayer_TutorialConversation, &conversation, true);
}

void SceneManager::pushSceneWithStoryConversation(std::vector<StorylineConversationData> lines) {
    pushSceneWithDispalyLayer(eDisplayLayer_StoryConversation, &lines, true);
}

void SceneManager::pushSceneWithDispalyLayer(SMDisplayLayerType type, MSG_TYPES kind) {
    messageKind_ = kind;
    pushSceneWithDispalyLayer(type);
}

void SceneManager::pushSceneWithDispalyLayer(SMDisplayLayerType type, const std::string& content,
                                             const std::string& title, bool hideClose) {
    // This kind makes buildDisplayLayer() use the three members set below; with another kind they
    // are ignored.
    messageKind_ = eMsgType_FreeText;
    messageContent_ = content;
    messageTitle_ = title;
    messageHideClose_ = hideClose;
    pushSceneWithDispalyLayer(type);
}

void SceneManager::pushSceneWithDispalyBattleLayer(SMDisplayLayerType type, CityInfo& city) {
    city_ = city;
    pushSceneWithDispalyLayer(type);
}

void SceneManager::pushSceneGeneralInfoLayer(SMDisplayLayerType type, GENERAL_TYPES general) {
    // Kept apart from general_, so opening the details of one general leaves the general of a
    // purchase or refund popup alone.
    detailsGeneral_ = general;
    pushSceneWithDispalyLayer(type);
}

void SceneManager::pushSceneAccountLayer(SMDisplayLayerType type, int level, bool normal) {
    settlementLevel_ = level;
    settlementNormal_ = normal;
    pushSceneWithDispalyLayer(type);
}

void SceneManager::pushSceneDoubtfulLayer(SMDisplayLayerType type, s2d::Size size) {
    lineUpSize_ = size;
    pushSceneWithDispalyLayer(type);
}

void SceneManager::pushSceneRecommendGiftLayer(int kind) {
    giftKind_ = kind;
    pushSceneWithDispalyLayer(eDisplayLayer_RecommendedGift);
}

void SceneManager::pushSceneStoreLayer(int tab) {
    storeTab_ = tab;
    pushSceneWithDispalyLayer(eDisplayLayer_Store);
}

void SceneManager::pushSceneWithDispalySpecialNoteLayer(SpecialNoteData note) {
    specialNote_ = note;
    pushSceneWithDispalyLayer(eDisplayLayer_SpecialItem, &specialNote_, false);
}

// Only creates the layer; nothing is counted or attached here, so a null return can be dropped
// without undoing anything. data is cast with no type check, so each caller has to pass the type
// its case expects.
s2d::Layer* SceneManager::buildDisplayLayer(SMDisplayLayerType type, void* data) {
    switch (type) {
        case eDisplayLayer_GiftBag: return GiftBagLayer::create();
        case eDisplayLayer_TutorialConversation:
            return TutorialLayer::create(*static_cast<ConversationTypes*>(data));
        case eDisplayLayer_StoryConversation:
            return TutorialLayer::create(*static_cast<std::vector<StorylineConversationData>*>(data));
        case eDisplayLayer_CardReward: return CardRewardLayer::create();
        case eDisplayLayer_TutorialHint: {
            // Four floats are read, so data has to point to at least four: 100, 200, 80, 40 gives
            // a target centred at (100, 200), 80 wide and 40 high.
            const auto* target = static_cast<const float*>(data);  // centre x, y, then width, height
            auto* hint = ShieldLayer::create(s2d::Vec2(target[0], target[1]), s2d::Size(target[2], target[3]),
                                             static_cast<FingerSprite::FingerDirection>(kHintFingerUp), kHintText,
                                             static_cast<FingerSprite::HintAlignment>(kHintCentred), false);
            if (hint != nullptr) hint->setPosition(0, 0);
            return hint;
        }
        case eDisplayLayer_SettlementWin:
        case eDisplayLayer_SettlementLoss: return AccountLayer::create(type, settlementLevel_, settlementNormal_);
        case eDisplayLayer_Revive: return ReviveLayer::create();
        case eDisplayLayer_Settings: return SettingLayer::create();
        case eDisplayLayer_MoreGames: return MoreGameLayer::create(nullptr);
        case eDisplayLayer_Tasks: return TaskLayer::create();
        case eDisplayLayer_Help: return HelpLayer::create();
        case eDisplayLayer_MessageBox:
            if (messageKind_ == eMsgType_FreeText) return MessageLayer::create(messageContent_, messageTitle_, messageHideClose_);
            return MessageLayer::create(messageKind_);
        case eDisplayLayer_OneKeyVictory: return BuyVictoryLayer::create();
        case eDisplayLayer_OfflineEarnings: return OnHookLayer::create();
        case eDisplayLayer_DiamondShortage: return DiamondsExchangeLayer::create();
        case eDisplayLayer_MinisterDetails: return MinisterAdditionLayer::create(ministerIndex_);
        case eDisplayLayer_BuyGeneral: return BuyGeneralLayer::create(general_);
        case eDisplayLayer_GeneralBought: return BuyGeneralInfoLayer::create(general_);
        case eDisplayLayer_GeneralUnlocked: return UnlockGenerallayer::create(general_);
        case eDisplayLayer_BattlePreparation: return BattlePrepareLayer::create(city_);
        case eDisplayLayer_CourtAdvancement: return UpgradeCourtLayer::create();
        case eDisplayLayer_GeneralDetails: return GeneralInfoLayer::create(detailsGeneral_);
        case eDisplayLayer_Pause: return PauseLayer::create();
        case eDisplayLayer_LineUp: return DoubtfulLayer::create(lineUpSize_);
        case eDisplayLayer_SkillUnlocked: return SkillUpgLayer::create(general_);
        case eDisplayLayer_Refund: return RefundLayer::create(general_, weaponSlot_);
        case eDisplayLayer_Store: return StoreLayer::create(storeTab_);
        case eDisplayLayer_GiftCode: return ExchangeLayer::create();
        case eDisplayLayer_CoinShortage: return CoinsExchangeLayer::create();
        case eDisplayLayer_None: return nullptr;
        case eDisplayLayer_VideoOffer: return WatchTvLayer::create();
        case eDisplayLayer_SpecialItem: return SpecialNoteLayer::create(*static_cast<SpecialNoteData*>(data));
        case eDisplayLayer_CourtUpgradePrompt: return CourtUpgPromptLayer::create();
        case eDisplayLayer_RecommendedGift: return RecommendGiftLayer::create(giftKind_);
        case eDisplayLayer_KowtowManuals: return EnhanceKowtowLayer::create();
        case eDisplayLayer_RulerStyle: return KingStyleLayer::create();
        case eDisplayLayer_LimitedTimeOffer: return PreferentialLayer::create();
        case eDisplayLayer_CityDefence: return DefenceLayer::create(*static_cast<CityInfo*>(data));
        case eDisplayLayer_Reports: return ReportLayer::create();
        case eDisplayLayer_ReportDetails: return ReportDetailLayer::create(*static_cast<DebrisJsonData*>(data));
        case eDisplayLayer_AwakenPillShortage: return AwakenExchangeLayer::create();
        case eDisplayLayer_GeneralFragments: return DebrisLayer::create(*static_cast<GENERALDEBRISDATA*>(data));
    }
    return nullptr;
}

void SceneManager::pushSceneWithDispalyLayer(SMDisplayLayerType type, void* data, bool screenshot) {
    // Recorded ahead of the checks, so refused requests are in the list too.
    requestedLayers_.push_back(type);
    if (pushing_) return;
    if (type < 0 || type >= kDisplayLayerTypeCount) {
        s2d::logWarning("SceneManager: no popup of type %d", static_cast<int>(type));
        return;
    }
    if (data == nullptr && needsData(type)) {
        s2d::logWarning("SceneManager: popup %d needs its record, none given", static_cast<int>(type));
        return;
    }
    // The screenshot way skips this check since it brings its own scene.
    if (!screenshot && s2d::Director::getInstance()->getRunningScene() == nullptr) {
        s2d::logWarning("SceneManager: no scene to open popup %d on", static_cast<int>(type));
        return;
    }
    // The layer is built before anything is counted, so a popup that is not built leaves no
    // backdrop and no count behind.
    s2d::Layer* layer = buildDisplayLayer(type, data);
    if (layer == nullptr) {
        s2d::logWarning("SceneManager: popup %d was not built", static_cast<int>(type));
        return;
    }
    if (screenshot) {
        openScreenshot(layer);
    } else {
        openNormal(layer);
    }
}

void SceneManager::openNormal(s2d::Layer* layer) {
    s2d::Scene* running = s2d::Director::getInstance()->getRunningScene();
    ShieldingLayer* shield = running != nullptr ? ShieldingLayer::create() : nullptr;
    if (shield == nullptr) {
        s2d::logWarning("SceneManager: no scene to open a popup on");
        return;
    }
    // Only the step from 0 to 1 pauses and posts: with two popups opened the count goes 0, 1, 2,
    // and closing them 2, 1, 0, where popLayer() resumes on reaching 0.
    if (openDialogCount_ == 0) {
        if (AssetsBattle::getInstance()->getIsAnyFighting()) AssetsBattle::getInstance()->setIsPauseFighting(true);
        s2d::NotificationCenter::getInstance()->postNotification(kFirstPopupOpened);
    }
    ++openDialogCount_;
    currentShieldingLayer_ = shield;
    // popLayer() lowers the count only for a shield found in this set, so closing the same one
    // twice cannot count it down twice.
    countedShields_.insert(shield);
    running->addChild(shield, kShieldingZOrder, kShieldingTag);
    shield->addChild(layer, 0);
    currentDisplayLayer_ = layer;
}

void SceneManager::openScreenshot(s2d::Layer* layer) {
    s2d::Scene* scene = s2d::Scene::create();
    screenshotScene_ = scene;
    scene->addChild(s2d::LayerColor::create(s2d::Color4B(0, 0, 0, kScreenshotDim)));
    scene->addChild(layer, 0);
    currentDisplayLayer_ = layer;
    // Each request keeps its own scene until its capture arrives, so two requests close together
    // push two scenes, each once.
    s2d::RefPtr<s2d::Scene> keep(scene);
    // The callback's copy of keep holds a reference, so the scene lives until the capture arrives.
    // A failed capture still pushes the scene, with just the dim layer and the popup in it.
    s2d::captureScreen([this, keep](bool succeeded, s2d::Image* image) {
        if (succeeded && image != nullptr) {
            auto* texture = new s2d::Texture2D();
            if (texture->initWithImage(image)) {
                auto* capture = s2d::Sprite::createWithTexture(texture);
                const s2d::Size window = s2d::Director::getInstance()->getWinSize();
                capture->setPosition(window.width / 2, window.height / 2);
                // Fits the width: a capture 2048 wide in a window 1024 wide is scaled by 0.5. The
                // same factor goes for the height.
                capture->setScale(window.width / capture->getContentSize().width);
                keep->addChild(capture, kCaptureZOrder);
            }
            // Gives up the reference that came with new; the sprite made above holds its own.
            texture->release();
        }
        pushScene(keep.get());
    });
}

// Opens the notice at once when none is showing; otherwise it waits, and popLayer() opens it when
// the showing one closes. An empty function is dropped, since calling it would throw
// std::bad_function_call.
void SceneManager::queueNotice(std::function<void()> open) {
    if (!open) return;
    waitingNotices_.push_back(std::move(open));
    if (noticeShield_ == nullptr) openNextNotice();
}

void SceneManager::openNextNotice() {
    while (noticeShield_ == nullptr && !waitingNotices_.empty()) {
        // Moved out and popped before the call, so the callback may change the queue without
        // touching the function being run.
        const std::function<void()> open = std::move(waitingNotices_.front());
        waitingNotices_.pop_front();
        ShieldingLayer* before = currentShieldingLayer_;
        // Cleared so that a non-null value after open() can only come from a popup opened during
        // that call; the old value is put back when there was none. A notice has to open through
        // openNormal() to hold its turn, as openScreenshot() does not set this pointer.
        currentShieldingLayer_ = nullptr;
        open();
        // A notice that built nothing is passed over.
        noticeShield_ = currentShieldingLayer_;
        if (noticeShield_ == nullptr) currentShieldingLayer_ = before;
    }
}

void SceneManager::popLayer(s2d::Layer* layer) {
    // A layer with no parent was already closed or never shown, so a second close ends here.
    if (layer == nullptr || layer->getParent() == nullptr) return;
    auto* parent = layer->getParent();
    auto* shield = dynamic_cast<ShieldingLayer*>(parent);
    if (shield != nullptr && shield == noticeShield_) {
        // Cleared first because openNextNotice() opens nothing while it is set.
        noticeShield_ = nullptr;
        // Opened before the count goes down: with one notice closing and one waiting the count
        // goes 1, 2, 1, so a fight stays paused and neither notification is posted between them.
        openNextNotice();
    }
    const bool counted = shield != nullptr && countedShields_.erase(shield) > 0;
    // By now the next notice may have replaced this pointer, so it is cleared only if it still
    // names the closing shield.
    if (currentShieldingLayer_ == shield) currentShieldingLayer_ = nullptr;
    if (currentDisplayLayer_ == layer) currentDisplayLayer_ = nullptr;
    // Removing the shield takes the popup with it and may destroy both, so the comparisons with
    // layer and shield come first.
    parent->removeFromParent();
    // A screenshot popup has a plain scene as its parent, was not counted, and leaves here.
    if (!counted || openDialogCount_ == 0) return;
    --openDialogCount_;
    if (openDialogCount_ > 0) return;
    if (AssetsBattle::getInstance()->getIsAnyFighting()) AssetsBattle::getInstance()->setIsPauseFighting(false);
    s2d::NotificationCenter::getInstance()->postNotification(kLastPopupClosed);
}

// Compares the pointer and never follows it, so it can be called for a shield already being
// destroyed.
void SceneManager::forgetShieldingLayer(ShieldingLayer* shield) {
    countedShields_.erase(shield);
    if (currentShieldingLayer_ == shield) currentShieldingLayer_ = nullptr;
    // The notice went with its scene; the ones waiting behind it belonged to that scene too.
    if (noticeShield_ == shield) {
        noticeShield_ = nullptr;
        waitingNotices_.clear();
    }
}

void SceneManager::pushScene(s2d::Scene* scene) { s2d::Director::getInstance()->pushScene(scene); }

void SceneManager::popScene() { s2d::Director::getInstance()->popScene(); }

void SceneManager::replaceScene(s2d::Scene* scene) { s2d::Director::getInstance()->replaceScene(scene); }

