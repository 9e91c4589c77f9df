/*
 * Builds the country map once in init, then keeps its territory colours in step with the holders
 * of the cities. initLayout stacks the picture, surface and city buttons in a scroll view under a
 * notice and registers for the managers' events. The first onEnter starts the timer for
 * drawTerritories, which creates the colour layer and takes the notice away. After that the event
 * callbacks go through requestRecolour, which leaves a single timer to run updateCitys, and that
 * reads the holders afresh from the archive.
 */
#include "Map/MapScroll.h"

#include <algorithm>
#include <map>

#include "Common/GameScale.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/GamePlayData.h"
#include "Map/CityButton.h"
#include "Map/ForcesWarManager.h"
#include "Map/TerritoryMap.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Label.h"
#include "s2d/Layer.h"
#include "s2d/Log.h"
#include "s2d/Sprite.h"

namespace {
constexpr const char* kMapPicture = "statemap.png";
constexpr const char* kSurfacePicture = "map_surface.png";
constexpr const char* kNoticeText = "正在绘制地图...";
const s2d::Color4B kNoticeColour(0, 0, 0, 170);
constexpr float kNoticeFontSize = 30;
const s2d::Color3B kNoticeTextColour(255, 255, 255);
// Separate keys keep the first draw out of isRecolourPending, which asks for the recolour key
// alone.
constexpr const char* kRecolourKey = "MapScroll.recolour";
constexpr const char* kDrawKey = "MapScroll.draw";
}  // namespace

MapScroll* MapScroll::createWithContentSize(s2d::Size size) { return s2d::create<MapScroll>(size); }

bool MapScroll::init(s2d::Size size) {
    if (!s2d::Node::init()) return false;
    // initLayout reads the view size back from the content size, so it has to be set first.
    setContentSize(size);
    initLayout();
    return true;
}

MapScroll::~MapScroll() {
    // Mirrors the four registrations in initLayout, which hand over this object's bare pointer. A
    // registration added there needs its removal here.
    GameArchiveManager::getInstance()->removeUnlockStateObserver(this);
    GameArchiveManager::getInstance()->removeOccupyACityObserver(this);
    ForcesWarManager::getInstance()->removeForcesWarCooldownObserver(this);
    AssetsBattle::getInstance()->removeBattleOccupyObserver(this);
}

void MapScroll::initLayout() {
    const s2d::Size view = getContentSize();
    mapPicture_ = ScreenToolkit::frameSprite(kMapPicture);
    mapPicture_->setAnchorPoint(s2d::Vec2::ZERO);
    mapPicture_->setPosition(0, 0);
    scrollView_ = s2d::ScrollView::create(view, mapPicture_);
    scrollView_->setAnchorPoint(s2d::Vec2::ZERO);
    scrollView_->setPosition(0, 0);
    scrollView_->setDelegate(this);
    addChild(scrollView_);
    scrollView_->setDelegate_ADD_BY_KUNOS(this);
    scrollView_->setBounceable(false);

    notice_ = s2d::LayerColor::create(kNoticeColour, view.width, view.height);
    notice_->setAnchorPoint(s2d::Vec2::ZERO);
    notice_->setPosition(0, 0);
    // The notice is a child of this node and not of the picture, so it neither scrolls nor zooms
    // with the map.
    addChild(notice_, kNoticeZOrder);
    s2d::Label* text = ScreenToolkit::systemLabel(kNoticeText, kNoticeFontSize, kNoticeTextColour);
    text->setPosition(view.width / 2, view.height / 2);
    notice_->addChild(text);

    const s2d::Size map = mapPicture_->getContentSize();
    if (map.width > 0 && map.height > 0) {
        // The larger ratio wins so that, image scale aside, the picture covers the view on both
        // axes at the smallest zoom: a 600 x 800 view over a 1000 x 1000 map gives 0.6 and 0.8,
        // and 0.8 is taken. An empty picture skips this and its division by zero.
        scrollView_->setMinScale(std::max(view.width / map.width, view.height / map.height) * g_IMAGE_SCALE);
    }
    scrollView_->setMaxScale(kMaxZoom * g_IMAGE_SCALE);

    GameArchiveManager::getInstance()->addUnlockStateObserver(this);

    s2d::Sprite* surface = ScreenToolkit::frameSprite(kSurfacePicture);
    surface->setAnchorPoint(s2d::Vec2::ZERO);
    surface->setPosition(0, 0);
    mapPicture_->addChild(surface, kSurfaceZOrder);

    // showCurrentCity finds its button by tag, so the buttons have to exist first.
    addCityButtons();
    showCurrentCity();

    ForcesWarManager::getInstance()->addForcesWarCooldownObserver(this);
    AssetsBattle::getInstance()->addBattleOccupyObserver(this);
    GameArchiveManager::getInstance()->addOccupyACityObserver(this);
}

void MapScroll::addCityButtons() {
    const s2d::Size map = mapPicture_->getContentSize();
    GamePlayData* catalogue = GamePlayData::getInstance();
    for (const CityInfo& city : catalogue->getAllCityInfos()) {
        CityButton* button = CityButton::create(catalogue->getStateInfo(city.stateId), city);
        if (button == nullptr) continue;
        button->setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
        // mapX and mapY are shares of the picture, mapY counted from the top while node y grows
        // upwards: mapY 0.25 on a map 1000 high gives y 750.
        button->setPosition(city.mapX * map.width, (1.0f - city.mapY) * map.height);
        // The city id doubles as the child's tag, which is how showCurrentCity and getCityButton
        // find it.
        mapPicture_->addChild(button, kCityZOrder, city.cityId);
        button->setScale(kCityScale);
    }
}

// The current city in the middle of the view where the map's edges allow, at the largest zoom.
void MapScroll::showCurrentCity() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const int city = archive->getCurrentUnlockedCityID(archive->getCurrentUnlockedStateID());
    s2d::Node* button = mapPicture_->getChildByTag(city);
    if (button == nullptr) {
        s2d::logWarning("MapScroll: the current city %d has no button", city);
        return;
    }
    scrollView_->setContentOffset(centredOffset(scrollView_->getViewSize(), mapPicture_->getContentSize(), button->getPosition()),
                                  false);
    // Converted only after the offset is set, because scrolling moves the picture and with it the
    // button's place in this node.
    const s2d::Vec2 point = convertToNodeSpace(mapPicture_->convertToWorldSpace(button->getPosition()));
    scrollView_->setZoomScaleAroundPoint(kMaxZoom * g_IMAGE_SCALE, point);
}

s2d::Vec2 MapScroll::centredOffset(s2d::Size view, s2d::Size map, s2d::Vec2 point) {
    s2d::Vec2 offset(-point.x + view.width / 2, -point.y + view.height / 2);
    // With a view of 400 and a map of 1000 the offset stays within -600 to 0: point 700 gives
    // -500, point 950 gives -750 and stops at -600, point 100 gives 100 and stops at 0. The outer
    // min also settles a map smaller than the view, whose lower bound is above 0.
    offset.x = std::min(std::max(offset.x, view.width - map.width), 0.0f);
    offset.y = std::min(std::max(offset.y, view.height - map.height), 0.0f);
    return offset;
}

void MapScroll::onEnter() {
    s2d::Node::onEnter();
    scrollView_->setTouchEnabled(GameArchiveManager::getInstance()->getTutorialCount() > kLastLockedTutorialStep);
    if (!isFirstEnter_) return;
    // Cleared before the timer is set, so entering again does not schedule a second draw.
    isFirstEnter_ = false;
    scheduleOnce([this](float) { drawTerritories(); }, kDrawDelay, kDrawKey);
}

// The main screen opens its first conversation as the map first enters, and a covered scene's
// timers stop: the first draw would wait the whole conversation under its notice. It keeps
// counting its 0.2 s instead, so the map is drawn when it shows again.
void MapScroll::onExit() {
    s2d::Node::onExit();
    if (!isFirstEnter_ && !isDrawn_) getScheduler()->resumeTarget(this);
}

void MapScroll::drawTerritories() {
    if (isDrawn_) return;
    isDrawn_ = true;
    territory_ = TerritoryMap::create();
    // Without a territory layer the notice still goes away, and updateCitys and requestRecolour
    // then do nothing.
    if (territory_ != nullptr) {
        territory_->setAnchorPoint(s2d::Vec2::ZERO);
        territory_->setPosition(0, 0);
        mapPicture_->addChild(territory_, kTerritoryZOrder);
    }
    updateCitys();
    notice_->setVisible(false);
}

void MapScroll::updateCitys() {
    if (territory_ == nullptr) return;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // The table is rebuilt for the whole catalogue on each run, which is why the event callbacks
    // can ignore the city they are given.
    std::map<int, int> holders;
    for (const CityInfo& city : GamePlayData::getInstance()->getAllCityInfos()) {
        holders[city.cityId] = archive->getTeamTypeForCity(city.cityId);
    }
    territory_->updateCitys(holders);
}

// Before the first draw nothing is kept: the draw reads the holders of its own moment.
void MapScroll::requestRecolour() {
    if (territory_ == nullptr || isScheduled(kRecolourKey)) return;
    // Requests made while this timer waits are dropped without loss, since updateCitys reads the
    // holders when it runs and not when it was asked.
    scheduleOnce([this](float) { updateCitys(); }, 0.0f, kRecolourKey);
}

bool MapScroll::isRecolourPending() const { return isScheduled(kRecolourKey); }

void MapScroll::onForcesWarEnd(TeamType, int, bool won) {
    if (won) requestRecolour();
}

void MapScroll::onBattleResultOccupy(int) { requestRecolour(); }

void MapScroll::onOccupyACityUpdated(int, int, bool) { requestRecolour(); }

void MapScroll::holdUnseenAnimations() {
    if (mapPicture_ == nullptr) return;
    for (s2d::Node* child : mapPicture_->getChildren()) {
        // The picture also carries the surface and the territory layer; the cast lets only the
        // city buttons through.
        if (auto* button = dynamic_cast<CityButton*>(child)) button->holdHiddenAnimations();
    }
}

CityButton* MapScroll::getCityButton(int city) const { return dynamic_cast<CityButton*>(mapPicture_->getChildByTag(city)); }
