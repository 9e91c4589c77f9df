/*
 * Checks how typed text travels from the input dispatcher through a delegate into the attached
 * text field. The fixture puts a counting keyboard into the dispatcher and a recording delegate on
 * the field, so a test can see both the calls made and the text that resulted. Text reaches the
 * field between attaching and detaching, and the delegate may veto each of these steps.
 */
#include <gtest/gtest.h>

#include "s2d/TextFieldTTF.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

using namespace s2d;
using testkit::Harness;

// Returning true from a callback refuses the change, false lets it go ahead. Calls are recorded
// before the answer, so refused ones appear in the list too.
struct RecordingDelegate : TextFieldDelegate {
    bool onTextFieldAttachWithIME(TextFieldTTF*) override { return record("attach"); }
    bool onTextFieldDetachWithIME(TextFieldTTF*) override { return record("detach"); }
    bool onTextFieldInsertText(TextFieldTTF*, const char* text, size_t length) override {
        // The text is taken by its length in bytes and not up to a terminating zero.
        return record("insert " + std::string(text, length));
    }
    bool onTextFieldDeleteBackward(TextFieldTTF*, const char* text, size_t length) override {
        return record("delete " + std::string(text, length));
    }
    bool record(const std::string& call) {
        calls.push_back(call);
        return refuse;
    }
    std::vector<std::string> calls;
    bool refuse = false;
};

struct CountingKeyboard : SoftKeyboard {
    void open() override { ++opens; }
    void close() override { ++closes; }
    int opens = 0;
    int closes = 0;
};

class TextFieldTTFTest : public ::testing::Test {
protected:
    void SetUp() override {
        IMEDispatcher::getInstance()->setKeyboard(keyboard_);
        Scene* scene = harness_.runScene();
        field_ = TextFieldTTF::textFieldWithPlaceHolder("在此输入兑换码(区分大小写)...", "Arial", 24);
        field_->setDelegate(&delegate_);
        scene->addChild(field_);
    }
    // The dispatcher is a singleton and would otherwise keep this test's keyboard.
    void TearDown() override { IMEDispatcher::getInstance()->setKeyboard(nullptr); }
    Harness harness_;
    std::shared_ptr<CountingKeyboard> keyboard_ = std::make_shared<CountingKeyboard>();
    RecordingDelegate delegate_;
    TextFieldTTF* field_ = nullptr;
};

TEST_F(TextFieldTTFTest, TypedTextGoesThroughTheDelegateIntoTheField) {
    EXPECT_EQ(field_->getString(), "");
    EXPECT_EQ(field_->getDisplayedString(), "在此输入兑换码(区分大小写)...");
    ASSERT_TRUE(field_->attachWithIME());
    EXPECT_EQ(keyboard_->opens, 1);
    testkit::typeText("AB码");
    // Deletes a whole character: 码 takes three bytes in UTF-8, and the delegate receives all of
    // them.
    testkit::deleteBackward();
    EXPECT_EQ(field_->getString(), "AB");
    EXPECT_EQ(field_->getDisplayedString(), "AB");
    testkit::closeKeyboard();
    EXPECT_FALSE(field_->isAttachedWithIME());
    EXPECT_EQ(keyboard_->closes, 1);
    // With the field detached this text goes nowhere; the delegate is not asked either, as the
    // list of calls below shows.
    testkit::typeText("lost");
    EXPECT_EQ(field_->getString(), "AB");
    EXPECT_EQ(delegate_.calls, (std::vector<std::string>{"attach", "insert AB码", "delete 码", "detach"}));
    field_->setString("");
    EXPECT_EQ(field_->getDisplayedString(), "在此输入兑换码(区分大小写)...");
}

TEST_F(TextFieldTTFTest, DelegateCanRefuseEveryChange) {
    delegate_.refuse = true;
    EXPECT_FALSE(field_->attachWithIME());
    // The delegate is asked before the keyboard opens, so a refused attach leaves it closed.
    EXPECT_EQ(keyboard_->opens, 0);
    delegate_.refuse = false;
    field_->attachWithIME();
    delegate_.refuse = true;
    testkit::typeText("x");
    EXPECT_EQ(field_->getString(), "");
    EXPECT_FALSE(field_->detachWithIME());
    EXPECT_TRUE(field_->isAttachedWithIME());
    delegate_.refuse = false;
    // The newline is not stored in the field: the string stays "ok".
    testkit::typeText("ok\n");  // a newline closes the keyboard
    EXPECT_EQ(field_->getString(), "ok");
    EXPECT_FALSE(field_->isAttachedWithIME());
}

TEST_F(TextFieldTTFTest, DestroyedFieldLeavesTheKeyboard) {
    field_->attachWithIME();
    field_->removeFromParent();
    // The frame lets pending references go, so the removed field is really destroyed before the
    // dispatcher is asked for it.
    harness_.advanceFrames(1);
    EXPECT_EQ(IMEDispatcher::getInstance()->getAttachedField(), nullptr);
    // Nothing is compared here: the call must return without reaching for the destroyed field.
    testkit::typeText("safe");
}

}  // namespace
