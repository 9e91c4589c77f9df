#pragma once
#include <vector>

#include "Common/CourtStepProtocol.h"
#include "Common/GameTypes.h"
#include "Common/OccupyACityProtocol.h"
#include "s2d/Layer.h"
#include "s2d/Node.h"
#include "s2d/ScrollView.h"

class GeneralUpgradeItem;

// The generals tab: a vertical list of a row per general recruited or holding fragments, in id
// order. It rebuilds itself when the generals change, levels the first fragment holder when the
// player takes a city, and decides the red dot of the main screen's generals button.
class GeneralUpgradeScroll : public s2d::Node,
                             public s2d::ScrollViewDelegate,
                             public OccupyACityProtocol,
                             public CourtStepProtocol {
public:
    static constexpr const char* kRefreshGeneralInfoNotification = "NC_REFRESH_GENERALINFO";
    static constexpr const char* kRedDotNotification = "NC_UNLOCK_GENERALPOINT";
    static constexpr float kScrollBackDuration = 0.3f;
    static constexpr int kRebuildCourtStep = 3;
    static constexpr int kGeneralCount = 21;

    static GeneralUpgradeScroll* createWithContentSize(const s2d::Size& size);
    ~GeneralUpgradeScroll() override;
    bool init(const s2d::Size& size);
    void initLayout();
    void reloadUpgradeItems();
    void updateIsAllUnlockGeneralBuy();

    void onGeneralInfo(s2d::Ref* object);
    void onOccupyACityUpdated(int state, int city, bool takenByPlayer) override;
    void onCourtStepChanged(int step) override;
    void onEnter() override;

    // A general has a row when recruited or holding fragments.
    static bool isListed(GENERAL_TYPES general);
    // The generals button's red dot: some general not recruited has a stored level above 0.
    static bool hasGeneralToRecruit();

    s2d::ScrollView* getScrollView() const { return scrollView_; }
    s2d::Layer* getContent() const { return content_; }
    std::vector<GeneralUpgradeItem*> getRows() const;
    std::string getTypeName() const override { return "GeneralUpgradeScroll"; }

private:
    s2d::ScrollView* scrollView_ = nullptr;
    s2d::Layer* content_ = nullptr;
};
