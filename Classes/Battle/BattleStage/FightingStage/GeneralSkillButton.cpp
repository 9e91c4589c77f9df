/*
 * Assembles a menu button from child nodes and lets two setters change what they show. init stores
 * the general and the size before initButton, which lays the children out from them. The setters
 * use those children without a null check, so they need a button whose init succeeded. Both take
 * percentages and both touch the ready mark: setAnger shows or hides it, and setBlood hides it
 * when the general falls.
 */
#include "Battle/BattleStage/FightingStage/GeneralSkillButton.h"

#include "Common/AnimationManager.h"
#include "Common/ScreenToolkit.h"
#include "GeneralData/GeneralDataHelper.h"
#include "s2d/ActionInterval.h"
#include "s2d/Animate.h"
#include "s2d/Label.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kEmptyLanePortrait = "ui_buz_iconk.png";
constexpr const char* kEmptyLaneName = "未知";
constexpr const char* kFallenName = "阵亡";
constexpr const char* kReadyMarkPicture = "ui_zhandou_tubiao2.png";
constexpr const char* kFallenMarkPicture = "ui_battleDie.png";
constexpr const char* kNameFont = "minijianhuali.fnt";
constexpr const char* kBarFramePicture = "ui_houbu_tianan.png";
constexpr const char* kBloodBarPicture = "ui_houbu_xietiao.png";
constexpr const char* kAngerBarPicture = "ui_houbu_nuqi.png";
constexpr const char* kAngerFullAnimation = "ANI_Anger_Full";

constexpr float kNameOffsetX = 1.03f;   // of the portrait's width
constexpr float kNameOffsetY = 0.45f;   // of the portrait's height
constexpr float kBloodFrameY = 0.42f;   // of the button's height
constexpr float kAngerFrameY = 0.18f;
constexpr float kAngerFullX = 0.8f;     // of the button's width
constexpr float kBlinkSeconds = 0.5f;
constexpr int kReadyMarkZOrder = 1;
constexpr int kBarFrameZOrder = 1;
// Negative, so the glow is drawn behind the portrait and the bars.
constexpr int kAngerFullZOrder = -1;

// A horizontal bar filling from the left, in the centre of its frame.
s2d::ProgressTimer* addBar(s2d::Node* frame, const char* picture, float percent) {
    auto* bar = s2d::ProgressTimer::create(ScreenToolkit::frameSprite(picture));
    bar->setType(s2d::ProgressTimer::Type::BAR);
    // Midpoint x 0 pins the left end and the change rate (1, 0) varies the width only, so 25
    // percent shows the left quarter at full height.
    bar->setMidpoint(s2d::Vec2(0, 0.5f));
    bar->setBarChangeRate(s2d::Vec2(1, 0));
    bar->setPercentage(percent);
    const s2d::Size size = frame->getContentSize();
    bar->setPosition(size.width / 2, size.height / 2);
    frame->addChild(bar);
    return bar;
}

}  // namespace

GeneralSkillButton* GeneralSkillButton::create(s2d::Size size, GENERAL_TYPES general, const s2d::MenuCallback& callback) {
    return s2d::create<GeneralSkillButton>(size, general, callback);
}

bool GeneralSkillButton::init(s2d::Size size, GENERAL_TYPES general, const s2d::MenuCallback& callback) {
    // No sprites are passed: the size comes from setContentSize and the look from the children
    // added in initButton.
    if (!initWithNormalSprite(nullptr, nullptr, nullptr, callback)) return false;
    m_general = general;
    setContentSize(size);
    initButton();
    return true;
}

void GeneralSkillButton::initButton() {
    const s2d::Size size = getContentSize();
    std::string portrait = kEmptyLanePortrait;
    std::string name = kEmptyLaneName;
    // A lane without a general skips the lookup and keeps the placeholder portrait and name.
    if (m_general != eGeneralType_None) {
        const MyGeneralOverviewData& row = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(m_general);
        portrait = row.portrait;
        name = row.name;
    }
    m_portrait = ScreenToolkit::frameSprite(portrait);
    m_portrait->setAnchorPoint(s2d::Vec2(0, 0.5f));
    m_portrait->setPosition(0, size.height / 2);
    addChild(m_portrait, 0);

    m_readyMark = ScreenToolkit::frameSprite(kReadyMarkPicture);
    m_readyMark->setAnchorPoint(s2d::Vec2(0, 0.5f));
    m_readyMark->setPosition(m_portrait->getPosition());
    m_readyMark->setVisible(false);
    // The blink runs from the start, even while the mark is hidden. It changes only the opacity,
    // so the setters can switch visibility without touching the action. One cycle takes 1 second.
    m_readyMark->runAction(s2d::RepeatForever::create(
        s2d::Sequence::create(s2d::FadeIn::create(kBlinkSeconds), s2d::FadeOut::create(kBlinkSeconds))));
    addChild(m_readyMark, kReadyMarkZOrder);

    m_fallenMark = ScreenToolkit::frameSprite(kFallenMarkPicture);
    m_fallenMark->setAnchorPoint(s2d::Vec2(0, 0.5f));
    // Same anchor and place as the portrait, so the mark stands exactly where the portrait was
    // when setBlood swaps them.
    m_fallenMark->setPosition(m_portrait->getPosition());
    m_fallenMark->setVisible(false);
    addChild(m_fallenMark, 0);

    const s2d::Size face = m_portrait->getContentSize();
    m_nameLabel = s2d::Label::createWithBMFont(kNameFont, name);
    m_nameLabel->setAnchorPoint(s2d::Vec2(0, 1));
    // The label's top left corner sits just right of the portrait: a face of 80 by 80 in a button
    // 100 high puts it at (82.4, 50 + 36) = (82.4, 86).
    m_nameLabel->setPosition(face.width * kNameOffsetX, m_portrait->getPositionY() + face.height * kNameOffsetY);
    addChild(m_nameLabel);

    auto* bloodFrame = ScreenToolkit::frameSprite(kBarFramePicture);
    bloodFrame->setAnchorPoint(s2d::Vec2(0, 0.5f));
    // Both bar frames line up with the name's left edge, so the label must be positioned before
    // them.
    bloodFrame->setPosition(m_nameLabel->getPositionX(), kBloodFrameY * size.height);
    addChild(bloodFrame, kBarFrameZOrder);
    m_bloodBar = addBar(bloodFrame, kBloodBarPicture, 100.0f);

    auto* angerFrame = ScreenToolkit::frameSprite(kBarFramePicture);
    angerFrame->setAnchorPoint(s2d::Vec2(0, 0.5f));
    angerFrame->setPosition(m_nameLabel->getPositionX(), kAngerFrameY * size.height);
    addChild(angerFrame, kBarFrameZOrder);
    m_angerBar = addBar(angerFrame, kAngerBarPicture, 0.0f);

    m_angerFull = s2d::Sprite::create();
    m_angerFull->setPosition(kAngerFullX * size.width, size.height / 2);
    m_angerFull->setVisible(false);
    // The sprite starts without a picture and gets its frames from this animation; if there is
    // none, it stays empty.
    if (s2d::Animate* glow = AnimationManager::getInstance()->createAnimate(kAngerFullAnimation)) {
        m_angerFull->runAction(s2d::RepeatForever::create(glow));
    }
    addChild(m_angerFull, kAngerFullZOrder);
}

void GeneralSkillButton::setBlood(float percent) {
    m_bloodBar->setPercentage(percent);
    // The limit is 0.1 on a scale of 100, a thousandth of full: 0.05 counts as fallen, 0.1 does
    // not. At or above it only the bar changes.
    if (percent >= kFallenBlood) return;
    // Nothing brings a fallen general back.
    m_portrait->setVisible(false);
    m_fallenMark->setVisible(true);
    m_readyMark->setVisible(false);
    m_nameLabel->setString(kFallenName);
}

void GeneralSkillButton::setAnger(float percent) {
    m_angerBar->setPercentage(percent);
    // Worked out afresh on each call, so the marks go out again when anger drops: 100 shows both,
    // 99.9 hides both.
    const bool full = percent >= kFullAnger;
    m_angerFull->setVisible(full);
    m_readyMark->setVisible(full);
}
