#pragma once
#include <array>
#include <string>

#include "Data/GameDataRecords.h"
#include "Map/DebrisJsonData.h"
#include "s2d/Layer.h"

namespace s2d {
class Label;
class MenuItemSprite;
class Scale9Sprite;
class Sprite;
}  // namespace s2d

// The details of one war report (popup 40): the attacking force against the player, the four
// attack figures against the city's four blocking values, the outcome and, while a lost city is
// still in enemy hands, revenge: the battle for the city's current level.
class ReportDetailLayer : public s2d::Layer {
public:
    static constexpr int kFigureCount = 4;

    static ReportDetailLayer* create(DebrisJsonData report);
    using s2d::Layer::init;
    bool init(DebrisJsonData report);
    void onEnter() override;

    void battleResult();
    void createDetailInfo();
    static std::string getTeamLeaderIcon(int TeamType);
    void toggleRevengeButton(s2d::Ref* sender);
    void toggleBackButton(s2d::Ref* sender);

    const DebrisJsonData& getReport() const { return report_; }
    s2d::MenuItemSprite* getRevengeButton() const { return revengeButton_; }
    // Figure i's attack label (first) and defence label (second).
    std::pair<s2d::Label*, s2d::Label*> getFigureLabels(int figure) const;
    s2d::Label* getOutcome() const { return outcome_; }
    std::string getTypeName() const override { return "ReportDetailLayer"; }

private:
    void initReportDetailLayer();
    // The report's figures, always four; a figure the text lacks reads as "0".
    static std::array<std::string, kFigureCount> figuresOf(const std::string& text);
    // A blocking value below its attack figure, both read as integers.
    static bool isFailing(const std::string& block, const std::string& attack);
    static int valueOf(const std::string& figure);

    bool popInPending_ = true;
    s2d::Scale9Sprite* panel_ = nullptr;
    DebrisJsonData report_;
    s2d::Sprite* figurePanel_ = nullptr;
    s2d::Sprite* resultHeader_ = nullptr;
    TeamInfo team_;
    CityInfo city_;
    std::array<s2d::Label*, kFigureCount> attackLabels_{};
    std::array<s2d::Label*, kFigureCount> defenceLabels_{};
    s2d::Label* outcome_ = nullptr;
    s2d::MenuItemSprite* revengeButton_ = nullptr;
};
