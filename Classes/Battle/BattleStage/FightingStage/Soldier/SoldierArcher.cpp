/*
 * Brings an archer within range and wounds its target from there with an arrow or a lightning
 * bolt. startMoving schedules moveUpdate, which hands over to the attack timer once the target is
 * near enough; doAttacking then launches a shot, and arrowShooted deals the damage when it lands.
 * A general's name decides the look of the shot, not its damage. Flying arrows are siblings of the
 * archer and are kept in m_arrows, because their callbacks point back to it.
 */
#include "Battle/BattleStage/FightingStage/Soldier/SoldierArcher.h"

#include <algorithm>
#include <cmath>

#include "Common/AudioManager.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/LightningBoltNode.h"
#include "s2d/ParticleSystem.h"
#include "s2d/Scheduler.h"

namespace {
constexpr const char* kFirstFrame = "battle_ani_archerofgreen_attack1.png";
constexpr const char* kArrowFrame = "battle_archer.png";
constexpr const char* kFireEffect = "FireBall.plist";
constexpr const char* kIceEffect = "IceCrystal.plist";
constexpr float kMoveStep = 0.0167f;
constexpr float kSpeedPerScale = 75.0f;
constexpr float kRangeInWidths = 6.0f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kLightningDelay = 0.2f;
constexpr float kIceFadeSeconds = 0.5f;
constexpr float kArrowFadeSeconds = 2.0f;

const char* const kLightningNames[] = {"焦触", "曹性", "黄权", "赵范", "周瑜", "孙策", "甄姬", "蔡文姬", "王弼", "诸葛亮"};
const char* const kFireNames[] = {"韩暹", "樊稠", "夏昭", "高顺", "忙牙长", "孙尚香", "刘循",
                                  "练师", "贾诩", "桓范", "张承", "庞统", "张角"};
const char* const kIceNames[] = {"张梁", "徐荣", "甄宓", "陈宫", "蒯良", "杨秋", "陆逊", "全琮", "郭嘉", "朱灵", "小乔", "貂蝉"};

template <size_t N>
bool listed(const char* const (&names)[N], const std::string& name) {
    return std::any_of(std::begin(names), std::end(names), [&name](const char* n) { return name == n; });
}

// Shared by all archers; negative means not yet measured. The first one to walk sets it from its
// own scale, and the others use that value whatever theirs is.
float g_movingSpeed = -1.0f;

// One arrow in about thirteen makes its sound.
bool soundThisTime(double r) { return r * 20.0 + 0.5 > 19.0; }
}  // namespace

void SoldierArcher::forgetMovingSpeed() { g_movingSpeed = -1.0f; }

SoldierArcher* SoldierArcher::create(SOLDIER_PLACEMENT* placement) { return s2d::create<SoldierArcher>(placement); }

bool SoldierArcher::init(SOLDIER_PLACEMENT* placement) {
    if (placement == nullptr || !initWithSpriteFrameName(kFirstFrame)) return false;
    initData(placement);
    return true;
}

SoldierArcher::~SoldierArcher() {
    unscheduleAllCallbacks();
    // No arrow may call back into a destroyed archer.
    for (s2d::Sprite* arrow : m_arrows) {
        // Stopping the actions first also keeps removeArrow from being called while this loop
        // walks the list.
        arrow->stopAllActions();
        if (arrow->getParent() != nullptr) arrow->removeFromParent();
    }
    m_arrows.clear();
}

void SoldierArcher::initData(SOLDIER_PLACEMENT* placement) {
    initPlacement(*placement, eSoldierType_Archer);
    prepareDataBeforeFighting();
}

void SoldierArcher::prepareDataBeforeFighting() {
    GamePlayData* data = GamePlayData::getInstance();
    const ArcherData record =
        isGeneral() ? data->getArcherGeneralData(m_placement.generalId, m_placement.side) : data->getArcherData();
    m_attackInterval = record.attackInterval;
    loadFigures(record.ownBundle, record.enemyBundle);
}

void SoldierArcher::onEnter() {
    BaseSoldier::onEnter();
    // Fixed at entry from the scale of that moment: a figure 40 points wide at scale 0.8 reaches
    // 40 * 0.8 * 6 = 192 points.
    m_attackRange = getContentSize().width * getScale() * kRangeInWidths;
}

SoldierArcher::ArrowKind SoldierArcher::arrowKindOf(const std::string& name) {
    // Names must match exactly, and one found in no list gets the plain arrow.
    if (listed(kLightningNames, name)) return ArrowKind::Lightning;
    if (listed(kFireNames, name)) return ArrowKind::Fire;
    if (listed(kIceNames, name)) return ArrowKind::Ice;
    return ArrowKind::Normal;
}

SoldierArcher::ArrowKind SoldierArcher::getArrowKind() const {
    return isGeneral() ? arrowKindOf(m_placement.name) : ArrowKind::Normal;
}

void SoldierArcher::startMoving() {
    BaseSoldier::startMoving();
    unschedule(&SoldierArcher::moveUpdate);
    schedule(&SoldierArcher::moveUpdate, kMoveStep);
}

void SoldierArcher::stopMoving() {
    BaseSoldier::stopMoving();
    unschedule(&SoldierArcher::moveUpdate);
}

void SoldierArcher::onSoldierDied(BaseSoldier* dead) {
    BaseSoldier::onSoldierDied(dead);
    stopMoving();
    stopAttackTimer();
}

void SoldierArcher::moveUpdate(float dt) {
    if (!m_isMoving) return;
    if (g_movingSpeed < 0.0f) g_movingSpeed = kSpeedPerScale * getScale();
    const s2d::Vec2 position = getPosition();
    const s2d::Vec2 destination =
        m_isMovingBack ? m_initialPosition : (m_attackTarget != nullptr ? m_attackTarget->getPosition() : s2d::Vec2());
    const s2d::Vec2 offset = destination - position;
    const float length = offset.length();
    // The factor dt / (length / speed) moves the unit speed * dt points towards the goal whatever
    // the distance; the check avoids a division by zero.
    if (length != 0.0f) setPosition(position + offset * (dt / (length / g_movingSpeed)));
    if (!m_isMovingBack && m_attackTarget != nullptr) {
        // length was taken before this step, so the range is judged from where the unit stood at
        // the start of the tick.
        if (m_attackRange >= length) {
            faceTowards(m_attackTarget);
            stopMoving();
            restartAttackTimer(m_attackInterval);
        }
    } else if (detectCollisionWithPoint(destination)) {
        setState(eSoldierState_Idle);
        setFlippedX(false);
        stopMoving();
    }
}

void SoldierArcher::doAttacking(float) {
    if (m_attackTarget == nullptr) return;
    const SoldierState state = randomUnit() < 0.5 ? eSoldierState_Attack2 : eSoldierState_Attack1;
    faceTowards(m_attackTarget);
    setState(state);
    runArrowAnimation(m_attackTarget);
    // Tested after the shot, so a target that has left the range is shot at once more before it is
    // given up.
    if (m_attackTarget != nullptr && getPosition().distance(m_attackTarget->getPosition()) > m_attackRange) stopAttacking();
}

void SoldierArcher::runArrowAnimation(BaseSoldier* target) {
    if (target == nullptr || getParent() == nullptr) return;
    const ArrowKind kind = getArrowKind();
    AudioManager* audio = AudioManager::getInstance();
    if (kind == ArrowKind::Lightning) {
        auto* bolt = s2d::LightningBoltNode::create(getPosition(), target->getPosition());
        getParent()->addChild(bolt);
        bolt->flash(true);
        audio->playGameEffect(eEffect_Thunder, false);
        // The bolt wounds through an action of the archer, so the archer's death cancels the hit;
        // an arrow carries its own actions and flies on.
        runAction(s2d::Sequence::create(s2d::DelayTime::create(kLightningDelay),
                                        s2d::CallFunc::create([this] { arrowShooted(); })));
        return;
    }
    auto* arrow = s2d::Sprite::createWithSpriteFrameName(kArrowFrame);
    if (arrow == nullptr) return;
    const double r1 = randomUnit() * 2.0 - 1.0;
    // The tilt varies by up to five degrees: r1 = 0.4 gives 47 for a flipped archer and -43
    // otherwise. The flight then turns the arrow to about 135 or -135.
    arrow->setRotation(static_cast<float>(isFlippedX() ? 45.0 + 5.0 * r1 : 5.0 * r1 - 45.0));
    arrow->setScale(getScale());
    const s2d::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    // The arrow is a child of the archer's parent, so its start has to be converted into that
    // space.
    const s2d::Vec2 start = getParent()->convertToNodeSpace(convertToWorldSpace(centre));
    arrow->setPosition(start);
    getParent()->addChild(arrow);
    addArrow(arrow);

    const s2d::Vec2 end = target->getPosition();
    s2d::BezierConfig arc;
    // Both control points lie halfway along and one archer's height above the target: from (100,
    // 200) to (300, 180), with a height of 50 at scale 0.8, that is (200, 220). The end is fixed
    // at launch and does not follow the target.
    arc.controlPoint_1 = s2d::Vec2(start.x + (end.x - start.x) / 2, end.y + getContentSize().height * getScale());
    arc.controlPoint_2 = arc.controlPoint_1;
    arc.endPosition = end;
    const double r2 = randomUnit() * 2.0 - 1.0;
    const float turn = static_cast<float>(getPositionX() > end.x ? 5.0 * r2 - 135.0 : 5.0 * r2 + 135.0);
    auto* flight = s2d::Spawn::create(s2d::BezierTo::create(kFlightSeconds, arc), s2d::RotateTo::create(kFlightSeconds, turn));

    if (kind == ArrowKind::Fire || kind == ArrowKind::Ice) {
        auto* effect = s2d::ParticleSystemQuad::create(kind == ArrowKind::Fire ? kFireEffect : kIceEffect);
        // If the particle effect cannot be created, the arrow flies without it and wounds as
        // usual.
        if (effect != nullptr) {
            effect->setAutoRemoveOnFinish(true);
            effect->setPosition(arrow->getContentSize().width / 2, arrow->getContentSize().height / 2);
            arrow->addChild(effect);
        }
    }
    const float fade = kind == ArrowKind::Ice ? kIceFadeSeconds : kArrowFadeSeconds;
    // The wound comes on landing, after half a second; removeArrow then takes the faded arrow off
    // the list before RemoveSelf takes it out of the scene.
    arrow->runAction(s2d::Sequence::create(flight, s2d::CallFunc::create([this] { arrowShooted(); }),
                                           s2d::FadeOut::create(fade),
                                           s2d::CallFunc::create([this, arrow] { removeArrow(arrow); }),
                                           s2d::RemoveSelf::create()));
    if (!soundThisTime(randomUnit())) return;
    const eEFFECT_TYPE sound = kind == ArrowKind::Fire ? eEffect_Fireball : kind == ArrowKind::Ice ? eEffect_IceBreak : eEffect_Arrow;
    audio->playGameEffect(sound, false);
}

void SoldierArcher::arrowShooted() {
    // The damage goes to the target held at the moment of landing; when none is held, the shot
    // does nothing.
    if (m_attackTarget != nullptr) m_attackTarget->beAttacked(this);
}
