#pragma once
#include <string>
#include <vector>

#include "Data/GameDataRecords.h"
#include "Map/DebrisJsonData.h"
#include "s2d/Node.h"

namespace s2d {
class MenuItemSprite;
class Scale9Sprite;
class Sprite;
}  // namespace s2d

// One row of the war-report list: the report's date and a sentence on it, a mark while it is
// unread, and the button that opens it (and marks it read).
class ReportItem : public s2d::Node {
public:
    static constexpr const char* kDarkLayerName = "darkLayer";

    static ReportItem* createWithContentWidth(int position, float width);
    using s2d::Node::init;
    bool init(int position, float width);

    // Darkens the row once its report is read; nothing for an unread one, nothing the second time.
    void updateInfo();
    void updateEnableButton() {}
    void toggleDetailsButton(s2d::Ref* sender);

    int getPosition() const { return position_; }
    const DebrisJsonData& getReport() const { return report_; }
    s2d::Scale9Sprite* getBar() const { return bar_; }
    s2d::Sprite* getNewMark() const { return newMark_; }
    s2d::MenuItemSprite* getDetailsButton() const { return detailsButton_; }
    std::string getTypeName() const override { return "ReportItem"; }

private:
    void initLayout();
    // The report's position in the war's list now: the row's own, or where the same report moved.
    int currentPosition() const;

    int position_ = 0;
    DebrisJsonData report_;
    CityInfo city_;
    std::vector<std::string> congratulations_;
    s2d::Scale9Sprite* bar_ = nullptr;
    s2d::Sprite* newMark_ = nullptr;
    s2d::MenuItemSprite* detailsButton_ = nullptr;
};
