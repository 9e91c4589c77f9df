#include "Generals/SkillUpgLayer.h"

SkillUpgLayer* SkillUpgLayer::create(GENERAL_TYPES general) { return s2d::create<SkillUpgLayer>(general); }

bool SkillUpgLayer::init(GENERAL_TYPES general) {
    general_ = general;
    return StandInPopupLayer::init();
}
