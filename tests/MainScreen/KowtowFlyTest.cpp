/*
 * Runs a KowtowFly on a bare scene with simulated time and follows its cycle of a three-minute
 * wait, a crossing of about fifteen seconds and the next wait. The tutorial count, the court step
 * and the battle flags live in singletons and decide whether a creature flies and which one. What
 * it does is read from outside: FlightRecorder counts the enter and exit reports, the recorded
 * audio calls show the buzz, and the layer requests show the gift bag.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/CourtManager.h"
#include "MainScreen/KowtowFly.h"
#include "MainScreen/StageFixture.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "s2d/Scene.h"

namespace {

// Keeps the two reports apart because they need not pair up: a caught creature has entered but
// does not report leaving.
class FlightRecorder : public KowtowFlyDelegate {
public:
    void onEnterDynasty() override { ++entered; }
    void onExitDynasty() override { ++left; }
    int entered = 0;
    int left = 0;
};

// The creature alone on a scene, crossing an area of 640 x 320.
class KowtowFlyTest : public StageTest {
protected:
    // Court step and tutorial count are stored before the creature is created. The tutorial count
    // still matters later, since it is checked again whenever a flight falls due.
    void make(int tutorialCount, int courtStep) {
        GameArchiveManager::getInstance()->setTutorialCount(tutorialCount);
        CourtManager::getInstance()->setCurrentCourtStep(courtStep);
        s2d::Scene* scene = harness_->runScene();
        fly_ = KowtowFly::create(s2d::Size(640, 320), &recorder_);
        ASSERT_NE(fly_, nullptr);
        fly_->setAnchorPoint(s2d::Vec2(1.0f, 0.5f));
        fly_->setPosition(0.0f, 176.0f);
        scene->addChild(fly_);
    }
    bool flying() const { return fly_->getCreature()->getNumberOfRunningActions() > 0; }
    void tapCreature() { harness_->tap(worldOf(fly_->getCreature())); }
    BigInteger fliesCaught() const { return ActiveEventManager::getInstance()->getCurrentkillFlyNum(); }
    // Counts requests instead of looking for one, so a gift bag asked for twice would show as 2.
    int giftBagRequests() const {
        const auto& asked = SceneManager::getInstance()->getRequestedDisplayLayers();
        return static_cast<int>(std::count(asked.begin(), asked.end(), static_cast<int>(eDisplayLayer_GiftBag)));
    }
    size_t stops() const { return audio_->audio().calls("stopEffect").size(); }

    // The creature receives this recorder's address, so it has to be a member that outlives
    // `make`.
    FlightRecorder recorder_;
    KowtowFly* fly_ = nullptr;
};

TEST_F(KowtowFlyTest, AFlyCrossesEveryThreeMinutesForFifteenSecondsBuzzing) {
    make(26, 3);
    // Stopping at 179.99 s and then adding 0.01 s pins the wait to 180 s from both sides.
    harness_->advance(179.99);
    EXPECT_FALSE(flying());
    EXPECT_EQ(recorder_.entered, 0);
    harness_->advance(0.01);
    EXPECT_EQ(recorder_.entered, 1);
    EXPECT_TRUE(flying());
    EXPECT_EQ(effectPlays("se_fly_fly.mp3"), 1);
    EXPECT_TRUE(audio_->audio().calls("playEffect").back().loop);
    harness_->advanceFrames(1);
    EXPECT_EQ(fly_->getCreature()->getSpriteFrameName(), "dynasty_ani_fly_1.png");

    // 15.1 s from the flight's start, one frame of which has passed.
    harness_->advance(15.08);
    EXPECT_EQ(recorder_.left, 0);
    harness_->advance(0.01);
    EXPECT_EQ(recorder_.left, 1);
    EXPECT_EQ(stops(), 1u);
    // -1 stands for no buzz playing, here after the stop and in the butterfly test throughout.
    EXPECT_EQ(fly_->getFlightSoundId(), -1);
    // Leaves in 0.5 s, then waits out the next three minutes.
    harness_->advance(0.5 + 180.0);
    EXPECT_EQ(recorder_.entered, 2);
}

TEST_F(KowtowFlyTest, CatchingTheFlyCountsItStopsTheBuzzAndOpensTheGiftBag) {
    make(26, 3);
    // 180 s of waiting plus 5 s of flight, so the tap meets the creature in mid-crossing.
    harness_->advance(185.0);
    const BigInteger before = fliesCaught();
    tapCreature();
    EXPECT_TRUE(fly_->isCaught());
    EXPECT_EQ(fliesCaught(), before + 1);
    EXPECT_EQ(stops(), 1u);
    EXPECT_EQ(fly_->getCreature()->getSpriteFrameName(), "dynasty_ani_fly_dead.png");

    harness_->advance(0.5);
    // A tap on a creature already caught must not count again. It also must not delay the gift
    // bag, which comes 0.5 + 0.79 + 0.01 = 1.3 s after the first tap.
    tapCreature();
    EXPECT_EQ(fliesCaught(), before + 1);
    harness_->advance(0.79);
    EXPECT_EQ(giftBagRequests(), 0);
    harness_->advance(0.01);
    EXPECT_EQ(giftBagRequests(), 1);
    EXPECT_FALSE(fly_->isCaught());
    // The flight's end never comes: the creature left the stage caught.
    harness_->advance(20.0);
    // About 9 s of the crossing were left when the bag opened, so 20 s would have brought an exit
    // report, while the next flight is still far off.
    EXPECT_EQ(recorder_.left, 0);
}

TEST_F(KowtowFlyTest, ABeforeStepThreeButterflyFliesSilently) {
    make(26, 2);
    harness_->advance(180.0);
    EXPECT_EQ(recorder_.entered, 1);
    harness_->advanceFrames(1);
    EXPECT_EQ(fly_->getCreature()->getSpriteFrameName(), "fei1.png");
    EXPECT_EQ(effectPlays("se_fly_fly.mp3"), 0);
    EXPECT_EQ(fly_->getFlightSoundId(), -1);
    harness_->advance(1.0);
    tapCreature();
    EXPECT_EQ(fly_->getCreature()->getSpriteFrameName(), "si1.png");
    // No buzz was started, so catching the butterfly has no sound to stop.
    EXPECT_EQ(stops(), 0u);
}

TEST_F(KowtowFlyTest, AFlightDueDuringTheTutorialOrAPausedBattleWaitsAnotherThreeMinutes) {
    // A refused flight is not retried as soon as the obstacle goes. Flights fall due at 180 s
    // (tutorial) and 360 s (paused battle), and the first one happens at 540 s.
    make(25, 3);
    harness_->advance(180.0);
    EXPECT_EQ(recorder_.entered, 0);
    GameArchiveManager::getInstance()->setTutorialCount(26);
    AssetsBattle::getInstance()->setIsAnyFighting(true);
    AssetsBattle::getInstance()->setIsPauseFighting(true);
    harness_->advance(180.0);
    EXPECT_EQ(recorder_.entered, 0);
    // The battle itself stays on; lifting the pause is enough to let the next flight go.
    AssetsBattle::getInstance()->setIsPauseFighting(false);
    harness_->advance(179.99);
    EXPECT_EQ(recorder_.entered, 0);
    harness_->advance(0.01);
    EXPECT_EQ(recorder_.entered, 1);
}

TEST_F(KowtowFlyTest, AtCourtStepOneTheWaitStartsWhenTheCreatureEntersTheScene) {
    GameArchiveManager::getInstance()->setTutorialCount(26);
    s2d::Scene* scene = harness_->runScene();
    // The RefPtr keeps the creature alive for the ten seconds in which no scene holds it.
    s2d::RefPtr<KowtowFly> fly(KowtowFly::create(s2d::Size(640, 320), &recorder_));
    // These ten seconds do not shorten the wait: the flight comes 180 s after `addChild`, which is
    // 190 s after creation.
    harness_->advance(10.0);
    scene->addChild(fly.get());
    harness_->advance(179.99);
    EXPECT_EQ(recorder_.entered, 0);
    harness_->advance(0.01);
    EXPECT_EQ(recorder_.entered, 1);
}

}  // namespace
