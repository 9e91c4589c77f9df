#pragma once
#include <string>
#include <vector>

#include "Common/AssetsBattleOccupyProtocol.h"
#include "Common/ForcesWarCooldownProtocol.h"
#include "Common/OccupyACityProtocol.h"
#include "Common/UnlockStateProtocol.h"
#include "s2d/Node.h"
#include "s2d/ScrollView.h"
#include "s2d/Types.h"

namespace s2d {
class LayerColor;
class Sprite;
}  // namespace s2d

class CityButton;
class TerritoryMap;

// The zoomable, draggable map of the whole country in the battle host: the state map with its
// surface, one button per city and the territory colours. Dragging and zooming by touch are
// allowed only past the tutorial's map steps. The colours are drawn 0.2 s after the first
// entry, under a notice, and follow every change of hands: a city taken in battle, a war a
// computer force won, and a city lost while the game was away. Changes within one frame give
// one recolouring, at the next frame.
class MapScroll : public s2d::Node,
                  public s2d::ScrollViewDelegate,
                  public s2d::ScrollViewDelegate_ADD_BY_KUNOS,
                  public UnlockStateProtocol,
                  public ForcesWarCooldownProtocol,
                  public AssetsBattleOccupyProtocol,
                  public OccupyACityProtocol {
public:
    static constexpr float kDrawDelay = 0.2f;
    static constexpr float kMaxZoom = 2.1f;  // times the global image scale
    static constexpr int kNoticeZOrder = 100;
    static constexpr int kTerritoryZOrder = 1;
    static constexpr int kSurfaceZOrder = 2;
    static constexpr int kCityZOrder = 3;
    static constexpr float kCityScale = 0.45f;
    // Above this tutorial step the map moves by touch.
    static constexpr int kLastLockedTutorialStep = 13;

    static MapScroll* createWithContentSize(s2d::Size size);
    using s2d::Node::init;
    bool init(s2d::Size size);
    ~MapScroll() override;
    void onEnter() override;
    void onExit() override;

    void initLayout();
    // The deferred first draw: the territory layer, its colours, the notice hidden.
    void drawTerritories();
    // Recolours at once from the current holders; nothing before the first draw.
    void updateCitys();

    void scrollViewDidScroll(s2d::ScrollView*) override { holdUnseenAnimations(); }
    void scrollViewDidZoom(s2d::ScrollView*) override { holdUnseenAnimations(); }
    // The cities outside the window hold their animations, those inside run theirs.
    void holdUnseenAnimations();
    void scrollViewDidStoppedAnimatedScroll(s2d::ScrollView*) override {}
    void onUnlockStateUpdated(int) override {}
    void onForcesWarCooldownUpdate(TeamType, std::vector<long long>&) override {}
    void onForcesWarCooldownFinished(TeamType) override {}
    void onForcesWarContinueUpdate(int, TeamType, std::vector<long long>&) override {}
    void onForcesWarEnd(TeamType team, int city, bool won) override;
    void onBattleResultOccupy(int city) override;
    void onOccupyACityUpdated(int state, int city, bool takenByPlayer) override;

    s2d::ScrollView* getScrollView() const { return scrollView_; }
    s2d::Sprite* getMapPicture() const { return mapPicture_; }
    TerritoryMap* getTerritoryMap() const { return territory_; }
    s2d::LayerColor* getDrawingNotice() const { return notice_; }
    CityButton* getCityButton(int city) const;
    // The offset that puts a point of the map in the middle of the view, stopped at the map's
    // edges; 0 on an axis where the map is smaller than the view.
    static s2d::Vec2 centredOffset(s2d::Size view, s2d::Size map, s2d::Vec2 point);
    bool isRecolourPending() const;
    std::string getTypeName() const override { return "MapScroll"; }

private:
    void addCityButtons();
    void showCurrentCity();
    void requestRecolour();

    s2d::ScrollView* scrollView_ = nullptr;
    s2d::Sprite* mapPicture_ = nullptr;
    TerritoryMap* territory_ = nullptr;
    s2d::LayerColor* notice_ = nullptr;
    bool isFirstEnter_ = true;
    bool isDrawn_ = false;
};
