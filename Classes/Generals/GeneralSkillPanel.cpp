/*
 * Keeps the skill icons twice, as child nodes and in icons_, whose order decides their places.
 * Adding or removing an icon changes both and then lays the whole row out again.
 */
#include "Generals/GeneralSkillPanel.h"

#include "Generals/SkillSprite.h"
#include "s2d/Director.h"

GeneralSkillPanel* GeneralSkillPanel::create() { return s2d::create<GeneralSkillPanel>(); }

bool GeneralSkillPanel::init() {
    if (!s2d::Node::init()) return false;
    initPanel();
    return true;
}

void GeneralSkillPanel::initPanel() {
    // This icon is made to measure the strip's height and is not added; without it the height is
    // 0.
    SkillSprite* ruler = SkillSprite::create(eGeneralType_Ruler);
    const float height = ruler != nullptr ? ruler->getContentSize().height : 0.0f;
    setContentSize(s2d::Size(s2d::Director::getInstance()->getWinSize().width, height));
}

void GeneralSkillPanel::addSkillIcon(GENERAL_TYPES general) {
    SkillSprite* icon = SkillSprite::create(general);
    if (icon == nullptr) return;
    addChild(icon);
    icons_.pushBack(icon);
    updateSkillIconPointion();
}

void GeneralSkillPanel::removeSkillIcon(GENERAL_TYPES general) {
    // The icons that stay are gathered in a second list, so icons_ isn't changed while the loop
    // walks it.
    s2d::Vector<SkillSprite*> kept;
    for (SkillSprite* icon : icons_) {
        if (icon->getGeneral() == general) {
            icon->removeFromParent();
        } else {
            kept.pushBack(icon);
        }
    }
    icons_ = kept;
    updateSkillIconPointion();
}

void GeneralSkillPanel::updateSkillIconPointion() {
    const s2d::Size size = getContentSize();
    float i = 0;
    for (SkillSprite* icon : icons_) {
        // On a strip 640 wide, icons 80 wide get their centres at 600, 520 and 440.
        icon->setPosition(size.width - (i + 0.5f) * icon->getContentSize().width, size.height);
        i += 1;
    }
}
