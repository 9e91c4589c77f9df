/*
 * Drives speech boxes with simulated taps and clock advances, then checks what is shown and who
 * was told. A MsgBox cuts its text into pages at spaces, waits 0.2 s, types a page at 0.1 s a
 * character and, after a tap on its last page, tells its delegate. A MsgBoxSprite holds a
 * conversation's pending lines, opens one box per line and reports to its own delegate once the
 * last box is read. The recorder and tap helpers of MsgBoxTest serve MsgBoxSpriteTest too.
 * Expected sizes depend on the global g_IMAGE_SCALE, so a test that needs a certain scale sets it
 * before creating boxes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/AtlasFrameSizes.h"
#include "Common/ConversationFixture.h"
#include "Common/GameScale.h"
#include "Common/MsgBox.h"
#include "Common/MsgBoxSprite.h"
#include "Common/ShakeAction.h"
#include "Common/WorldBoxes.h"
#include "GeneralData/GeneralDataHelper.h"
#include "s2d/Log.h"
#include "s2d/Director.h"
#include "s2d/Scene.h"

namespace {

using namespace s2d;

// Acts as the delegate of a single box and of a whole conversation. It keeps the pointers in call
// order without owning them, so a test can check which object reported and, by the vector's size,
// that it did so just once.
class EndRecorder : public MsgBoxProtocol, public MsgBoxSpriteProtocol {
public:
    void onEndMsgBox(MsgBox* box) override { boxes.push_back(box); }
    void onEndMsgBoxSprite(MsgBoxSprite* view) override { views.push_back(view); }
    std::vector<MsgBox*> boxes;
    std::vector<MsgBoxSprite*> views;
};

// The speaker and portrait are fixed because the layout tests look for them again: they find the
// portrait child by the frame name face_liu and compare the name label with this speaker.
MsgBoxData line(const std::string& text, bool emphasis = false) {
    MsgBoxData data;
    data.speaker = "刘备";
    data.text = text;
    data.portrait = "face_liu";
    data.emphasis = emphasis;
    return data;
}

class MsgBoxTest : public ConversationTest {
protected:
    MsgBox* openBox(const MsgBoxData& data, bool rightSide = false) {
        MsgBox* box = MsgBox::create(data, &recorder_, rightSide);
        h_->scene()->addChild(box);
        return box;
    }
    std::string shown(MsgBox* box) const { return box->getTypewriter()->getShownText(); }
    // Taps until the box shows its last page, then once more to end it.
    void readToTheEnd(MsgBox* box) {
        // The limit of 20 taps keeps a box that never finishes from hanging the run; the assert
        // below then reports it. A tap during typing speeds the page up, and the 0.1 s after it
        // covers a short page at 0.01 s a character plus the closing step.
        for (int i = 0; i < 20 && !(box->getPrintState() == MsgBox::ePrint_PageShown && box->getRemainingPages().empty()); ++i) {
            h_->tap(Vec2(320, 900));
            h_->advance(0.1);
        }
        // In a helper a failed ASSERT returns from the helper alone, so the calling test goes on
        // after it.
        ASSERT_EQ(box->getPrintState(), MsgBox::ePrint_PageShown);
        h_->tap(Vec2(320, 900));
    }
    // The button's position is relative to its menu, so it is converted through the menu into the
    // window coordinates that a tap takes.
    Vec2 nextButtonOnScreen(MsgBox* box) const {
        MenuItem* button = box->getNextButton();
        return button->getParent()->convertToWorldSpace(button->getPosition());
    }

    EndRecorder recorder_;
};

TEST(MsgBoxPagesTest, EachPageEndsAfterASpaceAndTheRestIsTheLastPage) {
    // The cut falls after a space, which stays on its page, so n spaces give n + 1 pages and
    // joining the pages restores the text. "a  b" has two spaces and gives "a ", " " and "b"; a
    // trailing space leaves an empty last page.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a b c", {"a ", "b ", "c"}},
        {"ab ", {"ab ", ""}},
        {"abc", {"abc"}},
        {"", {""}},
        {"a  b", {"a ", " ", "b"}},
        {"你好 世界", {"你好 ", "世界"}},
    };
    for (const auto& [text, pages] : cases) EXPECT_EQ(MsgBox::cutPages(text), pages) << text;
}

TEST_F(MsgBoxTest, RightBoxMirrorsTheLeftLayout) {
    struct Case {
        bool right;
        Vec2 portraitAnchor, portrait, nameAnchor, name, textAnchor, text, menu;
    };
    const float w = kBoxWidth;
    const float hh = kBoxHeight / 2;
    // The right side measures its offsets from the right edge and swaps anchor x from 0 to 1. The
    // text area is not an exact mirror: it stands 175 from the left edge but 165 from the right
    // one.
    const Case cases[] = {
        {false, Vec2(0, 0.5f), Vec2(12, hh), Vec2(0, 0.5f), Vec2(175, 40), Vec2(0, 0), Vec2(175, 50), Vec2(570, 30)},
        {true, Vec2(1, 0.5f), Vec2(w - 12, hh), Vec2(1, 0.5f), Vec2(w - 175, 40), Vec2(1, 0), Vec2(w - 165, 50),
         Vec2(w - 570, 30)},
    };
    // The scale is a global that other tests read too, so it is put back at the end. It has to be
    // changed before create(), which takes the box's scale from it.
    const float savedScale = g_IMAGE_SCALE;
    g_IMAGE_SCALE = 0.5f;
    for (const Case& c : cases) {
        MsgBox* box = MsgBox::create(line("hello"), &recorder_, c.right);
        ASSERT_NE(box, nullptr);
        Sprite* background = box->getBackground();
        EXPECT_EQ(box->getContentSize(), Size(kBoxWidth, kBoxHeight));
        EXPECT_EQ(box->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_FLOAT_EQ(box->getScale(), 0.5f);
        EXPECT_EQ(background->getSpriteFrameName(), "ui_jiaocheng_dikuang.png");
        EXPECT_EQ(background->getPosition(), Vec2(w / 2, hh));
        EXPECT_EQ(background->isFlippedX(), c.right);
        Sprite* portrait = nullptr;
        Label* name = nullptr;
        // The typewriter is a child of the background as well, so the portrait is told apart by
        // its frame name and not by its type alone.
        for (Node* child : background->getChildren()) {
            if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->getSpriteFrameName() == "face_liu") portrait = sprite;
            if (auto* label = dynamic_cast<Label*>(child)) name = label;
        }
        ASSERT_NE(portrait, nullptr);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(portrait->getAnchorPoint(), c.portraitAnchor) << c.right;
        EXPECT_EQ(portrait->getPosition(), c.portrait) << c.right;
        EXPECT_EQ(name->getString(), "刘备");
        EXPECT_FLOAT_EQ(name->getSystemFontSize(), 30.0f);
        EXPECT_EQ(name->getAnchorPoint(), c.nameAnchor) << c.right;
        EXPECT_EQ(name->getPosition(), c.name) << c.right;
        PrintWordSprite* text = box->getTypewriter();
        EXPECT_EQ(text->getParent(), background);
        EXPECT_EQ(text->getContentSize(), Size(420, 108));
        EXPECT_EQ(text->getAnchorPoint(), c.textAnchor) << c.right;
        EXPECT_EQ(text->getPosition(), c.text) << c.right;
        // The button sits in a menu and the menu in the box, not in the background. The placement
        // in the table is therefore the menu's.
        EXPECT_EQ(box->getNextButton()->getParent()->getParent(), box);
        EXPECT_EQ(box->getNextButton()->getParent()->getPosition(), c.menu) << c.right;
        EXPECT_FALSE(box->getNextButton()->isVisible());
    }
    g_IMAGE_SCALE = savedScale;
}

// With the pictures the game ships, each side's box holds its portrait, name, text area and next
// button, and a box in the middle of the window stays inside it.
TEST_F(MsgBoxTest, TheShippedSpeechBoxHoldsEverythingPlacedOnItInsideTheWindow) {
    // at() throws when the atlas lacks a frame, so a renamed picture fails here instead of being
    // measured with a made-up size. The sizes are set before the boxes are created, since the
    // layout is built from them.
    const std::map<std::string, Size> atlas = atlasFrameSizes();
    for (const char* frame : {"ui_jiaocheng_dikuang.png", "ui_jiaocheng_anniuN.png", "ui_jiaocheng_anniuP.png"}) {
        frames_->setSize(frame, atlas.at(frame));
    }
    // The portrait that line() names borrows the size of a portrait from the atlas.
    frames_->setSize("face_liu", atlas.at("ui_general_portrait_sodrun.png"));
    const Size window = Director::getInstance()->getWinSize();
    const ScopedGameImageScale scale;
    for (const bool right : {false, true}) {
        MsgBox* box = openBox(line("黄巾贼张角作乱，徐州百姓苦不堪言。"), right);
        box->setPosition(window.width / 2, window.height / 2);
        // World boxes include the box's scale and position, so the window, the background and the
        // items on it can be compared in one coordinate space.
        const Rect picture = worldBox(box->getBackground());
        EXPECT_TRUE(holds(Rect(Vec2::ZERO, window), picture)) << right;
        std::vector<const Node*> placed = {box->getNextButton()};
        // The button is listed by hand above because it hangs under the menu and not under the
        // background.
        for (Node* child : box->getBackground()->getChildren()) {
            if (dynamic_cast<Label*>(child) || dynamic_cast<Sprite*>(child)) placed.push_back(child);
        }
        ASSERT_EQ(placed.size(), 4u);  // the button, then the portrait, the name and the text area
        for (const Node* node : placed) {
            EXPECT_TRUE(holds(picture, worldBox(node))) << right << " " << testing::PrintToString(worldBox(node))
                                                        << " outside " << testing::PrintToString(picture);
        }
        box->removeFromParent();
    }
}

TEST_F(MsgBoxTest, TapsStartFastForwardAndTurnPagesThenTheLastTapTellsTheDelegateOnce) {
    MsgBox* box = openBox(line("a b c"));
    EXPECT_EQ(box->getTypewriter()->getLabel()->getColor(), Color3B(0, 0, 0));
    // This uses up the start delay of 0.2 s: typing has begun, but the first character needs
    // another 0.1 s.
    h_->advance(0.2);
    EXPECT_EQ(box->getPrintState(), MsgBox::ePrint_Typing);
    h_->advance(0.1);
    EXPECT_EQ(shown(box), "a");

    h_->tap(Vec2(10, 10));
    EXPECT_EQ(box->getPrintState(), MsgBox::ePrint_FastForward);
    // A second tap during fast-forward changes nothing; it does not skip to the end of the page or
    // turn it.
    h_->tap(Vec2(10, 10));
    EXPECT_EQ(box->getPrintState(), MsgBox::ePrint_FastForward);
    // Fast-forward steps take 0.01 s: one brings the space, the next closes the page, and the rest
    // is slack.
    h_->advance(0.03);
    EXPECT_EQ(shown(box), "a ");
    EXPECT_EQ(box->getPrintState(), MsgBox::ePrint_PageShown);
    EXPECT_TRUE(box->getNextButton()->isVisible());
    EXPECT_EQ(box->getNextButton()->getNumberOfRunningActions(), 1u);
    // It blinks: in over 0.4 s, out over 0.6 s.
    h_->advance(0.2);
    // Halfway through the fade-in the opacity is near 127, at its end near 255, and 0.3 s into the
    // fade-out about half again. The bounds are loose because the blink began partway through the
    // 0.03 s advance above.
    EXPECT_LT(box->getNextButton()->getOpacity(), 200);
    h_->advance(0.2);
    EXPECT_GT(box->getNextButton()->getOpacity(), 240);
    h_->advance(0.3);
    EXPECT_LT(box->getNextButton()->getOpacity(), 200);

    // A tap anywhere turns the page.
    h_->tap(Vec2(10, 10));
    EXPECT_EQ(box->getPrintState(), MsgBox::ePrint_Typing);
    EXPECT_FALSE(box->getNextButton()->isVisible());
    // Hiding the button also stops its blink, so no old action runs on beside the one started for
    // the next page.
    EXPECT_EQ(box->getNextButton()->getNumberOfRunningActions(), 0u);
    // Two characters and the closing step, at 0.1 s each.
    h_->advance(0.3);
    EXPECT_EQ(shown(box), "b ");
    EXPECT_EQ(box->getPrintState(), MsgBox::ePrint_PageShown);

    // So does the next button.
    h_->tap(nextButtonOnScreen(box));
    EXPECT_EQ(box->getPrintState(), MsgBox::ePrint_Typing);
    h_->advance(0.2);
    EXPECT_EQ(shown(box), "c");
    EXPECT_EQ(box->getPrintState(), MsgBox::ePrint_PageShown);
    // The last page has nothing to turn to, so it shows no button, and the delegate hears nothing
    // until this page is tapped.
    EXPECT_FALSE(box->getNextButton()->isVisible());
    EXPECT_TRUE(recorder_.boxes.empty());

    h_->tap(Vec2(10, 10));
    ASSERT_EQ(recorder_.boxes.size(), 1u);
    EXPECT_EQ(recorder_.boxes[0], box);
    // Once the box has ended, a further tap neither tells the delegate again nor touches the text.
    h_->tap(Vec2(10, 10));
    h_->advance(0.5);
    EXPECT_EQ(recorder_.boxes.size(), 1u);
    EXPECT_EQ(shown(box), "c");
}

TEST_F(MsgBoxTest, TextEndingInASpaceNeedsOneMoreTapForItsEmptyLastPage) {
    MsgBox* box = openBox(line("ab "));
    // The start delay of 0.2 s, then three characters and the closing step at 0.1 s each.
    h_->advance(0.2 + 0.4);
    EXPECT_EQ(shown(box), "ab ");
    EXPECT_EQ(box->getPrintState(), MsgBox::ePrint_PageShown);
    h_->tap(Vec2(10, 10));
    // An empty page still takes one typing interval before it counts as shown.
    h_->advance(0.1);
    EXPECT_EQ(shown(box), "");
    EXPECT_EQ(box->getPrintState(), MsgBox::ePrint_PageShown);
    EXPECT_TRUE(recorder_.boxes.empty());
    h_->tap(Vec2(10, 10));
    EXPECT_EQ(recorder_.boxes.size(), 1u);
}

TEST_F(MsgBoxTest, TapWhileSlidingInStartsTypingAtOnceAndTheDelayedStartDoesNotRestartIt) {
    MsgBox* box = openBox(line("abcdef"));
    // Typing starts at time 0 here, which puts "a" at 0.1 s and "b" at 0.2 s. If the delayed start
    // at 0.2 s began the page again, the text would be cleared and "ab" could not stand at 0.25 s.
    h_->tap(Vec2(10, 10));
    EXPECT_EQ(box->getPrintState(), MsgBox::ePrint_Typing);
    h_->advance(0.25);
    EXPECT_EQ(shown(box), "ab");
}

TEST_F(MsgBoxTest, EmphasisedLineTypesInRedAndShakesItsParentAfterTheStartDelay) {
    for (bool emphasis : {false, true}) {
        // The shake runs on the box's parent, so the box gets a node of its own whose actions and
        // position can be watched.
        Node* view = Node::create();
        view->setPosition(300, 400);
        h_->scene()->addChild(view);
        MsgBox* box = MsgBox::create(line("abc", emphasis), &recorder_, false);
        view->addChild(box);
        EXPECT_EQ(box->getTypewriter()->getLabel()->getColor(), emphasis ? Color3B(255, 0, 0) : Color3B(0, 0, 0));
        // 0.19 s and then 0.21 s lie on either side of the start delay, which shows that the shake
        // waits for it.
        h_->advance(0.19);
        EXPECT_EQ(view->getNumberOfRunningActions(), 0u);
        h_->advance(0.02);
        EXPECT_EQ(view->getNumberOfRunningActions(), emphasis ? 1u : 0u) << emphasis;
        // By now the shake has ended and left the parent exactly where it was, so repeated shakes
        // cannot shift it bit by bit.
        h_->advance(0.6);
        EXPECT_EQ(view->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(view->getPosition(), Vec2(300, 400));
        view->removeFromParent();
    }
}

class MsgBoxSpriteTest : public MsgBoxTest {
protected:
    // The view is as large as the size it is given and has a centred anchor, so at (320, 480) its
    // own coordinates match those of the scene.
    MsgBoxSprite* openView(int dialogue) {
        MsgBoxSprite* view = MsgBoxSprite::create(Size(640, 960), dialogue, &recorder_);
        view->setPosition(320, 480);
        h_->scene()->addChild(view);
        return view;
    }
    MsgBoxSprite* openStory(const std::vector<StorylineConversationData>& lines) {
        MsgBoxSprite* view = MsgBoxSprite::create(Size(640, 960), lines, &recorder_);
        view->setPosition(320, 480);
        h_->scene()->addChild(view);
        return view;
    }
    static float y(MsgBox* box) { return box->getPosition().y; }
};

TEST_F(MsgBoxSpriteTest, LinesArriveLeftRightLeftAndEachNewLinePushesTheColumnDown) {
    loadCatalogue();
    const float savedScale = g_IMAGE_SCALE;
    g_IMAGE_SCALE = 0.5f;
    MsgBoxSprite* view = openView(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(view->getPendingLines().size(), 3u);
    h_->advance(0.19);
    EXPECT_TRUE(view->getShownBoxes().empty());
    h_->advance(0.01);
    ASSERT_EQ(view->getShownBoxes().size(), 1u);
    MsgBox* first = view->getShownBoxes().at(0);
    // At half scale a box reaches kBoxWidth / 4 to either side of its centre, so a centre at minus
    // that value lies just outside the left edge. A step down is the shown height plus a tenth of
    // it as a gap.
    const float halfShown = kBoxWidth / 2 * 0.5f;
    const float step = 1.1f * kBoxHeight * 0.5f;
    EXPECT_EQ(first->getPosition(), Vec2(-halfShown, 480));
    EXPECT_EQ(first->getLine().text, "a b c");
    h_->advance(0.2);
    EXPECT_EQ(first->getPosition(), Vec2(320, 480));

    // Ending a box is what brings the next line, again 0.2 s later. By the time the second box
    // appears, the first has moved down one step.
    readToTheEnd(first);
    h_->advance(0.2);
    ASSERT_EQ(view->getShownBoxes().size(), 2u);
    MsgBox* second = view->getShownBoxes().at(1);
    EXPECT_EQ(second->getPosition(), Vec2(640 + halfShown, 480));
    EXPECT_TRUE(second->getBackground()->isFlippedX());
    EXPECT_FLOAT_EQ(y(first), 480 - step);
    h_->advance(0.2);
    EXPECT_EQ(second->getPosition(), Vec2(320, 480));

    readToTheEnd(second);
    h_->advance(0.2);
    ASSERT_EQ(view->getShownBoxes().size(), 3u);
    MsgBox* third = view->getShownBoxes().at(2);
    EXPECT_EQ(third->getPosition(), Vec2(-halfShown, 480));
    // The pushes add up: the first box has moved twice and the second once, while the newest line
    // stays at 480.
    EXPECT_FLOAT_EQ(y(first), 480 - 2 * step);
    EXPECT_FLOAT_EQ(y(second), 480 - step);
    EXPECT_TRUE(view->getPendingLines().empty());
    EXPECT_TRUE(recorder_.views.empty());

    // Capturing starts before the last box is read, because the closing log line is written when
    // it ends.
    s2d::ScopedLogCapture capture;
    h_->advance(0.2);
    readToTheEnd(third);
    ASSERT_EQ(recorder_.views.size(), 1u);
    EXPECT_EQ(recorder_.views[0], view);
    EXPECT_TRUE(capture.sink().contains("over, over"));
    // A tap after the end does not report again, and the boxes already read stay in the view.
    h_->tap(Vec2(10, 10));
    h_->advance(1.0);
    EXPECT_EQ(recorder_.views.size(), 1u);
    EXPECT_EQ(view->getShownBoxes().size(), 3u);
    g_IMAGE_SCALE = savedScale;
}

TEST_F(MsgBoxSpriteTest, StorySpeakersTakeThePlayerGeneralPortraitThenTheEnemyOneAndOthersAreDropped) {
    GeneralDataHelper* generals = GeneralDataHelper::getInstance();
    MyGeneralOverviewData guanyu;
    guanyu.name = "关羽";
    guanyu.portrait = "face_guanyu";
    // No portrait is set in this record, which makes the search go on to the enemy list although
    // the name is found here.
    MyGeneralOverviewData zhangfei;
    zhangfei.name = "张飞";
    generals->getAllMyGeneralOverviewData() = {guanyu, zhangfei};
    EnemyGeneralOverviewData enemyGuanyu;
    enemyGuanyu.name = "关羽";
    enemyGuanyu.portrait = "enemy_guanyu";
    EnemyGeneralOverviewData enemyZhangfei;
    enemyZhangfei.name = "张飞";
    enemyZhangfei.portrait = "enemy_zhangfei";
    EnemyGeneralOverviewData lvbu;
    lvbu.name = "吕布";
    lvbu.portrait = "enemy_lvbu";
    generals->getAllEnemyGeneralOverviewData() = {enemyGuanyu, enemyZhangfei, lvbu};

    // 关羽 is in both lists and takes the player's portrait. 无名 is in neither, and "吕布 " fails on
    // its trailing space because names must match exactly, so five lines become three in their old
    // order.
    const std::vector<MsgBoxData> lines = MsgBoxSprite::convertStoryLines({
        {"关羽", "one", false},
        {"无名", "two", false},
        {"张飞", "three", true},
        {"吕布 ", "four", false},
        {"吕布", "five", false},
    });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].portrait, "face_guanyu");
    EXPECT_EQ(lines[0].speaker, "关羽");
    EXPECT_EQ(lines[0].text, "one");
    EXPECT_EQ(lines[1].portrait, "enemy_zhangfei");
    EXPECT_TRUE(lines[1].emphasis);
    EXPECT_EQ(lines[2].portrait, "enemy_lvbu");
    EXPECT_EQ(lines[2].text, "five");
}

TEST_F(MsgBoxSpriteTest, ConversationWithNothingToShowEndsOnceAfterTheUsualDelay) {
    loadCatalogue();
    // The first kind is a story whose one speaker is unknown, the second a catalogue dialogue that
    // yields no box.
    for (int kind = 0; kind < 2; ++kind) {
        recorder_.views.clear();
        // The capture must exist before the view, since the one expected log line is written
        // during creation.
        s2d::ScopedLogCapture capture;
        MsgBoxSprite* view = kind == 0 ? openStory({{"无名", "text", false}}) : openView(2);
        EXPECT_EQ(capture.sink().lines().size(), 1u) << kind;
        h_->advance(0.19);
        EXPECT_TRUE(recorder_.views.empty());
        h_->advance(0.01);
        ASSERT_EQ(recorder_.views.size(), 1u) << kind;
        h_->tap(Vec2(10, 10));
        h_->advance(1.0);
        EXPECT_EQ(recorder_.views.size(), 1u);
        EXPECT_TRUE(view->getShownBoxes().empty());
        // Still one line: ending an empty conversation logs nothing more.
        EXPECT_EQ(capture.sink().lines().size(), 1u) << kind;
        view->removeFromParent();
    }
}

}  // namespace
