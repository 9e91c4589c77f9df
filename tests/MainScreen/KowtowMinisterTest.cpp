/*
 * Puts minister and runner figures alone on a scene and checks when they appear, which pictures
 * their bows show and how a special animation hands back to the loop. A figure becomes visible in
 * two ways: its level is already stored when it is created, or a notification arrives carrying the
 * upgrade row with its own id. The loop takes its random pause from `draws_`, so the number of
 * draws left also tells when a loop starts.
 */
#include <gtest/gtest.h>

#include "GameArchiveManager/GameArchiveManager.h"
#include "MainScreen/KowtowMinister.h"
#include "MainScreen/KowtowRunner.h"
#include "MainScreen/MinisterUpgItem.h"
#include "MainScreen/RunnersUpgItem.h"
#include "MainScreen/StageFixture.h"
#include "s2d/Animation.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scene.h"

namespace {

// Figures alone on a scene.
class KowtowMinisterTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        scene_ = harness_->runScene();
    }
    template <class Figure>
    Figure* place(Figure* figure) {
        scene_->addChild(figure);
        return figure;
    }
    // The row travels as the notification's object, which is how a figure can tell its own row
    // from another's.
    static void post(const char* name, s2d::Ref* row) { s2d::NotificationCenter::getInstance()->postNotification(name, row); }

    s2d::Scene* scene_ = nullptr;
};

TEST_F(KowtowMinisterTest, ASummonShowsOnlyItsOwnMinisterAndStartsOneLoop) {
    KowtowMinister* first = place(KowtowMinister::create(1));
    KowtowMinister* second = place(KowtowMinister::create(2));
    EXPECT_FALSE(first->isVisible());
    s2d::RefPtr<MinisterUpgItem> row(MinisterUpgItem::createWithContentWidth(2, 512));
    post("NC_MINISTER_KOWTOW_UNLOCKED", row.get());
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    // A summoned minister stays hidden right after the post and has appeared by 0.28 s.
    harness_->advance(0.28);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->getFigure()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(first->getFigure()->getNumberOfRunningActions(), 0u);

    harness_->advance(0.5);
    const std::string frame = second->getFigure()->getSpriteFrameName();
    // A repeated post must not restart the bow: the picture stays where it was and there is still
    // a single running action.
    post("NC_MINISTER_KOWTOW_UNLOCKED", row.get());
    harness_->advanceFrames(1);
    EXPECT_EQ(second->getFigure()->getSpriteFrameName(), frame);
    EXPECT_EQ(second->getFigure()->getNumberOfRunningActions(), 1u);
}

TEST_F(KowtowMinisterTest, ASummonedMinisterBowsForeverWithARandomPause) {
    GameArchiveManager::getInstance()->setMinisterLevel(3, 1);
    // The row's bow lasts 2 frames x (1.0 + 0.2 r) s; r = 0 for the bow, the pause 2.0 - 1.0 = 1.0 s.
    KowtowMinister* minister = place(KowtowMinister::create(3));
    EXPECT_TRUE(minister->isVisible());
    harness_->advanceFrames(1);
    EXPECT_EQ(minister->getFigure()->getSpriteFrameName(), "dynasty_ani_minister_3_1.png");
    // With r = 0 a picture lasts 1.0 s, so the second one is showing one frame and 1.0 s after the
    // start.
    harness_->advance(1.0);
    EXPECT_EQ(minister->getFigure()->getSpriteFrameName(), "dynasty_ani_minister_3_2.png");
}

TEST_F(KowtowMinisterTest, ASpecialAnimationIsFollowedByOneSecondOfRestThenTheLoop) {
    GameArchiveManager::getInstance()->setMinisterLevel(1, 1);
    KowtowMinister* minister = place(KowtowMinister::create(1));
    harness_->advanceFrames(1);
    // Read after the first loop has taken its pause draw, so a later change in the count belongs
    // to the restarted loop.
    const size_t drawsBefore = draws_->remaining();
    draws_->push(1.0);
    minister->playSpecialAnimation("ANI_MINISTER_4");
    harness_->advanceFrames(1);
    EXPECT_EQ(minister->getFigure()->getSpriteFrameName(), "dynasty_ani_liushan_play_1.png");
    // Eight frames of 0.5 s, then the rest; the loop starts again with a fresh pause draw.
    harness_->advance(4.0 + 0.98);
    // 8 x 0.5 s plus 1.0 s of rest makes 5.0 s. The frame already run plus 4.98 s falls just
    // short, so the pushed draw is still unused; the next 0.01 s passes the limit and takes it.
    EXPECT_EQ(draws_->remaining(), drawsBefore + 1);
    harness_->advance(0.01);
    EXPECT_EQ(draws_->remaining(), drawsBefore);
    harness_->advanceFrames(1);
    EXPECT_EQ(minister->getFigure()->getSpriteFrameName(), "dynasty_ani_minister_1_1.png");
}

TEST_F(KowtowMinisterTest, AnUnknownAnimationEndsTheBowAtOnce) {
    KowtowMinister* ruler = place(KowtowMinister::create(0));
    s2d::AnimationCache::getInstance()->removeAnimation("ANI_kowtow_sodrun_ani_crazy2");
    // With the animation gone from the cache there is nothing to play that could end the bow
    // later. If the bowing state stayed set, the `kowtow` that follows would be refused.
    ruler->quindarCrazy2(1);
    EXPECT_FALSE(ruler->isKowtowing());
    ruler->kowtow(1);
    EXPECT_TRUE(ruler->isKowtowing());
}

TEST_F(KowtowMinisterTest, ARunnerShowsWhenItsOwnRowIsHired) {
    KowtowRunner* runner = place(KowtowRunner::create(2));
    EXPECT_FALSE(runner->isVisible());
    s2d::RefPtr<RunnersUpgItem> other(RunnersUpgItem::createWithContentWidth(1, 512));
    post("NC_RUNNERS_KOWTOW_UNLOCKED", other.get());
    EXPECT_FALSE(runner->isVisible());
    s2d::RefPtr<RunnersUpgItem> own(RunnersUpgItem::createWithContentWidth(2, 512));
    post("NC_RUNNERS_KOWTOW_UNLOCKED", own.get());
    // Unlike a minister, a runner is visible straight after the post, with no time advanced.
    EXPECT_TRUE(runner->isVisible());
    harness_->advanceFrames(1);
    EXPECT_EQ(runner->getFigure()->getSpriteFrameName(), "dynasty_ani_runner_2_1.png");

    GameArchiveManager::getInstance()->setRunnersLevel(4, 1);
    EXPECT_TRUE(place(KowtowRunner::create(4))->isVisible());
}

}  // namespace
