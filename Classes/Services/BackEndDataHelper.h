#pragma once
#include <map>
#include <string>

// The analytics service's vocabulary. The game names its items, tasks and reasons by these
// numbers; the name tables turn each into the text the service receives.
enum BED_Task { eBEDTask_Unknown = 0 };
enum BED_Reason { eBEDReason_Unknown = 0 };
enum BED_ItemName {
    eBEDItemName_Unknown = 0,
    eBEDItemName_TwoAwakenPills = 1,
    eBEDItemName_FifteenAwakenPills = 2,
    eBEDItemName_SoldierTrainReserve = 3,
    eBEDItemName_CoinExchangeSmall = 4,
    eBEDItemName_CoinExchangeLarge = 5,
};
enum BED_ItemType { eBEDItemType_Unknown = 0 };
enum BED_ItemCurrencyType { eBEDItemCurrencyType_Unknown = 0, eBEDItemCurrencyType_Diamond = 1 };
enum BED_CustomEvent {
    eBEDCustomEvent_Unknown = 0,
    eBEDCustomEvent_ExchangeDiamond = 1,
    eBEDCustomEvent_Tutorial = 3,
};

const char* Get_BED_TaskId(BED_Task task);
const char* Get_BED_Reason(BED_Reason reason);
const char* Get_BED_ItemName(BED_ItemName name);
const char* Get_BED_ItemType(BED_ItemType type);
const char* Get_BED_ItemCurrencyType(BED_ItemCurrencyType currency);
const char* Get_BED_CustomEvent(BED_CustomEvent event);

// The analytics facade: the game's one road to the analytics service's kit. It keeps no state;
// every report is forwarded as it comes.
class BackEndDataHelper {
public:
    using Values = std::map<std::string, std::string>;

    // The first call also brings up the online parameters, which ask the service for values.
    static BackEndDataHelper* getInstance();

    // The start-up notice at launch; it only writes a log line.
    void onAppLaunched();
    void uploadDataNow();
    std::string getUID();

    void LvBegin(const char* levelId);
    void LvComplete(const char* levelId);
    void LvFail(const char* levelId);

    // `taskType` is the kit's own task-type value, passed through.
    void TaskBegin(BED_Task task, int taskType);
    void TaskComplete(BED_Task task);
    void TaskFail(BED_Task task, BED_Reason reason);

    void ItemBuy(BED_ItemName name, BED_ItemType type, int count, int price, BED_ItemCurrencyType currency);
    void ItemGet(BED_ItemName name, BED_ItemType type, int count, BED_Reason reason);
    void ItemConsume(BED_ItemName name, BED_ItemType type, int count, BED_Reason reason);

    void onCustomEvent(const char* eventId, const char* label);
    void onCustomEvent(BED_CustomEvent event);
    void onCustomEvent(BED_CustomEvent event, const char* label);
    void onCustomEvent(BED_CustomEvent event, const Values* values);
    void onCustomEvent(const char* eventId, const Values* values);
    void onCustomEventNormalSuccess(int a, int b);
    void onCustomEventNormalFailure(int a, int b);
    void onCustomEventEndless(int a);

private:
    BackEndDataHelper() = default;
};
