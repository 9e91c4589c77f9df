/*
 * Checks label layout, per-letter colours and the list of visible texts under the test harness.
 * Expected sizes follow from fixed font metrics, not from a real font, so they can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include "s2d/Label.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

using namespace s2d;
using testkit::Harness;

TEST(LabelTest, LettersAreUnicodeCharactersAndSizeFollowsTheFixedMetrics) {
    Harness harness;
    // At size 20 the two Chinese characters are 20 wide and the space and Latin letters 10: 40 +
    // 30 = 70. A line is 24 high.
    Label* label = Label::createWithSystemFont("中文 ab", "Arial", 20);
    EXPECT_EQ(label->getStringLength(), 5);
    EXPECT_EQ(label->getContentSize(), Size(70, 24));
    // The widest line counts, 3 * 10 = 30, and two lines give 2 * 24 = 48.
    label->setString("abc\nd");
    // Recomputed at once: the width is known right after the change.
    EXPECT_EQ(label->getContentSize(), Size(30, 48));
    EXPECT_EQ(label->getStringNumLines(), 2);
}

TEST(LabelTest, DimensionsWrapAndFixTheBox) {
    Harness harness;
    // A width of 30 holds one character of size 30, so each gets its own line: 3 * 36 = 108. The
    // height of 0 leaves the box free to grow.
    Label* column = Label::createWithSystemFont("一二三", "", 30, Size(30, 0));
    EXPECT_EQ(column->getStringNumLines(), 3);
    EXPECT_EQ(column->getContentSize(), Size(30, 108));
    // Letter positions are centres: 190 + 10 / 2 = 195 across, and 100 - 24 / 2 = 88 up from the
    // bottom.
    Label* boxed = Label::createWithSystemFont("ab", "", 20, Size(400, 100), TextHAlignment::CENTER);
    EXPECT_EQ(boxed->getContentSize(), Size(400, 100));
    // Centred across, top-aligned: the first letter starts at (400 - 20) / 2.
    EXPECT_EQ(boxed->getLetterPosition(0), Vec2(195, 88));
    Label* wrapped = Label::createWithBMFont("minijianhuali.fnt", "abcd");
    wrapped->setMaxLineWidth(32);
    EXPECT_EQ(wrapped->getStringNumLines(), 2);
    EXPECT_EQ(wrapped->getContentSize().width, 32);
}

TEST(LabelTest, LetterColoursAreHeldUntilTheTextChanges) {
    Harness harness;
    Label* label = Label::createWithBMFont("minijianhuali.fnt", "x12345");
    // Skips the first and last letters, so indices 1 to 4 turn red.
    for (int i = 1; i < label->getStringLength() - 1; ++i) label->getLetter(i)->setColor(Color3B::RED);
    EXPECT_EQ(label->getLetter(0)->getColor(), Color3B::WHITE);
    EXPECT_EQ(label->getLetter(4)->getColor(), Color3B::RED);
    EXPECT_EQ(label->getLetter(5)->getColor(), Color3B::WHITE);
    EXPECT_EQ(label->getLetter(6), nullptr);
    // Setting the same text again still resets the colours.
    label->setString("x12345");
    EXPECT_EQ(label->getLetter(4)->getColor(), Color3B::WHITE);
}

TEST(LabelTest, LabelsOnScreenSkipHiddenBranches) {
    Harness harness;
    Scene* scene = harness.runScene();
    Node* hidden = Node::create();
    hidden->setVisible(false);
    // The label itself is visible; only its parent is hidden.
    hidden->addChild(Label::createWithSystemFont("secret", "", 20));
    scene->addChild(hidden);
    scene->addChild(Label::createWithSystemFont("shown", "", 20));
    EXPECT_EQ(testkit::textsOnScreen(), std::vector<std::string>{"shown"});
}

}  // namespace
