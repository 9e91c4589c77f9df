#pragma once

// The analytics names of what the store sells, by number.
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

// The analytics facade: the game's one road to the analytics service's kit. Least form until
// the rest of the analytics reporting is built: custom events, the upload, and level results.
class BackEndDataHelper {
public:
    static BackEndDataHelper* getInstance();

    // The start-up notice at launch; it only writes a log line.
    void onAppLaunched();

    void onCustomEvent(const char* eventId, const char* label);
    void uploadDataNow();
    void LvComplete(const char* level);
    void LvFail(const char* level);
    // Least form: the item's number, type and currency are reported as numbers.
    void ItemBuy(BED_ItemName name, BED_ItemType type, int count, int price, BED_ItemCurrencyType currency);

private:
    BackEndDataHelper();
};
