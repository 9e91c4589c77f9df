#pragma once
#include <string>

#include "Common/AssetsCoinProtocol.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Node.h"

namespace s2d {
class Button;
class Label;
class Sprite;
}  // namespace s2d

// A store row that sells one thing for diamonds; its kind is its store id: 1 and 2 coins sized to
// the income, 3 the soldier-training reserve, 4 and 5 awaken pills, 6 the drum upgrade, 7 the
// drum repair. A row whose currency is 3 chooses its item through the grant dispatcher instead.
class ExchangeItem : public s2d::Node, public AssetsCoinProtocol {
public:
    static ExchangeItem* createWithContentWidth(int id, float width);
    bool init(int id, float width);
    ~ExchangeItem() override;

    void onAssetsCoinNumberUpdated(BigInteger coins) override;
    void onAssetsCoinYieldSpeedUpdated(BigInteger) override {}

    void updateButton();
    void updateBinQuanPrice();
    void toggleButton(s2d::Ref* sender);

    // What kinds 1 and 2 pay now: the larger of a number of kowtows' coins and hours of yield.
    static BigInteger coinAmount(int kind);
    static BigInteger coinAmountFor(int kind, const BigInteger& kowtowCoins, const BigInteger& yieldPerSecond);
    // 0.8 times the next class advance of every arm; an arm at the top class counts its last advance.
    static BigInteger trainingReservePrice();

    const StoreData& getRecord() const { return record_; }
    const BigInteger& getShownCoins() const { return shownCoins_; }
    const BigInteger& getTrainingReservePrice() const { return reservePrice_; }
    s2d::Label* getDescriptionLabel() const { return descriptionLabel_; }
    s2d::Label* getPriceLabel() const { return priceLabel_; }
    s2d::Button* getButton() const { return button_; }
    s2d::Sprite* getFinishedMark() const { return finishedMark_; }
    s2d::Sprite* getIcon() const { return icon_; }
    std::string getTypeName() const override { return "ExchangeItem"; }

private:
    void initLayout();
    std::string coinDescription() const;
    // Every change of one exchange, its price and a full save go to the archive together.
    void exchange();
    void buyCoins();
    void buyTrainingReserve();
    void buyPills(int pills);
    void buyDrumUpgrade();
    void buyDrumRepair();
    static void payDiamonds(const BigInteger& price);
    static void showMessage(const char* text);

    StoreData record_;
    s2d::Label* titleLabel_ = nullptr;
    s2d::Label* descriptionLabel_ = nullptr;
    s2d::Label* priceLabel_ = nullptr;
    float scaleFactor_ = 1.0f;
    BigInteger reservePrice_;
    s2d::Sprite* finishedMark_ = nullptr;
    s2d::Sprite* icon_ = nullptr;
    s2d::Button* button_ = nullptr;
    // The coins kinds 1 and 2 show, and pay.
    BigInteger shownCoins_;
    bool observing_ = false;
};
