/*
 * Checks the details dialog of the ruler and of his ministers, together with the static texts it
 * draws on. Dialog tests set levels first, open the dialog through SceneManager for an index, then
 * compare its labels and cards with values from the game data helpers. Index 0 is the ruler and
 * the others are ministers, which get a shorter panel and a special card in place of the skill
 * cards. Parameterized cases cover the skill text, and loops probe the biography and skill tables
 * at and beyond their ends.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "MainScreen/CourtDialogFixture.h"
#include "MainScreen/MinisterAdditionLayer.h"
#include "MainScreen/MinisterAddtionItem.h"
#include "s2d/Label.h"
#include "s2d/Scale9Sprite.h"

namespace {

class MinisterAdditionLayerTest : public CourtDialogTest {
protected:
    // Yields nullptr when the layer on top is of another type, so callers assert the result before
    // using it. The dialog is built here, which means levels must be set beforehand.
    MinisterAdditionLayer* openDetails(int index) {
        SceneManager::getInstance()->pushSceneWithDispalyMinisterLayer(eDisplayLayer_MinisterDetails, index);
        harness_->advanceFrames(1);
        return dynamic_cast<MinisterAdditionLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
    // Multiplies by 3600 before the unit formatting, so a yield of 2 per second is formatted from
    // 7200.
    static std::string perHour(const BigInteger& perSecond) {
        return ConvertStringByUnit(perSecond * BigInteger(3600)) + "/小时";
    }
    // Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. A Chinese
    // character of three bytes adds 1, so a line limit holds for what is seen and not for the byte
    // length.
    static size_t characters(const std::string& text) {
        size_t count = 0;
        for (unsigned char c : text) count += (c & 0xC0) != 0x80;
        return count;
    }
};

TEST_F(MinisterAdditionLayerTest, TheRulerShowsTheCourtLevelKowtowCoinsAndThreeSkills) {
    CourtManager::getInstance()->addTotalCourtLevel(7);
    auto* details = openDetails(0);
    ASSERT_NE(details, nullptr);
    EXPECT_FLOAT_EQ(details->getPanel()->getContentSize().height, 698);
    EXPECT_FLOAT_EQ(details->getPanel()->getPositionY(), 768.0f / 2);
    EXPECT_EQ(details->getSkillCardCount(), MinisterAdditionLayer::kRulerSkillCount);
    EXPECT_EQ(details->getSpecialCard(), nullptr);
    EXPECT_EQ(details->getLevelLabel()->getString(),
              std::to_string(AssetsCoin::getInstance()->getCurrentKowtowCoinLevel()));
    EXPECT_EQ(details->getOutputLabel()->getString(), perHour(AssetsCoin::getInstance()->getKowtowCoinNumber()));
}

TEST_F(MinisterAdditionLayerTest, AnUnsummonedMinisterShowsLevelZeroWithTheFirstLevelsYield) {
    auto* details = openDetails(2);
    ASSERT_NE(details, nullptr);
    EXPECT_FLOAT_EQ(details->getPanel()->getContentSize().height, 458);
    EXPECT_EQ(details->getLevelLabel()->getString(), "0");
    // The label says level 0, but the yield asked for is that of level 1, which is what a summon
    // would bring.
    EXPECT_EQ(details->getOutputLabel()->getString(), perHour(MinisterDataHelper::getInstance()->getMinisterYield(2, 1)));
    ASSERT_NE(details->getSpecialCard(), nullptr);
    EXPECT_EQ(details->getSkillCardCount(), 0);
    EXPECT_EQ(details->getBiographyLabel()->getString(), MinisterAdditionLayer::getMinisterBiography(2));
}

TEST_F(MinisterAdditionLayerTest, ASummonedMinisterShowsHisLevelAndItsYield) {
    GameArchiveManager::getInstance()->setMinisterLevel(3, 4);
    auto* details = openDetails(3);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->getLevelLabel()->getString(), "4");
    EXPECT_EQ(details->getOutputLabel()->getString(), perHour(MinisterDataHelper::getInstance()->getMinisterYield(3, 4)));
}

TEST_F(MinisterAdditionLayerTest, TheCloseButtonClosesIt) {
    auto* details = openDetails(1);
    ASSERT_NE(details, nullptr);
    // The extra reference keeps the object alive through closing, so the pointer handed to isOpen
    // still refers to a live layer; the release afterwards balances it.
    details->retain();
    details->toggleCloseButton(nullptr);
    EXPECT_FALSE(isOpen(details));
    details->release();
}

// One row of the skill text table: the format the game data must hold for the kind, and the text
// after the values are filled in.
struct SkillCase {
    int kind;
    std::vector<float> values;
    std::string pattern;
    std::string expected;
};

class MinisterSkillText : public MinisterAdditionLayerTest, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(MinisterSkillText, FillsTheKindsFormatWithDoubleValues) {
    const SkillCase c = GetParam();
    MinisterData minister;
    minister.skillType = c.kind;
    minister.skillValues = c.values;
    // Only kinds 1 to 7 are looked up; for 0 and 8 the expected pattern is empty. Checking the
    // pattern first makes a changed game text fail here, before the filled text is compared.
    const std::string pattern = c.kind >= 1 && c.kind <= 7 ? GamePlayData::getInstance()->getMinisterSkillInfo(c.kind) : "";
    ASSERT_EQ(pattern, c.pattern);
    EXPECT_EQ(MinisterAddtionItem::skillText(minister), c.expected);
}

// Kind 6 is a percentage; a missing second value of kind 7 is 0; unknown kinds read no text.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MinisterSkillText,
    ::testing::Values(SkillCase{1, {28.0f}, "吾皇万岁冷却时间变为%.0f分钟", "吾皇万岁冷却时间变为28分钟"},
                      SkillCase{6, {0.15f}, "磕头铜钱增加%.0f%%", "磕头铜钱增加15%"},
                      SkillCase{7, {0.05f, 1.5f}, "暴击率增加%.2f，暴击倍数增加%.1f", "暴击率增加0.05，暴击倍数增加1.5"},
                      SkillCase{7, {0.05f}, "暴击率增加%.2f，暴击倍数增加%.1f", "暴击率增加0.05，暴击倍数增加0.0"},
                      SkillCase{0, {1.0f}, "", ""}, SkillCase{8, {1.0f}, "", ""}));

TEST_F(MinisterAdditionLayerTest, BiographiesAreOneToThreeShortLinesForEveryMinister) {
    EXPECT_EQ(MinisterAdditionLayer::getMinisterBiography(10), "字伯苗，东汉名将邓禹之后，三国时蜀汉重臣。");
    for (int id = 0; id < 28; ++id) {
        const std::string text = MinisterAdditionLayer::getMinisterBiography(id);
        // Reading line by line does not count a final newline as another line, while a blank line
        // in the middle fails the minimum of one character.
        std::istringstream lines(text);
        std::string line;
        int count = 0;
        while (std::getline(lines, line)) {
            ++count;
            EXPECT_GE(characters(line), 1u) << id;
            EXPECT_LE(characters(line), 26u) << id;
        }
        EXPECT_GE(count, 1) << id;
        EXPECT_LE(count, 3) << id;
    }
    // The valid ids run from 0 to 27, so -1 and 28 are the nearest ids outside on either side.
    for (int id : {-1, 28, 100}) EXPECT_EQ(MinisterAdditionLayer::getMinisterBiography(id), "") << id;
}

TEST_F(MinisterAdditionLayerTest, TheRulerSkillTableAnswersEmptyOutsideItsSkills) {
    EXPECT_EQ(MinisterAdditionLayer::getSodrunSkillDescibe(2).name, "众卿助我");
    EXPECT_EQ(MinisterAdditionLayer::getSodrunSkillDescibe(0).describe, "一段时间内磕头产量10倍!");
    // The skills are numbered 0 to 2; both neighbours must give empty strings.
    for (int skill : {-1, 3}) {
        EXPECT_TRUE(MinisterAdditionLayer::getSodrunSkillDescibe(skill).name.empty()) << skill;
        EXPECT_TRUE(MinisterAdditionLayer::getSodrunSkillDescibe(skill).describe.empty()) << skill;
    }
}

}  // namespace
