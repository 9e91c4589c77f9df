/*
 * Builds a looping attack figure for an enemy general and sets his name beneath it. The general's
 * record, looked up by the placement's id, supplies the name and two animation keys, one of which
 * is drawn at random when the node is created. The first frame of that animation gives the figure
 * its size, from which the node's size and both positions follow. A missing key or an animation
 * without frames leads to an empty figure, not to a failed creation.
 */
#include "Battle/EnemyGeneralSprite.h"

#include <algorithm>

#include "Battle/BattleStage/FightingStage/InfantryData.h"
#include "Common/AnimationManager.h"
#include "Common/ScreenToolkit.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/ActionInterval.h"
#include "s2d/Animate.h"
#include "s2d/Animation.h"
#include "s2d/Label.h"
#include "s2d/Random.h"

namespace {
constexpr float kNameFontSize = 25;
const s2d::Color3B kNameColour(255, 255, 255);
constexpr float kNameHeightShare = 0.45f;
constexpr double kFirstAttackChance = 0.5;
}  // namespace

EnemyGeneralSprite* EnemyGeneralSprite::create(const SOLDIER_PLACEMENT& placement) {
    return s2d::create<EnemyGeneralSprite>(placement);
}

bool EnemyGeneralSprite::init(const SOLDIER_PLACEMENT& placement) {
    if (!s2d::Sprite::init()) return false;
    // Stored before the build, which reads the general id from the member.
    placement_ = placement;
    return initGeneralSprite();
}

bool EnemyGeneralSprite::initGeneralSprite() {
    // Every arm record of an enemy general carries the same look, made from his animation id.
    const InfantryData general = GamePlayData::getInstance()->getInfantryGeneralData(placement_.generalId, eSoldierSide_Enemy);
    // Drawn once per node, so the figure repeats the same attack for its whole life, while two
    // nodes of the same general may differ.
    const bool first = s2d::Random::getInstance()->unit() < kFirstAttackChance;
    const std::string& key = first ? general.ownBundle.attack1 : general.ownBundle.attack2;
    s2d::Animate* animate = key.empty() ? nullptr : AnimationManager::getInstance()->createAnimate(key.c_str());
    s2d::Animation* animation = animate != nullptr ? animate->getAnimation() : nullptr;
    // Guards the front() below, which needs at least one frame, and also decides whether there is
    // anything to run.
    const bool hasFrames = animation != nullptr && animation->getFrameCount() > 0;
    figure_ = hasFrames ? s2d::Sprite::createWithSpriteFrame(animation->getFrames().front()->getSpriteFrame())
                        : s2d::Sprite::create();
    figure_->setAnchorPoint(s2d::Vec2(0.5f, 0.0f));

    name_ = ScreenToolkit::systemLabel(general.name, kNameFontSize, kNameColour, s2d::Vec2(0.5f, 1.0f));
    const s2d::Size figureSize = figure_->getContentSize();
    const s2d::Size nameSize = name_->getContentSize();
    // The box is as wide as the wider part and as high as both together: a figure of 120 x 150
    // with a name of 80 x 30 gives 120 x 180. An empty figure adds nothing, so the name's size
    // remains.
    const s2d::Size size(std::max(figureSize.width, nameSize.width), figureSize.height + nameSize.height);
    setContentSize(size);

    // The figure stands with its feet at half the height, and the name hangs from 45% of it: in a
    // box 180 high the feet are at 90 and the name's top is at 81.
    figure_->setPosition(size.width / 2, size.height / 2);
    if (hasFrames) figure_->runAction(s2d::RepeatForever::create(animate));
    addChild(figure_);
    name_->setPosition(size.width / 2, kNameHeightShare * size.height);
    addChild(name_);
    return true;
}
