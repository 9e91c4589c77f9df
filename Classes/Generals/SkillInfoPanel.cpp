/*
 * Lays out two stacked panels: the upper one with portrait, skill count and experience bar, the
 * lower one with a line or two of text per artifact level. Both read the archive and the general's
 * overview data directly while they are built, and nothing here refreshes them later. The artifact
 * level links the two: it is the count shown above, the index of the experience requirement, and
 * the border between ticked and crossed levels below.
 */
#include "Generals/SkillInfoPanel.h"

#include "Common/DateHelper.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/BigInteger.h"
#include "GeneralData/GeneralDataHelper.h"
#include "GeneralData/GeneralSkillHelper.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kPanelPicture = "ui_juesexinxi_dibang.png";
const s2d::Rect kPanelInsets(25, 20, 40, 55);
constexpr const char* kBarBackground = "ui_juesexinxi_jingyantiao1.png";
constexpr const char* kBarFill = "ui_juesexinxi_jingyantiao2.png";
constexpr const char* kHintPlate = "ui_juesexinxi_tishi.png";
// Shares of the whole height. With a height of 600 the upper panel is 270 high; the lower one
// starts 1.05 * 270 = 283.5 below the top and is 318 high, so a gap of 13.5 separates them and the
// lower one ends about at the bottom edge.
constexpr float kUpShare = 0.45f;
constexpr float kDownShare = 0.53f;
constexpr float kDownGap = 1.05f;
constexpr float kBarScale = 0.9f;
constexpr float kScale = 0.8f;
constexpr float kHintScale = 0.7f;
const s2d::Color3B kBrown(49, 37, 21);
const s2d::Color3B kRed(200, 65, 27);
const s2d::Color3B kHintColour(127, 101, 88);
const s2d::Color3B kLocked(127, 108, 88);
constexpr const char* kHint =
    "战斗经验只能通过战斗获得，所以要让你喜欢的武将\n多上阵哦。战斗经验满级即可解锁下一个技能。";

// Anchored at the middle of its top edge, so callers position a panel by where it starts and it
// extends downwards from there.
s2d::Scale9Sprite* panel(const s2d::Size& size) {
    s2d::Scale9Sprite* sprite = ScreenToolkit::nineSlice(kPanelPicture, kPanelInsets);
    sprite->setContentSize(size);
    sprite->setAnchorPoint(s2d::Vec2(0.5f, 1));
    return sprite;
}

// Gives the centre y at which self's top edge meets the bottom edge of above, for nodes anchored
// at mid-height. With above at y 100 and 20 high, and self 10 high, that is 100 - 10 - 5 = 85.
// Content sizes are taken without scale, so labels shrunk to 0.8 keep a small gap between them.
float below(const s2d::Node* above, const s2d::Node* self) {
    return above->getPositionY() - 0.5f * above->getContentSize().height - 0.5f * self->getContentSize().height;
}

}  // namespace

SkillInfoPanel* SkillInfoPanel::create(const s2d::Size& size, GENERAL_TYPES general) {
    return s2d::create<SkillInfoPanel>(size, general);
}

bool SkillInfoPanel::init(const s2d::Size& size, GENERAL_TYPES general) {
    if (!s2d::Node::init()) return false;
    general_ = general;
    setContentSize(size);
    initSkillInfoPanel();
    return true;
}

void SkillInfoPanel::initSkillInfoPanel() {
    // The order matters: the lower panel takes its position from upPanel_, which is null until the
    // upper one is built.
    initUpPanelContent();
    initDownPanelContent();
}

void SkillInfoPanel::initUpPanelContent() {
    const s2d::Size size = getContentSize();
    const MyGeneralOverviewData& overview = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general_);
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    upPanel_ = panel(s2d::Size(size.width, kUpShare * size.height));
    upPanel_->setPosition(0.5f * size.width, size.height);
    addChild(upPanel_);
    const s2d::Size up = upPanel_->getContentSize();

    s2d::Sprite* portrait = ScreenToolkit::frameSprite(overview.portrait);
    const s2d::Size picture = portrait->getContentSize();
    portrait->setPosition(0.03f * up.width + 0.5f * picture.height, 0.95f * up.height - 0.5f * picture.height);
    upPanel_->addChild(portrait);

    s2d::Label* name = ScreenToolkit::bitmapLabel(overview.name, kScale, kBrown, s2d::Vec2(0, 0.5f));
    name->setPosition(portrait->getPositionX() + 0.55f * picture.width,
                      portrait->getPositionY() + 0.5f * picture.height - 0.5f * name->getContentSize().height);
    upPanel_->addChild(name);

    const int level = archive->getCurrentGeneralArtifactLevel(general_);
    s2d::Label* count = ScreenToolkit::bitmapLabel("当前拥有技能数:", kScale, kBrown, s2d::Vec2(0, 0.5f));
    count->setPosition(name->getPositionX(), below(name, count));
    upPanel_->addChild(count);
    skillCountLabel_ = ScreenToolkit::bitmapLabel(TextFormatter::format("%d级", level), kScale, kRed, s2d::Vec2(0, 0.5f));
    ScreenToolkit::placeAfter(skillCountLabel_, count);
    upPanel_->addChild(skillCountLabel_);

    s2d::Label* experience = ScreenToolkit::bitmapLabel("战斗经验:", kScale, kBrown, s2d::Vec2(0, 0.5f));
    experience->setPosition(name->getPositionX(), below(count, experience));
    upPanel_->addChild(experience);

    s2d::Sprite* bar = ScreenToolkit::frameSprite(kBarBackground);
    bar->setScale(kBarScale);
    // The bar is centred on its position, so half its scaled width is added to make its left end
    // touch the caption's right end. With the caption at x 100 and 100 wide at scale 0.8, and a
    // bar 200 wide at 0.9, the centre is at 100 + 80 + 90 = 270.
    bar->setPosition(experience->getPositionX() + experience->getContentSize().width * experience->getScaleX() +
                         0.5f * bar->getContentSize().width * kBarScale,
                     experience->getPositionY());
    upPanel_->addChild(bar);
    const BigInteger collected = archive->getGeneralArtifactValue(general_);
    // Levels count from 0 in the ladder below, so the number of levels reached is also the index
    // of the next one, whose requirement is looked up here.
    const BigInteger needed = GeneralDataHelper::getInstance()->getMyGeneralSkillUpgData(level);
    // A requirement of 0 or less is shown as a full bar, which also keeps it from being used as a
    // divisor.
    const double percent = needed > 0 ? 100.0 * bigIntegerDiv(collected, needed) : 100.0;
    experienceBar_ = s2d::ProgressTimer::create(ScreenToolkit::frameSprite(kBarFill));
    experienceBar_->setType(s2d::ProgressTimer::Type::BAR);
    // A change rate of (1, 0) varies only the width, and a midpoint x of 0 holds the left end
    // still, so the fill grows to the right.
    experienceBar_->setBarChangeRate(s2d::Vec2(1, 0));
    experienceBar_->setMidpoint(s2d::Vec2(0, 0));
    experienceBar_->setAnchorPoint(s2d::Vec2(0, 0.5f));
    // The fill is a child of the background, so it uses the background's unscaled coordinates and
    // takes on its 0.9 scale without setting one.
    experienceBar_->setPosition(0, 0.5f * bar->getContentSize().height);
    experienceBar_->setPercentage(static_cast<float>(percent));
    bar->addChild(experienceBar_);
    experienceLabel_ = ScreenToolkit::bitmapLabel(TextFormatter::format("%.0f%%", percent), kScale, kRed);
    experienceLabel_->setPosition(0.5f * bar->getContentSize().width, 0.5f * bar->getContentSize().height);
    bar->addChild(experienceLabel_);

    s2d::Sprite* plate = ScreenToolkit::frameSprite(kHintPlate);
    plate->setPosition(0.5f * up.width, 0.3f * up.height);
    upPanel_->addChild(plate);
    s2d::Label* hint = ScreenToolkit::bitmapLabel(kHint, kHintScale, kHintColour);
    hint->setPosition(0.5f * plate->getContentSize().width, 0.4f * plate->getContentSize().height);
    plate->addChild(hint);
}

void SkillInfoPanel::initDownPanelContent() {
    const s2d::Size size = getContentSize();
    const MyGeneralOverviewData& overview = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general_);
    GeneralSkillHelper* skills = GeneralSkillHelper::getInstance();
    const int reached = GameArchiveManager::getInstance()->getCurrentGeneralArtifactLevel(general_);
    downPanel_ = panel(s2d::Size(size.width, kDownShare * size.height));
    downPanel_->setPosition(0.5f * size.width, upPanel_->getPositionY() - kDownGap * upPanel_->getContentSize().height);
    addChild(downPanel_);
    const s2d::Size down = downPanel_->getContentSize();

    // Counts lines of text, not levels, because a level can take two lines.
    int row = 0;
    // The list of skill names only sets how many levels are listed; the text itself comes from the
    // skill helper.
    for (size_t i = 0; i < overview.skillNames.size(); ++i) {
        const int level = static_cast<int>(i);
        // The text is cut at "-", and only the first two pieces are shown. No pieces at all gives
        // an empty line, so the level still keeps its place and its mark.
        const std::vector<std::string> pieces = split_by_subchar(skills->getArtifactLevelText(general_, level), '-');
        // With 2 levels reached, levels 0 and 1 are done and level 2 is the first one locked.
        const bool done = level < reached;
        const s2d::Color3B colour = done ? kRed : kLocked;
        s2d::Label* first = ScreenToolkit::bitmapLabel(pieces.empty() ? std::string() : pieces[0], kScale, colour,
                                                       s2d::Vec2(0, 0.5f));
        // With labels 30 high and a start at 270, a first level of two lines sits at 270 and 240
        // and leaves row at 2, so the next level starts at 270 - 60 = 210.
        first->setPosition(0.03f * down.width, 0.9f * down.height - first->getContentSize().height * row);
        downPanel_->addChild(first);
        s2d::Label* last = first;
        if (pieces.size() >= 2) {
            s2d::Label* second = ScreenToolkit::bitmapLabel(pieces[1], kScale, colour, s2d::Vec2(0, 0.5f));
            second->setPosition(first->getPositionX(), first->getPositionY() - first->getContentSize().height);
            downPanel_->addChild(second);
            last = second;
            ++row;
        }
        s2d::Sprite* mark = ScreenToolkit::frameSprite(done ? kTickPicture : kCrossPicture);
        // The mark lines up with the level's last line, so for a level of two lines it stands
        // beside the second.
        mark->setPosition(0.98f * down.width - 0.55f * mark->getContentSize().width, last->getPositionY());
        downPanel_->addChild(mark);
        ++row;
    }
}
