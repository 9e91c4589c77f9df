/*
 * Checks how a general's skills are shown on the info tab and in battle: level, ticks and progress
 * bar of the panel, the text of each ladder entry, the strip of skill icons and the choice of
 * skill picture. Panel tests store an artifact level and value before creating the panel and then
 * read its labels. Text tests instead rewrite the data in the shared helpers and ask for the line
 * directly, with no panel involved. The strip and picture tests need no archive values at all.
 */
#include <gtest/gtest.h>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GeneralData/GeneralDataHelper.h"
#include "GeneralData/GeneralSkillHelper.h"
#include "Generals/GeneralSkillPanel.h"
#include "Generals/GeneralsFixture.h"
#include "Generals/SkillInfoPanel.h"
#include "Generals/SkillSprite.h"
#include "s2d/Assert.h"
#include "s2d/Director.h"

namespace {

GENERAL_TYPES general(int id) { return static_cast<GENERAL_TYPES>(id); }

class SkillInfoPanelTest : public GeneralsTest {
protected:
    int countMarks(s2d::Node* root, const std::string& frame) {
        // Marks are recognised by the picture name in the harness's description of each node under
        // root, so ticks and crosses can be counted without the panel exposing them.
        return static_cast<int>(harness_
                                    ->findAllIf(
                                        [&frame](s2d::Node* n) {
                                            return s2d::testkit::Harness::describe(n).find("frame=" + frame) !=
                                                   std::string::npos;
                                        },
                                        root)
                                    .size());
    }
    // One ladder entry of general 1 set to the case's kind, flag, pattern and value.
    void setEntry(int i, int kind, int flag, const std::string& pattern, const std::string& value) {
        // A reference into the shared helper, so the change is what getArtifactLevelText reads
        // afterwards. Indexing does not grow the lists: entry i has to exist already.
        ArtifactData& ladder = GeneralSkillHelper::getInstance()->getGeneralArtifactDatas()[1];
        ladder.kinds[static_cast<size_t>(i)] = kind;
        ladder.numbers[static_cast<size_t>(i)] = flag;
        ladder.texts[static_cast<size_t>(i)] = pattern;
        ladder.values[static_cast<size_t>(i)] = value;
    }
};

TEST_F(SkillInfoPanelTest, AnUnsavedArtifactLevelCountsAsOneWithOneTick) {
    const MyGeneralOverviewData& data = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general(3));
    SkillInfoPanel* panel = SkillInfoPanel::create(s2d::Size(480, 600), general(3));
    show(panel);
    // No artifact level was stored for general 3, and the panel treats that as level 1. With five
    // skills that makes one tick and four crosses.
    EXPECT_EQ(panel->getSkillCountLabel()->getString(), "1级");
    EXPECT_EQ(countMarks(panel, SkillInfoPanel::kTickPicture), 1);
    EXPECT_EQ(countMarks(panel, SkillInfoPanel::kCrossPicture), static_cast<int>(data.skillNames.size()) - 1);
}

TEST_F(SkillInfoPanelTest, TheBarFillsByTheCollectedShareOfTheNeed) {
    // The need is taken for level 2, the level stored on the next line. Half of it collected reads
    // 50%, and the two ticks follow the level and not the bar.
    const BigInteger need = GeneralDataHelper::getInstance()->getMyGeneralSkillUpgData(2);
    archive_->setCurrentGeneralArtifactLevel(general(3), 2);
    archive_->setGeneralArtifactValue(general(3), need / 2);
    SkillInfoPanel* panel = SkillInfoPanel::create(s2d::Size(480, 600), general(3));
    show(panel);
    EXPECT_EQ(panel->getExperienceLabel()->getString(), "50%");
    EXPECT_EQ(countMarks(panel, SkillInfoPanel::kTickPicture), 2);
}

TEST_F(SkillInfoPanelTest, ArtifactLevelTextsByKindFlagAndLevel) {
    MyGeneralOverviewData& data = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general(1));
    // Entries 0, 2 and 4 are used below, so five names are required before they are indexed.
    ASSERT_GE(data.skillNames.size(), 5u);
    // Entry 0 fills its line from the first price and the first number (800 and 3), entry 4 from
    // the second ones (123456789 and 7). The overview is held by reference, so the helper sees
    // these values.
    data.firstPrice = 800;
    data.secondPrice = 123456789;
    data.skillNumbers = {3, 7};
    const std::string name0 = data.skillNames[0];
    const std::string name2 = data.skillNames[2];
    const std::string name4 = data.skillNames[4];
    // The tab shows the amounts in the short money form.
    const std::string big = ConvertStringByUnit(BigInteger(123456789));
    // Flag 1 marks battle skills, whose amount gets the rate appended: 800 and 0.15 give
    // 800+15.0%. A rate of 0 is left out, an entry between the two battle skills shows just its
    // name, and kind 19 gives no line. In kinds 17 and 18 the fixed figure follows the amount for
    // entry 0 and precedes it for entry 4. With flag 0, kinds 4, 7 and 19 turn 0.125 into 12.5%,
    // while kind 1 keeps 400 as written.
    const struct {
        int i;
        int kind;
        int flag;
        const char* pattern;
        const char* value;
        std::string line;
    } cases[] = {
        {0, 11, 1, "伤害%s", "0.15", name0 + ": 伤害800+15.0%"},
        {4, 11, 1, "伤害%s", "0.15", name4 + ": 伤害" + big + "+15.0%"},
        {0, 13, 1, "攻击%s持续%d秒", "0.2", name0 + ": 攻击800+20.0%持续3秒"},
        {4, 14, 1, "攻击%s持续%d秒", "0", name4 + ": 攻击" + big + "持续7秒"},
        {2, 15, 1, "攻击%s持续%d秒", "0.2", name2 + ": "},
        {0, 17, 1, "%s,%s,%d", "0.1", name0 + ": 800+10.0%,20,3"},
        {4, 17, 1, "%s,%s,%d", "0.1", name4 + ": 30," + big + "+10.0%,7"},
        {0, 18, 1, "%s,%s,%d", "0.1", name0 + ": 800+10.0%,30%,3"},
        {0, 19, 1, "%s", "0.1", ""},
        {2, 7, 0, "暴击伤害%s", "0.125", name2 + ": 暴击伤害12.5%"},
        {2, 19, 0, "技能伤害%s", "0.125", name2 + ": 技能伤害12.5%"},
        {2, 4, 0, "防御%s", "0.5", name2 + ": 防御50.0%"},
        {2, 1, 0, "生命+%s", "400", name2 + ": 生命+400"},
    };
    GeneralSkillHelper* skills = GeneralSkillHelper::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << " kind " << c.kind << " flag " << c.flag);
        setEntry(c.i, c.kind, c.flag, c.pattern, c.value);
        EXPECT_EQ(skills->getArtifactLevelText(general(1), c.i), c.line);
    }
    // An index past the end of the ladder gives an empty text.
    EXPECT_EQ(skills->getArtifactLevelText(general(1), 99), "");
}

TEST_F(SkillInfoPanelTest, SkillIconsLineUpFromTheRightAndRemovalTakesEveryIconOfTheGeneral) {
    GeneralSkillPanel* strip = GeneralSkillPanel::create();
    show(strip);
    const float width = s2d::Director::getInstance()->getWinSize().width;
    EXPECT_FLOAT_EQ(strip->getContentSize().width, width);
    strip->addSkillIcon(general(16));
    strip->addSkillIcon(general(13));
    // General 16 is added a second time on purpose: the strip keeps duplicates, and one removal
    // must take both.
    strip->addSkillIcon(general(16));
    ASSERT_EQ(strip->getIcons().size(), 3u);
    const float icon = strip->getIcons().at(0)->getContentSize().width;
    // Icons are placed by their centres, one icon width apart. On a 512 wide strip with icons 60
    // wide the first is at 512 - 30 = 482 and the third at 512 - 150 = 362.
    EXPECT_FLOAT_EQ(strip->getIcons().at(0)->getPositionX(), width - 0.5f * icon);
    EXPECT_FLOAT_EQ(strip->getIcons().at(2)->getPositionX(), width - 2.5f * icon);
    strip->removeSkillIcon(general(16));
    ASSERT_EQ(strip->getIcons().size(), 1u);
    EXPECT_EQ(strip->getIcons().at(0)->getGeneral(), 13);
    // The remaining icon moves up to the rightmost place instead of keeping the second one.
    EXPECT_FLOAT_EQ(strip->getIcons().at(0)->getPositionX(), width - 0.5f * icon);
    // Removing a general without an icon leaves the strip as it is.
    strip->removeSkillIcon(general(5));
    EXPECT_EQ(strip->getIcons().size(), 1u);
}

TEST_F(SkillInfoPanelTest, SkillPicturesByGeneralAndATypeBeyond20FailsTheHardCheck) {
    EXPECT_EQ(SkillSprite::getSkillIcon(general(17)), "ui_battle_general_guanyu_skill.png");
    EXPECT_EQ(SkillSprite::getSkillIcon(general(20)), "ui_battle_general_sodrun_skill.png");
    // General 19 is within the range but has no picture, so the empty name comes back here without
    // any change of assertion mode.
    EXPECT_EQ(SkillSprite::getSkillIcon(general(19)), "");
    s2d::ScopedAssertionMode mode(false);
    // Cleared first, so a report found afterwards must come from the call with 21. That call still
    // returns, with an empty name.
    s2d::clearLastAssertionReport();
    EXPECT_EQ(SkillSprite::getSkillIcon(general(21)), "");
    EXPECT_NE(s2d::lastAssertionReport(), nullptr);
}

}  // namespace
