/*
 * Assembles one map city from sprites, then keeps its look and its reaction to taps in step with
 * the game archive. The pieces are built once in initCityButton(); afterwards observer callbacks
 * change only visibility, frames, tint and the holder's tag. Those sprites are also the state: the
 * holder's tag says whether a tap counts, the visible flag marks an own city and the visible
 * swords mark a war. A touch passes through began, moved and ended, and toggleMenuButton() then
 * picks the screen from that state. Whatever shows or hides the swords or the warning must call
 * holdHiddenAnimations() afterwards.
 */
#include "Map/CityButton.h"

#include <algorithm>
#include <cmath>

#include "Common/AnimationManager.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/ShakeAction.h"
#include "Common/ShieldLayer.h"
#include "Common/DateHelper.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/HaremManager.h"
#include "Map/ForcesWarManager.h"
#include "s2d/Animate.h"
#include "s2d/Animation.h"
#include "s2d/ActionInterval.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Touch.h"

namespace {

constexpr const char* kFlagPicture = "ui_map_flag.png";
constexpr const char* kRedWarning = "ui_panel_tishihong_icon.png";
constexpr const char* kYellowWarning = "ui_panel_tishihuang_icon.png";
constexpr const char* kSwordAnimation = "ANI_FIGHT_SWORD";
constexpr const char* kPortraitFormat = "%s1.png";
const s2d::Vec2 kSwordsAt(0.5f, 0.6f);  // shares of the holder
const s2d::Vec2 kFlagAt(0.51f, 0.6f);
const s2d::Vec2 kPortraitAt(0.75f, 0.85f);
const s2d::Vec2 kWarningAt(0.15f, 0.95f);
constexpr float kPlateOverlap = 0.95f;  // the plate covers the icon's lowest 5 %
constexpr float kWarningPulseSeconds = 0.3f;
constexpr float kWarningPulseScale = 1.1f;
const s2d::Color3B kBright(255, 255, 255);
const s2d::Color3B kGrey(100, 100, 100);
// Both tops are inclusive whole percentages: 0 to 49 shows the red sign, 50 to 79 the yellow one,
// and from 80 on there is none.
constexpr int kRedWarningTop = 49;
constexpr int kYellowWarningTop = 79;
constexpr float kMoveShare = 0.25f;  // of the button's width, sideways, cancels the tap

constexpr const char* kShieldNotification = "SHIELD_XUZHOU";
constexpr const char* kHaveHaremReward = "NC_HAVEHAREM_REWARD";
constexpr const char* kGotHaremReward = "NC_GOTHAREM_REWARD";
// 15 too: the fifth level's win leads there, and the boss battle waits for the city; 12 and 18,
// the second trip and the boss battle, lead there after a relaunch.
constexpr int kShieldSteps[] = {1, 3, 11, 12, 13, 14, 15, 17, 18};
// At this step the tutorial counter moves on as soon as the notification is handled, without
// waiting for a tap on the city.
constexpr int kShieldStepThatAdvances = 13;
// "此时不强制引导": a finger alone points at the city; the player may do anything else.
constexpr int kUnforcedStep = 14;
constexpr int kCapitalCity = 1;
constexpr const char* kShieldHint = "选择攻打城";
constexpr int kShieldZOrder = 10;
// One level above the battle host, which is kHostLevelsUp = 4 levels up, so the spotlight is a
// sibling of the host and not part of the moving map.
constexpr int kShieldLevelsUp = 5;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeStrength = 3.0f;

constexpr const char* kWarFormat = "%s军(%d人)\n   VS\n%s军(%d人)！";
constexpr const char* kWarTitle = "势力正在交战";
constexpr int kSoldiersBase = 5000;
constexpr int kAttackerSoldiersPerCity = 600;
constexpr int kDefenderSoldiersPerCity = 60;

// Level 1 is the parent. The walk stops at the root, so a button not yet attached deep enough gets
// null, which the callers check.
s2d::Node* ancestor(const s2d::Node* node, int levels) {
    s2d::Node* up = node->getParent();
    for (int i = 1; i < levels && up != nullptr; ++i) up = up->getParent();
    return up;
}

// The range check keeps values outside the real teams, such as an attacker not yet set, away from
// the catalogue lookup.
std::string teamName(TeamType team) {
    if (team < eTeamType_Player || team > eTeamType_Last) return "";
    return GamePlayData::getInstance()->getInitTeamInfo(team).name;
}

int heldCount(TeamType team) {
    if (team < eTeamType_Player || team > eTeamType_Last) return 0;
    return static_cast<int>(GameArchiveManager::getInstance()->getTeamOccupiedCities(team).size());
}

}  // namespace

CityButton* CityButton::create(StateInfo state, CityInfo city) { return s2d::create<CityButton>(std::move(state), std::move(city)); }

// Only the defence observer is registered here; the others follow in initCityButton(), once the
// sprites their callbacks touch exist.
CityButton::CityButton() { GameArchiveManager::getInstance()->addGameDefUpgObserver(this); }

// Every registration made with this object has to be undone here, or a later report would call
// into a destroyed button. A new observer needs its removal added too. The touch listener is null
// when init() stopped before the layout, hence the check.
CityButton::~CityButton() {
    GameArchiveManager::getInstance()->removeGameDefUpgObserver(this);
    GameArchiveManager::getInstance()->removeOccupyACityObserver(this);
    AssetsBattle::getInstance()->removeBattleResultObserver(this);
    ForcesWarManager::getInstance()->removeForcesWarCooldownObserver(this);
    s2d::NotificationCenter::getInstance()->removeAllObservers(this);
    if (touchListener_ != nullptr) getEventDispatcher()->removeEventListener(touchListener_);
}

bool CityButton::init(StateInfo state, CityInfo city) {
    if (!s2d::Sprite::init()) return false;
    // Both records must be in place before initCityButton(), which reads the kind, the picture and
    // the city id from them.
    state_ = std::move(state);
    city_ = std::move(city);
    initCityButton();
    return true;
}

const char* CityButton::iconFrame(int cityKind) {
    switch (cityKind) {
        case 1: return "ui_ditu_shi232.png";
        case 2: return "ui_ditu_shi231.png";
        case 3: return "ui_ditu_chengchi.png";
        case 4: return "ui_ditu_guan.png";
        default: return nullptr;
    }
}

void CityButton::initCityButton() {
    touchListener_ = s2d::EventListenerTouchOneByOne::create();
    // The touch has to travel on, because each button on the map may claim the same one and the
    // map itself must still be able to scroll.
    touchListener_->setSwallowTouches(false);
    touchListener_->onTouchBegan = [this](s2d::Touch* touch, s2d::Event* event) { return onTouchBegan(touch, event); };
    touchListener_->onTouchMoved = [this](s2d::Touch* touch, s2d::Event* event) { onTouchMoved(touch, event); };
    touchListener_->onTouchEnded = [this](s2d::Touch* touch, s2d::Event* event) { onTouchEnded(touch, event); };
    touchListener_->onTouchCancelled = [this](s2d::Touch* touch, s2d::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);

    holder_ = s2d::Sprite::create();
    holder_->setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
    addChild(holder_);

    // A kind without an icon shows its plate alone.
    const char* iconName = iconFrame(city_.cityKind);
    if (iconName == nullptr) {
        // The flag is static, so one warning is written for the whole run, however many cities
        // lack an icon.
        static bool logged = false;
        if (!logged) s2d::logWarning("CityButton: city %d has kind %d, which has no icon", city_.cityId, city_.cityKind);
        logged = true;
    }
    s2d::Sprite* icon = iconName != nullptr ? ScreenToolkit::frameSprite(iconName) : nullptr;
    s2d::Sprite* plate = ScreenToolkit::frameSprite(city_.picture);
    const s2d::Size iconSize = icon != nullptr ? icon->getContentSize() : s2d::Size();
    const s2d::Size plateSize = plate->getContentSize();
    // The plate hangs from a point 95 % down the icon. With an icon 100 high and a plate 40 high
    // the button is 100 + 38 = 138 high, the icon spans 138 to 38 and the plate 43 to 3, so they
    // overlap by 5. Without an icon the drop is 0 and the plate fills the button exactly.
    const float plateDrop = icon != nullptr ? kPlateOverlap * iconSize.height : 0.0f;
    const float plateHeight = icon != nullptr ? kPlateOverlap * plateSize.height : plateSize.height;
    const s2d::Size size(std::max(iconSize.width, plateSize.width), iconSize.height + plateHeight);
    holder_->setContentSize(size);
    // Holder and button share one size, with the holder centred, so the holder's box covers the
    // button's area. The drag limit is measured on the button and the hit test on the holder.
    setContentSize(size);
    holder_->setPosition(size.width / 2, size.height / 2);
    if (icon != nullptr) {
        icon->setAnchorPoint(s2d::Vec2(0.5f, 1));
        icon->setPosition(size.width / 2, size.height);
        holder_->addChild(icon);
    }
    plate->setAnchorPoint(s2d::Vec2(0.5f, 1));
    plate->setPosition(size.width / 2, size.height - plateDrop);
    holder_->addChild(plate);

    swords_ = s2d::Sprite::create();
    swords_->setPosition(kSwordsAt.x * size.width, kSwordsAt.y * size.height);
    swords_->setVisible(false);
    if (s2d::Animate* fight = AnimationManager::getInstance()->createAnimate(kSwordAnimation)) {
        // Held until a war shows them, so they show the first picture until their first step.
        const auto& pictures = fight->getAnimation()->getFrames();
        if (!pictures.empty()) swords_->setSpriteFrame(pictures.front()->getSpriteFrame());
        swords_->runAction(s2d::RepeatForever::create(fight));
    }
    swords_->setColor(kBright);
    holder_->addChild(swords_);

    flag_ = ScreenToolkit::frameSprite(kFlagPicture);
    flag_->setPosition(kFlagAt.x * size.width, kFlagAt.y * size.height);
    flag_->setVisible(false);
    holder_->addChild(flag_);

    const int lady = HaremManager::getInstance()->getHaremTypeInCity(city_.cityId);
    // -1 means that no lady lives here; portrait_ then stays null, and so does what getPortrait()
    // returns.
    if (lady != -1) {
        const std::string look = GamePlayData::getInstance()->getHaremData(static_cast<HaremType>(lady)).animation;
        const std::vector<std::string> pieces = split_by_subchar(look, '-');
        // The part before the first "-" names the picture: "abc-def" leads to "abc1.png".
        portrait_ = ScreenToolkit::frameSprite(TextFormatter::format(kPortraitFormat, pieces.empty() ? "" : pieces.front()));
        portrait_->setPosition(kPortraitAt.x * size.width, kPortraitAt.y * size.height);
        holder_->addChild(portrait_);
    }

    warning_ = ScreenToolkit::frameSprite(kYellowWarning);
    warning_->setPosition(kWarningAt.x * size.width, kWarningAt.y * size.height);
    warning_->setVisible(false);
    // ScaleBy multiplies the current scale, so growing to 1.1 and then reversing ends where it
    // began and the endless loop does not drift. One pulse lasts 0.6 seconds.
    auto* grow = s2d::ScaleBy::create(kWarningPulseSeconds, kWarningPulseScale);
    warning_->runAction(s2d::RepeatForever::create(s2d::Sequence::create(grow, grow->reverse())));
    holder_->addChild(warning_);

    AssetsBattle::getInstance()->addBattleResultObserver(this);
    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    centre->addObserver(this, &CityButton::onGotHaremReward, kGotHaremReward);
    centre->addObserver(this, &CityButton::onHaveHaremReward, kHaveHaremReward);
    GameArchiveManager::getInstance()->addOccupyACityObserver(this);
    centre->addObserver(this, &CityButton::onAddShield_XuZhou, kShieldNotification);
    // Sets the first state, as the observers report only later changes. It touches the flag, the
    // warning, the swords and the holder's children, so it must come after all of them are built.
    updateCityButton();
    ForcesWarManager::getInstance()->addForcesWarCooldownObserver(this);
}

void CityButton::onEnter() {
    s2d::Sprite::onEnter();
    holdHiddenAnimations();  // the entry resumed them
}

void CityButton::holdHiddenAnimations() {
    const bool seen = isInHostsView();
    ScreenToolkit::holdActionsWhileHidden(swords_, seen);
    ScreenToolkit::holdActionsWhileHidden(warning_, seen);
}

// A button not yet under a battle host counts as seen.
bool CityButton::isInHostsView() const {
    const s2d::Node* battleHost = host();
    if (battleHost == nullptr) return true;
    // Both boxes are taken in world units, so the comparison still holds when the map between host
    // and button is scrolled or zoomed.
    auto worldBox = [](const s2d::Node* node) {
        const s2d::Vec2 centre = ScreenToolkit::worldCentre(node);
        const s2d::Size size = ScreenToolkit::worldSize(node);
        return s2d::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    };
    return worldBox(battleHost).intersectsRect(worldBox(holder_));
}

// Neighbours are read from the records of the held cities, not from this city's own, so a border
// counts when the held side lists it.
bool CityButton::bordersPlayerLand() const {
    GamePlayData* catalogue = GamePlayData::getInstance();
    for (const int held : GameArchiveManager::getInstance()->getTeamOccupiedCities(eTeamType_Player)) {
        // An id of 0 ends the list: with 3, 7, 0, 0 only cities 3 and 7 are looked up.
        if (held == 0) break;
        const CityInfo* record = catalogue->findCityInfo(held);
        if (record == nullptr) continue;
        const std::vector<int>& near = record->neighbourCityIds;
        if (std::find(near.begin(), near.end(), city_.cityId) != near.end()) return true;
    }
    return false;
}

void CityButton::updateCityButton() {
    const bool own = GameArchiveManager::getInstance()->getTeamTypeForCity(city_.cityId) == eTeamType_Player;
    flag_->setVisible(own);
    if (own) {
        // The archive reports a rate only when it changes, so the current one is fed through the
        // same callback. The cast cuts decimals off: 0.795 becomes 79 and still shows yellow.
        onGameDefUpg(city_.cityId, static_cast<int>(GamePlayData::getInstance()->getDefenceFailProbability(city_.cityId) * 100));
    } else {
        // onGameDefUpg() ignores cities the player does not hold, so a lost city's warning has to
        // be taken down here.
        warning_->setVisible(false);
        holdHiddenAnimations();
    }
    // The capital can be tapped whoever holds it; any other city must be the player's or border on
    // the player's land.
    const bool tappable = city_.cityId == kCapitalCity || own || bordersPlayerLand();
    holder_->setTag(tappable ? kTappableTag : kDeafTag);
    if (tappable) setLocalZOrder(kTappableZOrder);
    for (s2d::Node* child : holder_->getChildren()) {
        // The swords keep their full colour, so a war stands out even on a grey city, where a tap
        // still tells about it.
        if (child != swords_) child->setColor(tappable ? kBright : kGrey);
    }
}

bool CityButton::isTappable() const { return holder_->getTag() == kTappableTag; }

// Serves as the archive's callback and as a helper of updateCityButton(). Reports go to every
// button, so those for other cities are dropped first.
void CityButton::onGameDefUpg(int city, int rate) {
    if (city != city_.cityId) return;
    if (GameArchiveManager::getInstance()->getTeamTypeForCity(city) != eTeamType_Player) return;
    if (rate > kYellowWarningTop) {
        warning_->setVisible(false);
    } else {
        warning_->setSpriteFrame(rate <= kRedWarningTop ? kRedWarning : kYellowWarning);
        warning_->setVisible(true);
    }
    holdHiddenAnimations();
}

// The result is not looked at: a battle elsewhere can open or close this city by changing which
// land borders it, so everything is worked out again. The same holds for onOccupyACityUpdated().
void CityButton::onBattleResult(bool) { updateCityButton(); }

void CityButton::onOccupyACityUpdated(int, int, bool) { updateCityButton(); }

void CityButton::onForcesWarContinueUpdate(int city, TeamType team, std::vector<long long>&) {
    if (city != city_.cityId) return;
    swords_->setVisible(true);
    holdHiddenAnimations();
    // Kept for warMessage(), which needs the attacker at the time of the tap. onForcesWarEnd()
    // leaves both values standing; toggleMenuButton() reads them only while the swords show.
    attacker_ = team;
    attackedCity_ = city;
}

void CityButton::onForcesWarEnd(TeamType, int city, bool) {
    if (city != city_.cityId) return;
    swords_->setVisible(false);
    holdHiddenAnimations();
}

s2d::Node* CityButton::host() const { return ancestor(this, kHostLevelsUp); }

// A hidden map (under a fighting screen) takes no touch either.
bool CityButton::onTouchBegan(s2d::Touch* touch, s2d::Event*) {
    if (AssetsBattle::getInstance()->getIsAnyFighting()) return false;
    const s2d::Node* battleHost = host();
    if (battleHost == nullptr || !battleHost->isVisible()) return false;
    // The host's y is taken as its upper edge and compared with a world coordinate. With a top of
    // 900 and a height of 600, touches from 300 to 900 count; those on the bars above and below do
    // not.
    const float top = battleHost->getPositionY();
    const float y = touch->getLocation().y;
    if (y > top || y < top - battleHost->getContentSize().height) return false;
    if (!isEffectivelyVisible()) return false;
    isMoved_ = false;
    touchStartX_ = touch->getLocation().x;
    // Where the finger lies on the button is not checked yet, so several buttons may follow one
    // touch. The hit test waits for onTouchEnded().
    return true;
}

void CityButton::onTouchMoved(s2d::Touch* touch, s2d::Event*) {
    // Only sideways travel counts. On a button 80 wide, 20 still makes a tap and 21 does not;
    // moving back does not restore the tap, as the mark stays until the touch ends.
    if (std::abs(touch->getLocation().x - touchStartX_) > kMoveShare * getContentSize().width) isMoved_ = true;
}

void CityButton::onTouchEnded(s2d::Touch* touch, s2d::Event*) {
    if (isMoved_) {
        isMoved_ = false;
        return;
    }
    // A city out of reach answers as well while a war runs there, because toggleMenuButton() then
    // only shows the message.
    if (!isTappable() && !swords_->isVisible()) return;
    // The holder's bounding box is in the button's coordinates, so the world point is converted
    // into that space first.
    if (!holder_->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) return;
    toggleMenuButton(this);
}

std::string CityButton::warMessage() const {
    const TeamType defender = GameArchiveManager::getInstance()->getTeamTypeForCity(attackedCity_);
    // An attacker holding 3 cities is shown with 5000 + 3 * 600 = 6800 soldiers, a defender
    // holding 10 with 5000 + 10 * 60 = 5600. The defender is whoever holds the city at the moment
    // of the tap.
    return TextFormatter::format(kWarFormat, teamName(attacker_), kSoldiersBase + kAttackerSoldiersPerCity * heldCount(attacker_),
                                 teamName(defender), kSoldiersBase + kDefenderSoldiersPerCity * heldCount(defender));
}

void CityButton::removeGuideFinger() {
    // The finger is a child of the map, not of the button, so it has to be found through the
    // parent by its tag.
    if (city_.cityId == kCapitalCity && getParent() != nullptr) getParent()->removeChildByTag(FingerSprite::kGuideFingerTag);
}

void CityButton::toggleMenuButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    removeGuideFinger();
    SceneManager* scenes = SceneManager::getInstance();
    // The order of the checks matters: a war comes before ownership, so tapping an own city under
    // attack shows the message and not its defence. What is left after both is a city to attack.
    if (swords_->isVisible()) {
        scenes->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, warMessage(), kWarTitle, false);
        return;
    }
    if (flag_->isVisible()) {
        scenes->pushSceneWithDispalyLayer(eDisplayLayer_CityDefence, &city_, false);
        return;
    }
    // The battle screen gets a local copy, so nothing done to that argument reaches the button's
    // own record.
    CityInfo city = city_;
    scenes->pushSceneWithDispalyBattleLayer(eDisplayLayer_BattlePreparation, city);
}

void CityButton::onAddShield_XuZhou(s2d::Ref*) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const int step = archive->getTutorialCount();
    if (std::find(std::begin(kShieldSteps), std::end(kShieldSteps), step) == std::end(kShieldSteps)) return;
    if (city_.cityId == kCapitalCity && step == kUnforcedStep) {
        // The finger sits one above kTappableZOrder, so that the raised buttons do not cover it.
        ScreenToolkit::addGuideFinger(getParent(), holder_, kShieldHint, FingerSprite::eHintAlignment_Right,
                                      kTappableZOrder + 1, FingerSprite::kGuideFingerTag);
    } else if (city_.cityId == kCapitalCity) {
        // The unforced step's finger may still be on the map and would point at the city beside
        // the spotlight's own.
        removeGuideFinger();
        s2d::Node* stage = ancestor(this, kShieldLevelsUp);
        auto* spotlight = ShieldLayer::create(holder_->convertToWorldSpace(holder_->getAnchorPointInPoints()),
                                              ScreenToolkit::worldSize(holder_), FingerSprite::eFingerDirection_Up,
                                              kShieldHint, FingerSprite::eHintAlignment_Centre, true);
        if (stage != nullptr && spotlight != nullptr) stage->addChild(spotlight, kShieldZOrder);
    }
    if (step == kShieldStepThatAdvances) archive->setTutorialCount(step + 1);
}

void CityButton::checkHaremCanGetReward() {
    // The shake runs on the button itself, while the swords and the warning loop on their own
    // sprites. That is why onGotHaremReward() can stop all actions here without freezing those
    // two.
    runAction(s2d::RepeatForever::create(s2d::Sequence::create(ShakeAction::create(kShakeSeconds, kShakeStrength))));
}

void CityButton::onHaveHaremReward(s2d::Ref*) {
    // The reward belongs to the state, not the city, so every button of that state starts to shake
    // together.
    if (GameArchiveManager::getInstance()->getIsHaveHaremGirlGoOutReward(state_.stateId)) checkHaremCanGetReward();
}

void CityButton::onGotHaremReward(s2d::Ref*) {
    if (!GameArchiveManager::getInstance()->getIsHaveHaremGirlGoOutReward(state_.stateId)) stopAllActions();
}

std::string CityButton::describeContent() const {
    const s2d::Vec2 at = convertToWorldSpace(s2d::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    // A war does not show in this word: a city out of reach reads "closed" even while its swords
    // make it answer a tap.
    const char* state = flag_->isVisible() ? "own" : (isTappable() ? "open" : "closed");
    return "city=" + std::to_string(city_.cityId) + " " + state + " at=" + std::to_string(static_cast<int>(at.x)) + "," +
           std::to_string(static_cast<int>(at.y));
}
