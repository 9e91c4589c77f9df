#pragma once
#include <array>
#include <string>

#include "Common/NormalCityPanelProtocol.h"
#include "Data/GameDataRecords.h"
#include "s2d/Node.h"

namespace s2d {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace s2d

// The map of one city inside the battle-preparation dialog: its six battle places in play order
// (won and next open, the rest closed), a bobbing marker gliding to the next place, that place's
// name, the rewards of taking the city and the strength icon of the next battle. A city taken
// before and lost shows one place to retake it. Once the marker has settled it posts
// "NC_PREPAREBATTLE_DIALOG". Tapping a place does nothing: the next level is always fought.
class NormalCityPanel : public s2d::Node {
public:
    static constexpr int kPlaceCount = 6;
    static constexpr const char* kSettledNotification = "NC_PREPAREBATTLE_DIALOG";
    static constexpr float kSettleDelay = 0.3f;
    static constexpr float kGlideSeconds = 0.8f;

    static NormalCityPanel* create(s2d::Size size, CityInfo city, NormalCityPanelProtocol* listener);
    using s2d::Node::init;
    bool init(s2d::Size size, CityInfo city, NormalCityPanelProtocol* listener);

    void initStateCity();
    void setBattleResultProbability(float ratio);
    static std::string getPlaceName(int index);
    void toggleBattleFieldButton(s2d::Ref* sender);

    // The strength icon's frame for a ratio.
    static std::string strengthFrame(float ratio);

    s2d::Sprite* getMap() const { return map_; }
    s2d::MenuItemSprite* getPlace(int index) const { return places_.at(static_cast<size_t>(index)); }
    s2d::Sprite* getMarker() const { return marker_; }
    s2d::Label* getPlaceNameLabel() const { return placeName_; }
    s2d::Sprite* getTipBoard() const { return tipBoard_; }
    s2d::Sprite* getStrengthIcon() const { return strengthIcon_; }
    bool isRetakeView() const { return retakeView_; }
    std::string getTypeName() const override { return "NormalCityPanel"; }

private:
    s2d::Vec2 markerSpotOver(int place) const;
    void addRewards(int harem, bool takenBefore);
    void addHaremReward(int harem, const s2d::Vec2& at);
    void showRetakeView();
    void settleMarkerAfter(float delay);

    CityInfo city_;
    NormalCityPanelProtocol* listener_ = nullptr;
    s2d::Sprite* strengthIcon_ = nullptr;
    s2d::Sprite* map_ = nullptr;
    std::array<s2d::MenuItemSprite*, kPlaceCount> places_{};
    s2d::Sprite* marker_ = nullptr;
    s2d::Label* placeName_ = nullptr;
    s2d::Sprite* tipBoard_ = nullptr;
    bool retakeView_ = false;
};
