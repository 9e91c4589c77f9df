#pragma once
#include <string>
#include <vector>

#include "Common/CourtLevelProtocol.h"
#include "s2d/Layer.h"
#include "s2d/Node.h"
#include "s2d/Ref.h"
#include "s2d/ScrollView.h"

class MinisterUpgItem;

// The court tab's list: one row per minister record, built once and kept, of which it shows the
// ruler, every summoned ordinary minister, the next one to summon and each paid minister once
// the ordinary minister before its slot is summoned. Reloads after a summon (showing its end)
// and after a court-level change (showing its top).
class OfficeUpgradeScroll : public s2d::Node, public s2d::ScrollViewDelegate, public CourtLevelProtocol {
public:
    static OfficeUpgradeScroll* createWithContentSize(const s2d::Size& size);
    bool init(const s2d::Size& size);
    ~OfficeUpgradeScroll() override;
    std::string getTypeName() const override { return "OfficeUpgradeScroll"; }
    std::string describeContent() const override;

    void scrollViewDidScroll(s2d::ScrollView*) override {}
    void scrollViewDidZoom(s2d::ScrollView*) override {}
    void onCourtLevelChanged(int level) override;

    void initLayout();
    // 0 shows the top of the list afterwards, any other value its end.
    void reloadUpgradeItems(int where);
    void onReceivedMinisterUnlcoked(s2d::Ref* object);

    // Minister ids of the shown rows, in display order.
    std::vector<int> getShownMinisterIds() const;
    MinisterUpgItem* getRow(int ministerIndex) const;
    const std::vector<s2d::RefPtr<MinisterUpgItem>>& getShownRows() const { return shown_; }
    s2d::ScrollView* getScrollView() const { return scrollView_; }

private:
    s2d::ScrollView* scrollView_ = nullptr;
    s2d::Layer* container_ = nullptr;
    std::vector<s2d::RefPtr<MinisterUpgItem>> rows_;
    std::vector<s2d::RefPtr<MinisterUpgItem>> shown_;
    float rulerHeight_ = 0;
    float rowHeight_ = 0;
    float paidHeight_ = 0;
};
