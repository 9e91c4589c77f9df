/*
 * Animates one figure on the kowtow stage, where the ruler and the ministers behave differently.
 * The ruler idles, bows when kowtow or a quindarCrazy method asks, and changes place and
 * animations when a fight starts or ends. A minister stays hidden until unlocked, then repeats its
 * own bow with a pause between rounds. Animations run on the inner sprite, while visibility and
 * the delayed appearance belong to the node. The fight and unlock changes arrive as notifications,
 * observed from init until the destructor.
 */
#include "MainScreen/KowtowMinister.h"

#include <algorithm>
#include <cstdio>

#include "Common/AnimationManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "MainScreen/MinisterUpgItem.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Animate.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Random.h"

namespace {

constexpr const char* kMinisterBowKey = "ANI_kowtow_minister_ani";
constexpr const char* kPeaceIdle = "ANI_kowtow_sodrun_ani_idle";
constexpr const char* kCrazy1 = "ANI_kowtow_sodrun_ani_crazy1";
constexpr const char* kCrazy2 = "ANI_kowtow_sodrun_ani_crazy2";
constexpr const char* kBattleIdle = "ANI_kowtow_sodrun_battle_idle";
constexpr const char* kBattleWornIdle = "ANI_kowtow_sodrun_battle_badDrums_idle";
constexpr const char* kBattleFast = "ANI_kowtow_sodrun_battle_fast";
constexpr const char* kBattleDrums = "ANI_kowtow_sodrun_battle_drums";
const s2d::Vec2 kBattlePlace(0.5f, 0.4f);

// The index is appended to the prefix, so 3 gives "ANI_kowtow_minister_ani3"; the registry must
// hold a key of that form for each figure.
std::string bowKey(int index) {
    char key[64];
    std::snprintf(key, sizeof key, "%s%d", kMinisterBowKey, index);
    return key;
}

bool drumsWornOut() { return MinisterDataHelper::getInstance()->getDrumsLifeValue() <= 0.0f; }

}  // namespace

// The registry's animation is cloned so the restore flag stays with the figures.
s2d::Animate* KowtowMinister::createFigureAnimate(const std::string& key) {
    s2d::Animation* registered = AnimationManager::getInstance()->getAnimation(key.c_str());
    // A missing animation is logged and passed on as null, so every caller has to check before
    // running it.
    if (registered == nullptr) {
        s2d::logWarning("stage figure: no animation %s", key.c_str());
        return nullptr;
    }
    s2d::Animation* animation = registered->clone();
    animation->setRestoreOriginalFrame(true);
    return s2d::Animate::create(animation);
}

s2d::Sprite* KowtowMinister::addFigure(s2d::Node* holder, const std::string& firstFrame) {
    s2d::Sprite* figure = s2d::Sprite::createWithSpriteFrameName(firstFrame);
    if (figure == nullptr) return nullptr;
    // The holder takes the picture's size and a centred anchor, so placing the holder places the
    // middle of the figure.
    holder->setContentSize(figure->getContentSize());
    holder->setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
    figure->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
    holder->addChild(figure);
    return figure;
}

KowtowMinister* KowtowMinister::create(int index) { return s2d::create<KowtowMinister>(index); }

bool KowtowMinister::init(int index) {
    if (!s2d::Node::init()) return false;
    index_ = index;
    const MinisterData row = GamePlayData::getInstance()->getMinisterData(index);
    figure_ = addFigure(this, row.kowtowAni.prefix + "1.png");
    // Without its first frame the figure can't be shown, and creation fails as a whole.
    if (figure_ == nullptr) return false;
    setVisible(false);

    // The ruler's idle has to start here, because autoKowtow, reached through unlockMinister,
    // returns at once for the ruler.
    if (isRuler()) startIdle(false);
    // Figures unlocked in an earlier session appear at once; one unlocked later comes in through
    // the notification with a delay.
    if (GameArchiveManager::getInstance()->getMinisterLevel(index) >= 1) unlockMinister(false);

    auto* center = s2d::NotificationCenter::getInstance();
    center->addObserver(this, &KowtowMinister::onReceivedMinisterUnlcoked, "NC_MINISTER_KOWTOW_UNLOCKED");
    center->addObserver(this, &KowtowMinister::onStartFight, "NC_START_FIGHTING");
    center->addObserver(this, &KowtowMinister::onExitFight, "NC_FIGHT_OVER");
    return true;
}

// The notification center holds this object as a target, so it must be taken out before it is
// destroyed.
KowtowMinister::~KowtowMinister() { s2d::NotificationCenter::getInstance()->removeAllObservers(this); }

void KowtowMinister::kowtow(int times) { bow(bowKey(0).c_str(), kBattleDrums, times); }

void KowtowMinister::quindarCrazy1(int times) { bow(kCrazy1, kBattleFast, times); }

void KowtowMinister::quindarCrazy2(int times) { bow(kCrazy2, kBattleFast, times); }

void KowtowMinister::bow(const char* peaceKey, const char* battleKey, int times) {
    // A request during a running bow is dropped, not queued.
    if (kowtowing_) return;
    kowtowing_ = true;
    figure_->stopAllActions();
    const bool battle = AssetsBattle::getInstance()->getIsAnyFighting();
    s2d::Animate* animate = createFigureAnimate(battle ? battleKey : peaceKey);
    if (animate == nullptr) {
        // The guard was already set above, so it must be released here too, or a missing animation
        // would block all later bows. It also brings the idle back.
        setIsKowtowing(false);
        return;
    }
    // At least one bow is played: 0 or -1 becomes 1, and the clamp comes before the cast because
    // -1 as unsigned would be a huge count.
    figure_->runAction(s2d::Sequence::create(s2d::Repeat::create(animate, static_cast<unsigned>(std::max(times, 1))),
                                             s2d::CallFunc::create([this] { setIsKowtowing(false); })));
}

void KowtowMinister::setIsKowtowing(bool kowtowing) {
    kowtowing_ = kowtowing;
    figure_->stopAllActions();
    // The idle follows the fight state at the end of the bow, not the one at its start.
    startIdle(AssetsBattle::getInstance()->getIsAnyFighting());
}

// Adds a loop without stopping what runs, so callers stop the figure's actions first; in init
// there is nothing to stop yet. The drums' wear is read once, so a running idle keeps its look
// until the next start.
void KowtowMinister::startIdle(bool battle) {
    const char* key = battle ? (drumsWornOut() ? kBattleWornIdle : kBattleIdle) : kPeaceIdle;
    s2d::Animate* animate = createFigureAnimate(key);
    if (animate == nullptr) return;
    figure_->runAction(s2d::RepeatForever::create(animate));
}

void KowtowMinister::unlockMinister(bool animated) {
    // A summon still waiting to show counts as shown: a second one starts no second loop.
    if (isVisible() || getActionByTag(kUnlockActionTag) != nullptr) return;
    if (animated) {
        // Runs on the node and not on the sprite, so stopping the sprite's actions can't cancel
        // the appearance. The tag lets the check above find it while it waits.
        s2d::Action* show = s2d::Sequence::create(s2d::DelayTime::create(kUnlockDelay), s2d::Show::create());
        show->setTag(kUnlockActionTag);
        runAction(show);
    } else {
        setVisible(true);
    }
    // The bow loop starts right away, even while the node is still hidden by the delay.
    autoKowtow();
}

void KowtowMinister::autoKowtow() {
    if (isRuler()) return;
    // The draw from 0 to 1 is stretched to -1 to 1, so 0.5 gives exactly kLoopPause and the ends
    // give it minus or plus the full spread. It is drawn once per loop start, which keeps the
    // ministers from bowing in step.
    const float pause = static_cast<float>(kLoopPause + kLoopPauseSpread * (s2d::Random::getInstance()->unitClosed() * 2.0 - 1.0));
    s2d::Animate* animate = createFigureAnimate(bowKey(index_));
    if (animate == nullptr) return;
    figure_->runAction(s2d::RepeatForever::create(s2d::Sequence::create(animate, s2d::DelayTime::create(pause))));
}

void KowtowMinister::playSpecialAnimation(const std::string& key) {
    // Built before anything is stopped, so an unknown key leaves the current loop running.
    s2d::Animate* animate = createFigureAnimate(key);
    if (animate == nullptr) return;
    figure_->stopAllActions();
    figure_->runAction(s2d::Sequence::create(animate, s2d::DelayTime::create(kSpecialRest),
                                             s2d::CallFunc::create([this] { autoKowtow(); })));
}

void KowtowMinister::onReceivedMinisterUnlcoked(s2d::Ref* row) {
    auto* item = dynamic_cast<MinisterUpgItem*>(row);
    // Every figure observes this notification, and the ID picks the one it is meant for. The cast
    // gives null for any other sender type, which is ignored.
    if (item != nullptr && item->getMinisterID() == index_) unlockMinister(true);
}

void KowtowMinister::onStartFight(s2d::Ref*) {
    // Ministers keep their loop through a fight. Without a parent there is no area to place the
    // ruler in.
    if (!isRuler() || getParent() == nullptr) return;
    const s2d::Size area = getParent()->getContentSize();
    setPosition(area.width * kBattlePlace.x, area.height * kBattlePlace.y);
    figure_->stopAllActions();
    startIdle(true);
    // Stopping the actions also removed the callback that ends a bow, so the guard is cleared by
    // hand; otherwise a bow cut short here would block every later one.
    kowtowing_ = false;
}

void KowtowMinister::onExitFight(s2d::Ref*) {
    if (!isRuler() || getParent() == nullptr) return;
    const s2d::Size area = getParent()->getContentSize();
    const s2d::Vec2 place = GamePlayData::getInstance()->getMinisterData(0).kowtowAni.position;
    // The stored y counts down from the top, unlike kBattlePlace: in a 500-high area 0.3 becomes
    // 350, while the battle place's 0.4 is 200 from the bottom.
    setPosition(area.width * place.x, area.height * (1.0f - place.y));
    figure_->stopAllActions();
    // The peace idle is asked for outright, so it doesn't depend on whether AssetsBattle has
    // already cleared its fighting state.
    startIdle(false);
    kowtowing_ = false;
}
