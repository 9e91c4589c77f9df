/*
 * Wraps a general's skill picture in a sprite: init stores the general, getSkillIcon maps it to a
 * file name, and the picture becomes a child that gives this sprite its size.
 */
#include "Generals/SkillSprite.h"

#include "Common/ScreenToolkit.h"
#include "s2d/Assert.h"

namespace {
constexpr int kGeneralTypes = 21;
}  // namespace

SkillSprite* SkillSprite::create(GENERAL_TYPES general) { return s2d::create<SkillSprite>(general); }

bool SkillSprite::init(GENERAL_TYPES general) {
    if (!s2d::Sprite::init()) return false;
    general_ = general;
    initSkillSprite();
    return true;
}

std::string SkillSprite::getSkillIcon(GENERAL_TYPES general) {
    // If execution goes on after a failed check, the result is the same empty name as for a
    // general without a picture.
    if (!S2D_ASSERT(general >= 0 && general < kGeneralTypes)) return {};
    switch (static_cast<int>(general)) {
        case 13: return "ui_battle_general_huangzhong_skill.png";
        case 14: return "ui_battle_general_machao_skill.png";
        case 15: return "ui_battle_general_zhangfei_skill.png";
        case 16: return "ui_battle_general_zhaoyun_skill.png";
        case 17: return "ui_battle_general_guanyu_skill.png";
        case 18: return "ui_battle_general_zhugeliang_skill.png";
        case 20: return "ui_battle_general_sodrun_skill.png";
        default: return {};
    }
}

void SkillSprite::initSkillSprite() {
    const std::string icon = getSkillIcon(general_);
    // Without an icon name a blank sprite stands in, so the child exists and its size can still be
    // read below.
    s2d::Sprite* picture = icon.empty() ? s2d::Sprite::create() : ScreenToolkit::frameSprite(icon);
    // The picture hangs down from its position, centred on it.
    picture->setAnchorPoint(s2d::Vec2(0.5f, 1));
    picture->setPosition(getPosition());
    addChild(picture);
    setContentSize(picture->getContentSize());
}
