/*
 * Checks the popup that announces a newly gained skill: the counts before and after, the skill's
 * name, and the description lines built from its ladder entry. The stored artifact level picks the
 * entry, level n standing for index n - 1, so tests pair level 3 with entry 2. setSkill() writes
 * the entry into the shared helpers, and this has to happen before open(), since the popup's
 * labels are read right after it is opened. Tests that run through a table close each popup before
 * the next case.
 */
#include <gtest/gtest.h>

#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GeneralData/GeneralDataHelper.h"
#include "GeneralData/GeneralSkillHelper.h"
#include "Generals/GeneralsFixture.h"
#include "Generals/SkillUpgLayer.h"
#include "s2d/Label.h"
#include "s2d/Log.h"

namespace {

constexpr int kGeneral = 1;

GENERAL_TYPES general(int id) { return static_cast<GENERAL_TYPES>(id); }

class SkillUpgLayerTest : public GeneralsTest {
protected:
    SkillUpgLayer* open() {
        SceneManager::getInstance()->pushSceneWithDispalyGeneralLayer(eDisplayLayer_SkillUnlocked, general(kGeneral));
        harness_->advanceFrames(1);
        // Null when the popup on top is not the skill one; callers assert on this before reading
        // labels.
        return dynamic_cast<SkillUpgLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
    // Gives the general's skill at `index` the given entry.
    void setSkill(size_t index, const std::string& name, int kind, int flag, const std::string& pattern,
                  const std::string& value) {
        MyGeneralOverviewData& overview = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general(kGeneral));
        ArtifactData& ladder = GeneralSkillHelper::getInstance()->getGeneralArtifactDatas().at(kGeneral);
        // The name, pattern and value lists share one type and can be grown in one loop; kinds and
        // flags are of another type and need their own. A list that is too short grows to index +
        // 1, so index 4 on three entries makes five, and longer lists keep their size.
        for (auto* list : {&overview.skillNames, &ladder.texts, &ladder.values}) {
            if (list->size() <= index) list->resize(index + 1);
        }
        for (auto* list : {&ladder.kinds, &ladder.numbers}) {
            if (list->size() <= index) list->resize(index + 1);
        }
        overview.skillNames[index] = name;
        ladder.kinds[index] = kind;
        ladder.numbers[index] = flag;
        ladder.texts[index] = pattern;
        ladder.values[index] = value;
    }
    // The description is spread over several labels, so the texts are gathered in label order and
    // a missing or extra line shows up as a difference in length.
    std::vector<std::string> lines(SkillUpgLayer* popup) {
        std::vector<std::string> shown;
        for (s2d::Label* label : popup->getDescriptionLabels()) shown.push_back(label->getString());
        return shown;
    }
};

TEST_F(SkillUpgLayerTest, CountRowShowsTheSkillsBeforeAndAfterTheNewOne) {
    // Level 3 means the third skill is the new one: the row goes from 2 to 3 and the name comes
    // from index 2.
    archive_->setCurrentGeneralArtifactLevel(general(kGeneral), 3);
    setSkill(2, "火攻", 3, 0, "伤害%s", "7");
    SkillUpgLayer* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCountBeforeLabel()->getString(), "2");
    EXPECT_EQ(popup->getCountAfterLabel()->getString(), "3");
    EXPECT_EQ(popup->getSkillNameLabel()->getString(), "火攻");
    EXPECT_EQ(lines(popup), std::vector<std::string>{"火攻: 伤害7"});
    const std::string name = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general(kGeneral)).name;
    EXPECT_EQ(popup->getTitleLabel()->getString(), name + "获得了新技能！");
}

TEST_F(SkillUpgLayerTest, DescriptionsByKindFlagAndDashes) {
    // The value goes into the pattern first and the result is then split at dashes: "a-%s" with 1
    // becomes "a-1" and shows as two lines. The skill's name stands before the first line only.
    const struct {
        int kind;
        int flag;
        const char* pattern;
        const char* value;
        std::vector<std::string> shown;
    } cases[] = {
        {14, 1, "%s围攻%d", "0.1", {"技: "}},            // counted battle skill between the two entries
        {2, 0, "提升%s", "0.125", {"技: 提升12.5%"}},      // even kind: a rate
        {19, 0, "提升%s", "0.125", {"技: 提升12.5%"}},     // kind 19: a rate
        {3, 0, "加%s", "0.125", {"技: 加0.125"}},          // odd kind: the value as written
        {7, 0, "rate %s", "0.125", {"技: rate 0.125"}},    // kind 7 too (the skill tab shows a rate)
        {3, 0, "a-b-c%s", "1", {"技: a", "b"}},           // two dashes: the first two pieces
        {3, 0, "a-%s", "1", {"技: a", "1"}},              // one dash: two lines
        {3, 0, "%s-", "1", {"技: 1-"}},                   // a single piece stays whole
    };
    // Stays at 3 for all cases, as each one overwrites the same entry 2.
    archive_->setCurrentGeneralArtifactLevel(general(kGeneral), 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        setSkill(2, "技", c.kind, c.flag, c.pattern, c.value);
        SkillUpgLayer* popup = open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(lines(popup), c.shown);
        // Closes the popup so that the next open() starts with none left from this case.
        popup->toggleCloseButton(nullptr);
    }
}

// The two battle skills' entries (0 and 4) fill in their base amount in full digits and always
// their rate, zero included (the skill tab shortens the amount and drops a zero rate).
TEST_F(SkillUpgLayerTest, BattleSkillEntriesShowTheirAmountInFullDigitsWithTheirRate) {
    MyGeneralOverviewData& overview = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general(kGeneral));
    // Entry 0 takes 500 and the number 10, entry 4 takes 123456789 and 7, so a mix-up of the two
    // battle skills would show in the text.
    overview.firstPrice = 500;
    overview.secondPrice = 123456789;
    overview.skillNumbers = {10, 7};
    // A rate of 0 still prints as +0.0%, and 0.2 as +20.0%. In kinds 17 and 18 the fixed 20, 30 or
    // 30% comes after the amount for entry 0 and before it for entry 4, so the same pattern yields
    // a different order.
    const struct {
        size_t index;
        int kind;
        const char* pattern;
        const char* value;
        std::string shown;
    } cases[] = {
        {0, 13, "hit %s x%d", "0", "技: hit 500+0.0% x10"},
        {4, 16, "hit %s x%d", "0.2", "技: hit 123456789+20.0% x7"},
        {4, 11, "伤害%s", "0.15", "技: 伤害123456789+15.0%"},
        {0, 17, "%s,%s,%d", "0.1", "技: 500+10.0%,20,10"},
        {4, 17, "%s,%s,%d", "0.1", "技: 30,123456789+10.0%,7"},
        {0, 18, "%s,%s,%d", "0.1", "技: 500+10.0%,30%,10"},
        {4, 18, "%s,%s,%d", "0.1", "技: 30%,123456789+10.0%,7"},
        {0, 19, "%s", "0.1", ""},  // no battle skill of kind 19: no line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " kind " << c.kind);
        // The level is one more than the index, so entry 0 needs level 1 and entry 4 needs level 5
        // to be the skill on show.
        archive_->setCurrentGeneralArtifactLevel(general(kGeneral), static_cast<int>(c.index) + 1);
        setSkill(c.index, "技", c.kind, 1, c.pattern, c.value);
        SkillUpgLayer* popup = open();
        ASSERT_NE(popup, nullptr);
        // One label is expected even for kind 19, where its text is empty.
        EXPECT_EQ(lines(popup), std::vector<std::string>{c.shown});
        popup->toggleCloseButton(nullptr);
    }
}

TEST_F(SkillUpgLayerTest, AMissingEntryShowsEmptyAndIsLoggedOnce) {
    // Level 40 points at index 39, for which there is no entry.
    archive_->setCurrentGeneralArtifactLevel(general(kGeneral), 40);
    // Has to exist before the popup opens, because the message is logged while it is being opened.
    s2d::ScopedLogCapture capture;
    SkillUpgLayer* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSkillNameLabel()->getString(), "");
    EXPECT_EQ(lines(popup), std::vector<std::string>{""});
    int logged = 0;
    // Each comparison adds 0 or 1, so the sum is the number of matching lines. Name and
    // description are both blank, yet the miss may be logged just once.
    for (const std::string& line : capture.sink().lines()) logged += line.find("No skill level") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

}  // namespace
