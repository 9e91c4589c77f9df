#pragma once
#include "Common/SceneManager.h"
#include "Data/GameDataRecords.h"
#include "s2d/Layer.h"

namespace s2d {
class Label;
class MenuItemSprite;
class Scale9Sprite;
}  // namespace s2d
class DebrisScroll;
class DigitalDisplayNode;

// The fragment popup (42): a general not recruited yet, the fragments held against those needed
// and the cities granting them. Its one button buys the missing fragments for diamonds, then,
// once all are held, recruits the general for his price.
class DebrisLayer : public s2d::Layer {
public:
    static constexpr const char* kAnalyticsEvent = "武将解锁";

    static DebrisLayer* create(GENERALDEBRISDATA data);
    bool init(GENERALDEBRISDATA data);
    void initDebrisLayer();
    void updateInfo();
    void onEnter() override;
    void toggleGotButton(s2d::Ref* sender);
    void toggleBackButton(s2d::Ref* sender);

    // The diamond price of the missing fragments: a tenth of the fragment price each, the
    // products in single precision, truncated.
    static int missingFragmentsPrice(int needed, int owned, int fragmentPrice);

    const GENERALDEBRISDATA& getData() const { return data_; }
    s2d::MenuItemSprite* getGotButton() const { return gotButton_; }
    s2d::Label* getOwnershipLabel() const { return ownership_; }
    s2d::Label* getCostLabel() const { return cost_; }
    DigitalDisplayNode* getOwnedDigits() const { return ownedDigits_; }
    DebrisScroll* getList() const { return list_; }
    std::string getTypeName() const override { return "DebrisLayer"; }

private:
    int owned() const;

    bool popInPending_ = true;
    bool combining_ = false;
    s2d::Scale9Sprite* panel_ = nullptr;
    s2d::MenuItemSprite* gotButton_ = nullptr;
    GENERALDEBRISDATA data_;
    MyGeneralOverviewData overview_;
    DigitalDisplayNode* ownedDigits_ = nullptr;
    s2d::Label* ownership_ = nullptr;
    s2d::Label* cost_ = nullptr;
    DebrisScroll* list_ = nullptr;
};
