#pragma once
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/GamePlayData.h"
#include "Store/SpecialNoteData.h"
#include "s2d/Layer.h"
#include "s2d/Scene.h"
#include "s2d/Types.h"

class ShieldingLayer;

// The record of the general-fragment popup: the general and the cities whose first
// occupation gives its fragments.
struct GENERALDEBRISDATA {
    GENERAL_TYPES general = eGeneralType_None;
    std::vector<int> cityIds;
};

// The display-layer dispatcher: every popup opens through it by number, on a dim backdrop that
// swallows touches, and closes through `popLayer`. It counts the open popups, pauses a running
// battle while any is open and posts "NC_ONENTER_NEWLAYER" / "NC_ONEXIT_NEWLAYER" at the first
// open and the last close. Conversations are pushed as a scene of their own over a capture of
// the screen. It also forwards the three scene operations the game uses to the director.
// A scene used only as a singleton: never shown, it marks itself running when created.
class SceneManager : public s2d::Scene {
public:
    static constexpr int kShieldingZOrder = 1316134911;
    static constexpr int kShieldingTag = 1316134911;
    static constexpr int kCaptureZOrder = -100;

    static SceneManager* getInstance();

    void pushSceneWithDispalyLayer(SMDisplayLayerType type);
    void pushSceneWithDispalyLayer(SMDisplayLayerType type, void* data, bool screenshot);
    void pushSceneWithDispalyGeneralLayer(SMDisplayLayerType type, GENERAL_TYPES general);
    void pushSceneWithDispalyRefundLayer(GENERAL_TYPES general, int slot);
    void pushSceneWithDispalyMinisterLayer(SMDisplayLayerType type, int minister);
    void pushSceneWithTutorialConversation(ConversationTypes conversation);
    void pushSceneWithStoryConversation(std::vector<StorylineConversationData> lines);
    void pushSceneWithDispalyLayer(SMDisplayLayerType type, MSG_TYPES kind);
    void pushSceneWithDispalyLayer(SMDisplayLayerType type, const std::string& content, const std::string& title,
                                   bool hideClose);
    void pushSceneWithDispalyBattleLayer(SMDisplayLayerType type, CityInfo& city);
    void pushSceneGeneralInfoLayer(SMDisplayLayerType type, GENERAL_TYPES general);
    void pushSceneAccountLayer(SMDisplayLayerType type, int level, bool normal);
    void pushSceneDoubtfulLayer(SMDisplayLayerType type, s2d::Size size);
    void pushSceneRecommendGiftLayer(int kind);
    void pushSceneStoreLayer(int tab);
    void pushSceneWithDispalySpecialNoteLayer(SpecialNoteData note);

    void popLayer(s2d::Layer* layer);

    // Notices that arrive together open one after another, each on its own backdrop, in the order
    // they came: `open` (a call of one of the operations above) runs at once when no notice of
    // this queue is open, else when the ones before it have closed. The next notice opens before
    // the last one closes, so the open count does not pass through 0 between them.
    void queueNotice(std::function<void()> open);
    bool isNoticeOpen() const { return noticeShield_ != nullptr; }
    size_t getWaitingNoticeCount() const { return waitingNotices_.size(); }

    void pushScene(s2d::Scene* scene);
    void popScene();
    void replaceScene(s2d::Scene* scene);

    // Every number asked for, in order, whether or not a popup was built.
    const std::vector<int>& getRequestedDisplayLayers() const { return requestedLayers_; }
    void clearRequestedDisplayLayers() { requestedLayers_.clear(); }

    int getOpenDialogCount() const { return openDialogCount_; }
    // The kind the last recommended-gift request asked for.
    int getRecommendGiftKind() const { return giftKind_; }
    s2d::Layer* getCurrentDisplayLayer() const { return currentDisplayLayer_; }
    s2d::Scene* getScreenshotScene() const { return screenshotScene_; }

    // A backdrop going away by other means than `popLayer` is forgotten (never counted twice).
    void forgetShieldingLayer(ShieldingLayer* shield);

    std::string getTypeName() const override { return "SceneManager"; }

private:
    SceneManager() = default;
    friend SceneManager* s2d::create<SceneManager>();

    s2d::Layer* buildDisplayLayer(SMDisplayLayerType type, void* data);
    void openNormal(s2d::Layer* layer);
    void openScreenshot(s2d::Layer* layer);
    // The first waiting notice that opens a popup.
    void openNextNotice();

    s2d::Scene* screenshotScene_ = nullptr;
    s2d::Layer* currentDisplayLayer_ = nullptr;
    int openDialogCount_ = 0;
    GENERAL_TYPES general_ = static_cast<GENERAL_TYPES>(0);
    int weaponSlot_ = 0;
    int ministerIndex_ = 0;
    MSG_TYPES messageKind_ = static_cast<MSG_TYPES>(0);
    std::string messageContent_;
    std::string messageTitle_;
    bool messageHideClose_ = false;
    CityInfo city_{};
    GENERAL_TYPES detailsGeneral_ = static_cast<GENERAL_TYPES>(0);
    int settlementLevel_ = 0;
    bool settlementNormal_ = false;
    s2d::Size lineUpSize_;
    ShieldingLayer* currentShieldingLayer_ = nullptr;
    int storeTab_ = 0;
    int giftKind_ = 0;
    SpecialNoteData specialNote_{};
    // Never set, so it never blocks; kept because requests are checked against it.
    bool pushing_ = false;
    // The backdrops this dispatcher counted and that are still open.
    std::set<ShieldingLayer*> countedShields_;
    std::vector<int> requestedLayers_;
    // The backdrop of the queue's notice on screen, and the notices waiting behind it.
    ShieldingLayer* noticeShield_ = nullptr;
    std::deque<std::function<void()>> waitingNotices_;
};
