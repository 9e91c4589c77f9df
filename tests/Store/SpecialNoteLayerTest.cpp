/*
 * Tests the notice that tells the player what was received: an icon, a title picture, an amount
 * and a hint, chosen by a kind number. The data goes in through SceneManager as a SpecialNoteData,
 * and the checks read the parts back from the layer on top. Kinds 1 and 2 have pictures and a
 * hint, while another kind leaves those parts null and still shows its amount. Either button
 * closes the notice without a sound.
 */
#include <gtest/gtest.h>

#include "Common/DigitalDisplayNode/DigitalDisplayNode.h"
#include "Store/OfferPopupFixture.h"
#include "Store/SpecialNoteLayer.h"
#include "s2d/Label.h"
#include "s2d/Sprite.h"

namespace {

using SpecialNoteLayerTest = OfferPopupTest;

TEST_F(SpecialNoteLayerTest, EachKindShowsItsPicturesFullAmountAndHint) {
    // The last case repeats kind 1 with seven digits to show that a large amount is written out in
    // full and not shortened.
    const struct {
        int kind;
        long amount;
        const char* icon;
        const char* title;
        const char* digits;
        const char* hint;
    } cases[] = {
        {1, 2, "ui_zhu_danyao.png", "ui_gxhd_jxd.png", "x2", "在武将信息界面使用觉醒丹，大幅强化武将！"},
        {2, 1, "ui_shop_more_soldiers.png", "ui_gxhd_lp.png", "x1", "挑战精英关卡会消耗令牌，获得元宝！"},
        {1, 1234567, "ui_zhu_danyao.png", "ui_gxhd_jxd.png", "x1234567", "在武将信息界面使用觉醒丹，大幅强化武将！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        SceneManager::getInstance()->pushSceneWithDispalySpecialNoteLayer(SpecialNoteData{c.kind, BigInteger(c.amount)});
        auto* note = top<SpecialNoteLayer>();
        ASSERT_NE(note, nullptr);
        // Stops here if a part is null, because the checks below read through all three pointers.
        ASSERT_TRUE(note->getIcon() && note->getTitlePicture() && note->getHint());
        EXPECT_EQ(note->getIcon()->getSpriteFrameName(), c.icon);
        EXPECT_EQ(note->getTitlePicture()->getSpriteFrameName(), c.title);
        EXPECT_EQ(note->getAmount()->getNumber(), c.digits);
        EXPECT_EQ(note->getAmount()->getStyle(), DIGITAL_STYLE_GXHD);
        // The amount follows the title picture on its line.
        const s2d::Sprite* title = note->getTitlePicture();
        // The gap grows with the title's width: a title at x = 50 that is 100 wide puts the amount
        // at 50 + 110 = 160.
        EXPECT_FLOAT_EQ(note->getAmount()->getPositionX(), title->getPositionX() + title->getContentSize().width * 1.1f);
        EXPECT_FLOAT_EQ(note->getAmount()->getPositionY(), title->getPositionY());
        EXPECT_EQ(note->getHint()->getString(), c.hint);
        note->toggleOkButton(nullptr);
    }
}

TEST_F(SpecialNoteLayerTest, AnotherKindShowsOnlyTheAmountAndButtons) {
    // Kind 3 stands for a number without pictures of its own. The amount must exist all the same,
    // so it is read without a null check.
    SceneManager::getInstance()->pushSceneWithDispalySpecialNoteLayer(SpecialNoteData{3, BigInteger(5)});
    auto* note = top<SpecialNoteLayer>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->getIcon(), nullptr);
    EXPECT_EQ(note->getTitlePicture(), nullptr);
    EXPECT_EQ(note->getHint(), nullptr);
    EXPECT_EQ(note->getAmount()->getNumber(), "x5");
}

TEST_F(SpecialNoteLayerTest, OkAndCloseBothCloseSilently) {
    for (bool ok : {true, false}) {
        SceneManager::getInstance()->pushSceneWithDispalySpecialNoteLayer(SpecialNoteData{2, BigInteger(1)});
        auto* note = top<SpecialNoteLayer>();
        ASSERT_NE(note, nullptr);
        // Taken after the notice has opened, so a sound made by opening it would not count against
        // the button.
        const size_t sounds = audio->calls("playEffect").size();
        if (ok) {
            note->toggleOkButton(nullptr);
        } else {
            note->toggleCloseButton(nullptr);
        }
        EXPECT_EQ(openCount(), 0);
        // No frame is advanced before this search, so the notice must leave the scene during the
        // press itself.
        EXPECT_EQ(harness.findFirst<SpecialNoteLayer>(), nullptr);
        EXPECT_EQ(audio->calls("playEffect").size(), sounds);
    }
}

}  // namespace
