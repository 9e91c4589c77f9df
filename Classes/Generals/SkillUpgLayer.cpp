/*
 * Builds a popup announcing the skill a general has just gained. The archive's artifact level
 * gives the skill count; one less is the index of the newest skill, used for its name and for its
 * level entry. newSkillLine turns that entry into one line of text, descriptionLines cuts the line
 * into at most two pieces, and initUnlockLayer stacks them as labels under a divider. Layout runs
 * from the portrait downwards, each part placed from the one before.
 */
#include "Generals/SkillUpgLayer.h"

#include "Common/NoticePanel.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GeneralData/GeneralDataHelper.h"
#include "GeneralData/GeneralSkillHelper.h"
#include "Generals/GeneralCard.h"
#include "s2d/Label.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr float kFrameHeight = 0.6f;  // of the panel's
constexpr float kFrameY = 0.4f;       // of the panel's height
constexpr float kPortraitX = 0.3f;    // of the frame's width
constexpr float kPortraitBelowTop = 25;
constexpr float kTitleBelowTop = 85;
constexpr float kTextScale = 0.8f;
const s2d::Color3B kCaptionColour(49, 37, 21);
const s2d::Color3B kSkillColour(212, 60, 0);
constexpr float kCountOffset = 0.55f;  // of the portrait's width, right of its centre
constexpr float kSkillNameX = 0.45f;   // of the frame's width
constexpr const char* kArrowPicture = "ui_tishi_jiantou.png";
constexpr const char* kDividerPicture = "ui_tishi_tiao.png";
constexpr float kDescriptionX = 25;
constexpr size_t kMaxDescriptionLines = 2;

}  // namespace

SkillUpgLayer* SkillUpgLayer::create(GENERAL_TYPES general) { return s2d::create<SkillUpgLayer>(general); }

bool SkillUpgLayer::init(GENERAL_TYPES general) {
    if (!s2d::Layer::init()) return false;
    general_ = general;
    initUnlockLayer();
    return true;
}

// The string "a--b-c" gives the pieces a, b and c, of which a and b are returned. With fewer than
// two pieces the line comes back untouched, dashes included, so "abc-" stays "abc-". An empty line
// gives one empty string, so the result is never empty.
std::vector<std::string> SkillUpgLayer::descriptionLines(const std::string& line) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // The equal case lets a line that ends in a dash make one last pass with start at its end;
    // find then returns npos and the loop stops.
    while (start <= line.size()) {
        const size_t dash = line.find('-', start);
        const size_t end = dash == std::string::npos ? line.size() : dash;
        // Two dashes in a row, or one at either end, make end equal to start and add no piece.
        if (end > start) pieces.push_back(line.substr(start, end - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    if (pieces.size() < kMaxDescriptionLines) return {line};
    pieces.resize(kMaxDescriptionLines);
    return pieces;
}

// Other skills fill their pattern with a single text. Battle skills are split by ranges of kind,
// tested in ascending order, because each range's pattern takes a different set of arguments.
std::string SkillUpgLayer::newSkillLine(const ArtifactLevelEntry& entry) {
    using E = ArtifactLevelEntry;
    if (!entry.isBattleSkill()) {
        const bool rate = entry.kind == E::kSkillDamageKind || entry.kind % 2 == 0;
        const std::string shown = rate ? TextFormatter::format("%.1f%%", entry.percent) : entry.value;
        return TextFormatter::format("%s: %s", entry.name, TextFormatter::format(entry.pattern, shown));
    }
    // A battle skill with a kind this high has no pattern form here and gives an empty line,
    // without even the name.
    if (entry.kind >= E::kSkillDamageKind) return {};
    std::string bonus;
    // A base of 1200 and a percent of 15 give "1200+15.0%". With neither flag set the bonus stays
    // empty.
    if (entry.first || entry.second) bonus = TextFormatter::format("%s+%.1f%%", entry.base.toString(), entry.percent);
    std::string detail;
    if (entry.kind <= E::kLastPlainBattleKind) {
        detail = TextFormatter::format(entry.pattern, bonus);
    } else if (entry.kind <= E::kLastCountedBattleKind) {
        // With neither flag set the detail stays empty and the result is just the name and a
        // colon; the same holds for the branches below.
        if (entry.first || entry.second) detail = TextFormatter::format(entry.pattern, bonus, entry.number);
    } else if (entry.kind == E::kTimedBattleKind) {
        // The pattern takes two amounts and a number. The flag tells which amount carries the
        // bonus, and the other gets a fixed text: first gives (bonus, "20", number), second gives
        // ("30", bonus, number). If both are set, the second line overwrites the first.
        if (entry.first) detail = TextFormatter::format(entry.pattern, bonus, "20", entry.number);
        if (entry.second) detail = TextFormatter::format(entry.pattern, "30", bonus, entry.number);
    } else {
        // The same choice between first and second as for the timed kind, but the fixed text is
        // "30%" on either side.
        if (entry.first) detail = TextFormatter::format(entry.pattern, bonus, "30%", entry.number);
        if (entry.second) detail = TextFormatter::format(entry.pattern, "30%", bonus, entry.number);
    }
    return TextFormatter::format("%s: %s", entry.name, detail);
}

void SkillUpgLayer::initUnlockLayer() {
    const MyGeneralOverviewData& overview = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general_);
    const int skills = GameArchiveManager::getInstance()->getCurrentGeneralArtifactLevel(general_);
    // With 3 skills this is 2, which serves both as the count before the gain and as the index of
    // the newest skill in lists that start at 0.
    const int newest = skills - 1;

    panel_ = NoticePanel::add(this);
    const s2d::Size panel = panel_->getContentSize();
    s2d::Scale9Sprite* frame = NoticePanel::addBox(panel_, kFrameHeight, kFrameY);
    const s2d::Size box = frame->getContentSize();

    s2d::Sprite* portrait = ScreenToolkit::frameSprite(overview.portrait);
    portrait->setAnchorPoint(s2d::Vec2(0.5f, 1));
    portrait->setPosition(kPortraitX * box.width, box.height - kPortraitBelowTop);
    frame->addChild(portrait);
    const s2d::Size face = portrait->getContentSize();
    // The portrait is anchored at its top edge, so this is its top, and the rows beside it are
    // placed by shares of its height measured down from here.
    const float faceTop = portrait->getPositionY();

    title_ = ScreenToolkit::bitmapLabel(TextFormatter::format("%s获得了新技能！", overview.name), 1, GeneralCard::kBlack,
                                        s2d::Vec2(0.5f, 1));
    title_->setPosition(panel.width / 2, panel.height - kTitleBelowTop);
    panel_->addChild(title_);

    // The count row, in the upper part of the portrait's height.
    const s2d::Vec2 left(0, 0.5f);
    auto* count = ScreenToolkit::bitmapLabel("技能个数:", kTextScale, kCaptionColour, left);
    count->setPosition(portrait->getPositionX() + kCountOffset * face.width, faceTop - 0.25f * face.height);
    frame->addChild(count);
    countBefore_ = ScreenToolkit::bitmapLabel(TextFormatter::format("%d", newest), kTextScale, GeneralCard::kValueColour, left);
    ScreenToolkit::placeAfter(countBefore_, count);
    frame->addChild(countBefore_);
    s2d::Sprite* arrow = ScreenToolkit::frameSprite(kArrowPicture);
    arrow->setAnchorPoint(left);
    ScreenToolkit::placeAfter(arrow, countBefore_);
    frame->addChild(arrow);
    countAfter_ = ScreenToolkit::bitmapLabel(TextFormatter::format("%d", skills), kTextScale, GeneralCard::kValueColour, left);
    ScreenToolkit::placeAfter(countAfter_, arrow);
    frame->addChild(countAfter_);

    // The sign is tested before the cast; a general with no skills has newest at -1 and gets an
    // empty name.
    const bool named = newest >= 0 && static_cast<size_t>(newest) < overview.skillNames.size();
    skillName_ = ScreenToolkit::bitmapLabel(named ? overview.skillNames[static_cast<size_t>(newest)] : std::string(), 1,
                                            kSkillColour, left);
    skillName_->setPosition(kSkillNameX * box.width, faceTop - 0.75f * face.height);
    frame->addChild(skillName_);

    s2d::Sprite* divider = ScreenToolkit::frameSprite(kDividerPicture);
    const float dividerHeight = divider->getContentSize().height;
    // The centre lies one divider height below the portrait's bottom edge, which leaves half a
    // divider height free between them.
    divider->setPosition(box.width / 2, faceTop - face.height - dividerHeight);
    frame->addChild(divider);

    // The helper logs a level the data lacks; the notice then shows no description.
    const std::optional<ArtifactLevelEntry> entry = GeneralSkillHelper::getInstance()->getArtifactLevelEntry(general_, newest);
    // Without an entry the line is empty, and the loop below still adds one label, with no text.
    const std::string line = entry ? newSkillLine(*entry) : std::string();
    // Starts at the divider's bottom edge. Labels are anchored at mid-height, so half the scaled
    // height is taken off before placing and half after: from 200 with a height of 30, the first
    // label sits at 185 and the next one starts from 170.
    float y = divider->getPositionY() - dividerHeight / 2;
    for (const std::string& piece : descriptionLines(line)) {
        auto* label = ScreenToolkit::bitmapLabel(piece, kTextScale, GeneralCard::kValueColour, left);
        const float height = label->getContentSize().height * kTextScale;
        y -= height / 2;
        label->setPosition(kDescriptionX, y);
        y -= height / 2;
        frame->addChild(label);
        description_.push_back(label);
    }

    auto* close = NoticePanel::closeItem([this](s2d::Ref* sender) { toggleCloseButton(sender); });
    ScreenToolkit::addMenu(panel_, {close});
}

void SkillUpgLayer::onEnter() {
    s2d::Layer::onEnter();
    // The flag limits the pop-in to the first entry, so coming back into a scene does not play it
    // again.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void SkillUpgLayer::toggleCloseButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->popLayer(this);
}
