/*
 * Drives the whole kowtow stage with simulated touches, time and queued random draws, through
 * plain taps, the figures, the war drums and the change into and out of battle. A tap must pass
 * the tutorial check and a 50 ms gate; it then drops coins, feeds a one-second rate window and may
 * start a bow, and during a battle it adds rage and wears the drums. Much of the state sits in
 * singletons outside the stage, so tests that loop over cases call TearDown and SetUp between
 * them. Draws are pushed just before the step that uses them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Battle/HeadlessBattle.h"
#include "Battle/SquadBattleManager/Squad.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/DigitalDisplayNode/DigitalDisplayNode.h"
#include "Common/FingerSprite.h"
#include "Common/SceneManager.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/GameStatics.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "MainScreen/CoinSprite.h"
#include "MainScreen/KowtowMinister.h"
#include "MainScreen/KowtowRunner.h"
#include "MainScreen/KowtowStage.h"
#include "MainScreen/MainGameLayer.h"
#include "MainScreen/MinisterUpgItem.h"
#include "MainScreen/StageFixture.h"
#include "s2d/Label.h"
#include "s2d/NotificationCenter.h"
#include "s2d/ParticleSystem.h"

namespace {

// Counts the posts of one notification.
class PostCounter : public s2d::Ref {
public:
    // The lambda captures `this`, and the destructor removes the observer under the same key.
    // Without that removal a later post would call into a counter that no longer exists.
    explicit PostCounter(const std::string& name) : name_(name) {
        s2d::NotificationCenter::getInstance()->addObserver(this, [this](s2d::Ref*) { ++posts; }, name);
    }
    ~PostCounter() override { s2d::NotificationCenter::getInstance()->removeAllObservers(this); }
    int posts = 0;

private:
    std::string name_;
};

// Looks through the list of layer requests, so it tells that a layer was asked for, not that it is
// open now.
bool requested(int layer) {
    for (int l : SceneManager::getInstance()->getRequestedDisplayLayers()) {
        if (l == layer) return true;
    }
    return false;
}

// The texts of the speech bubbles on the stage picture.
std::vector<std::string> bubbleTexts(KowtowStage* stage) {
    // A bubble is recognised by its background picture, and its text by a label directly inside
    // it. If either changes in the stage, this list comes back empty. Texts follow the order of
    // the picture's children.
    std::vector<std::string> texts;
    for (s2d::Node* child : stage->getStagePicture()->getChildren()) {
        auto* sprite = dynamic_cast<s2d::Sprite*>(child);
        if (sprite == nullptr || sprite->getSpriteFrameName() != "ui_ditu_duihuakuang.png") continue;
        for (s2d::Node* inner : sprite->getChildren()) {
            if (auto* label = dynamic_cast<s2d::Label*>(inner)) texts.push_back(label->getString());
        }
    }
    return texts;
}

// Compared character for character with the bubble's text, including the half-width comma.
constexpr const char* kShout = "撒豆成兵,召唤士兵上场助阵！";

// ---- The tap road ----

TEST_F(StageTest, TapsCountOnlyPastTutorialStepSeven) {
    // Step 7 itself is still closed: the touch is not even claimed, so neither a coin nor the
    // sound may follow.
    buildStage(7);
    EXPECT_FALSE(touchClaimed(stageCentre()));
    tapStageCentre();
    harness_->advanceFrames(1);
    EXPECT_EQ(coinsOnStage(), 0);
    EXPECT_EQ(effectPlays("se_ketou.mp3"), 0);

    // The step changes on a stage that is already built, which shows that it is read at the tap
    // and not just at construction.
    GameArchiveManager::getInstance()->setTutorialCount(26);
    tapStageCentre();
    EXPECT_EQ(coinsOnStage(), 1);
    EXPECT_EQ(effectPlays("se_ketou.mp3"), 1);
}

TEST_F(StageTest, TutorialStepEightCountsFiftyTapsThenOpensTheConversation) {
    buildStage(8);
    PostCounter shields("REMOVE_SHIELD");
    for (int tap = 1; tap <= 49; ++tap) {
        tapStageCentre();
        // Lets the 50 ms tap gate reopen; with shorter steps some taps would be swallowed and the
        // counter would fall behind `tap`.
        harness_->advance(0.05);
        auto* counter = dynamic_cast<DigitalDisplayNode*>(stage_->getChildByTag(KowtowStage::kTutorialCounterTag));
        ASSERT_NE(counter, nullptr) << tap;
        EXPECT_EQ(counter->getNumber(), std::to_string(tap));
    }
    EXPECT_EQ(shields.posts, 0);
    EXPECT_FALSE(requested(eDisplayLayer_TutorialConversation));

    // The fiftieth tap does several things at once: it removes the counter node, sets the count
    // back to 0, posts the shield removal once and asks for the conversation.
    tapStageCentre();
    EXPECT_EQ(stage_->getChildByTag(KowtowStage::kTutorialCounterTag), nullptr);
    EXPECT_EQ(stage_->getTutorialTapCount(), 0);
    EXPECT_EQ(shields.posts, 1);
    EXPECT_TRUE(requested(eDisplayLayer_TutorialConversation));
}

TEST_F(StageTest, TapGateCountsOneTapPerFiftyMilliseconds) {
    buildStage(26);
    tapStageCentre();
    harness_->advance(0.03);
    // A touch inside the gate is still claimed by the stage, but it drops no coin and plays no
    // sound. After 0.03 + 0.02 = 0.05 s the gate is open again.
    EXPECT_TRUE(touchClaimed(stageCentre()));
    EXPECT_EQ(coinsOnStage(), 1);
    EXPECT_EQ(effectPlays("se_ketou.mp3"), 1);

    harness_->advance(0.02);
    EXPECT_TRUE(stage_->isTapGateOpen());
    tapStageCentre();
    EXPECT_EQ(coinsOnStage(), 2);
    EXPECT_EQ(effectPlays("se_ketou.mp3"), 2);
}

TEST_F(StageTest, TouchesOutsideTheStageAreNotClaimed) {
    buildStage(26);
    // Keeps the centre's x and goes to a negative y, so the vertical bound alone decides.
    EXPECT_FALSE(touchClaimed(s2d::Vec2(stageCentre().x, -10.0f)));
    EXPECT_EQ(coinsOnStage(), 0);
}

TEST_F(StageTest, RulerStyleDropsTwoCoinsATap) {
    GameArchiveManager::getInstance()->setIsBuyKingStyle(1);
    buildStage(26);
    const BigInteger before = coins();
    const BigInteger perTap = AssetsCoin::getInstance()->getKowtowCoinNumber();
    tapStageCentre();
    EXPECT_EQ(coinsOnStage(), 2);
    // Coins reach the balance by the time they have gone from the stage, so the sum is compared
    // after they vanish. Each of the two is worth a full kowtow.
    harness_->advance(1.9);
    EXPECT_EQ(coins(), before + perTap * 2);
    EXPECT_EQ(coinsOnStage(), 0);
}

TEST_F(StageTest, TapRateWindowReportsTheCoinsOfOneSecondThenZero) {
    buildStage(26);
    const BigInteger perTap = AssetsCoin::getInstance()->getKowtowCoinNumber();
    tapStageCentre();
    harness_->advance(0.1);
    tapStageCentre();
    harness_->advance(0.1);
    tapStageCentre();
    // The first tap opens the window. Taps at 0, 0.1 and 0.2 s plus 0.79 s make 0.99 s, so nothing
    // is reported yet; at 1.0 s the window closes with three kowtows. The empty one after it
    // closes at 2.0 s and reports zero.
    harness_->advance(0.79);
    EXPECT_EQ(screen_->getTouchDps(), 0);
    harness_->advance(0.01);
    EXPECT_EQ(screen_->getTouchDps(), perTap * 3);
    EXPECT_EQ(stage_->getTapCoinsLastSecond(), perTap * 3);
    harness_->advance(0.99);
    EXPECT_EQ(screen_->getTouchDps(), perTap * 3);
    harness_->advance(0.01);
    EXPECT_EQ(screen_->getTouchDps(), 0);
    // The last rate stays to pick the next bow.
    EXPECT_EQ(stage_->getTapCoinsLastSecond(), perTap * 3);
}

TEST_F(StageTest, TapsContinuingPastTheWindowDoNotReportZero) {
    buildStage(26);
    tapStageCentre();
    // The second tap falls at 1.5 s, inside the window from 1.0 to 2.0 s, so the report at 2.0 s
    // has coins to count.
    harness_->advance(1.5);
    tapStageCentre();
    harness_->advance(0.5);
    EXPECT_NE(screen_->getTouchDps(), 0);
}

// The bow picked by the last closed window, in multiples of one kowtow's coins.
TEST_F(StageTest, BowFollowsTheLastSecondsRate) {
    // The cases stand on both sides of each change: two taps keep the plain bow, three and four
    // share the next one, and five reach the third.
    const struct {
        int taps;
        const char* frame;
    } cases[] = {
        {2, "dynasty_ani_sodrun_1.png"},
        {3, "dynasty_ani_sodrun_pingmingke1.png"},
        {4, "dynasty_ani_sodrun_pingmingke1.png"},
        {5, "dynasty_ani_sodrun_jianxueke1.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taps);
        // A fresh stage for each case, because the last rate outlives its window and would choose
        // the bow of the next case.
        TearDown();
        SetUp();
        buildStage(26);
        for (int t = 0; t < c.taps; ++t) {
            tapStageCentre();
            harness_->advance(0.1);
        }
        // Long enough to close the window the taps opened and to let the running bow end. The next
        // tap then starts a new bow that uses the finished rate.
        harness_->advance(2.0);
        ASSERT_FALSE(stage_->getRuler()->isKowtowing());
        tapStageCentre();
        harness_->advanceFrames(1);
        EXPECT_TRUE(stage_->getRuler()->isKowtowing());
        EXPECT_EQ(rulerFrame(), c.frame);
    }
}

TEST_F(StageTest, ATapDuringABowStartsNoNewBow) {
    buildStage(26);
    tapStageCentre();
    harness_->advance(0.16);
    EXPECT_EQ(rulerFrame(), "dynasty_ani_sodrun_2.png");
    // The tap still counts, as the second coin shows, but the running bow keeps its picture and is
    // not started over.
    tapStageCentre();
    harness_->advanceFrames(1);
    EXPECT_EQ(rulerFrame(), "dynasty_ani_sodrun_2.png");
    EXPECT_EQ(coinsOnStage(), 2);
    harness_->advance(0.3);
    EXPECT_FALSE(stage_->getRuler()->isKowtowing());
    EXPECT_EQ(rulerFrame(), "dynasty_ani_sodrun_idle1.png");
}

TEST_F(StageTest, FiftiethCountedTapShowsATipEvenOverAComplaint) {
    buildStage(26);
    // Puts a complaint up first. It outlasts the 49 x 0.05 = 2.45 s of tapping, so the fiftieth
    // tap finds the stage unable to speak and must add its tip as a second bubble all the same.
    stage_->speek(0);
    ASSERT_FALSE(stage_->canSpeak());
    for (int tap = 0; tap < 49; ++tap) {
        tapStageCentre();
        harness_->advance(0.05);
    }
    EXPECT_EQ(bubbleTexts(stage_).size(), 1u);
    draws_->push(0.0);  // r1 of the coin
    draws_->push(0.0);
    draws_->push(0.0);
    tapStageCentre();
    const std::vector<std::string> texts = bubbleTexts(stage_);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "商店兑换兵权可以增加士兵数量哦！");
}

// ---- Figures ----

TEST_F(StageTest, ANewGameShowsOnlyTheRuler) {
    buildStage(26);
    EXPECT_TRUE(stage_->getRuler()->isVisible());
    // Starts at 1 because row 0 is the ruler, who is visible from the start. The runners below
    // have no such exception and start at 0.
    for (int row = 1; row < GamePlayData::getInstance()->getMinisterDataCount(); ++row) {
        EXPECT_FALSE(stage_->getMinister(row)->isVisible()) << row;
    }
    for (int row = 0; row < GamePlayData::getInstance()->getRunnersDataCount(); ++row) {
        EXPECT_FALSE(stage_->getRunner(row)->isVisible()) << row;
    }
}

TEST_F(StageTest, ANewMinisterTakesTheFrontPlaceAndTheOthersMoveBack) {
    buildStage(26);
    const std::vector<s2d::Vec2> places = GamePlayData::getInstance()->getMinisterPosition();
    const s2d::Size picture = stage_->getStagePicture()->getContentSize();
    // Places are fractions of the picture with y measured from the top, while nodes measure from
    // the bottom. A place with y = 0.25 therefore lies at 0.75 of the picture's height.
    auto placeOf = [&](size_t slot) {
        return s2d::Vec2(picture.width * places[slot].x, picture.height * (1.0f - places[slot].y));
    };
    // Stores the level before posting the row, so whoever reacts to the post finds the minister
    // already owned.
    auto summon = [&](int id) {
        GameArchiveManager::getInstance()->setMinisterLevel(id, 1);
        s2d::RefPtr<MinisterUpgItem> row(MinisterUpgItem::createWithContentWidth(id, 512));
        s2d::NotificationCenter::getInstance()->postNotification("NC_MINISTER_KOWTOW_UNLOCKED", row.get());
    };
    auto effects = [&] {
        int count = 0;
        // Summon effects are told from the picture's other children by their z-order of 999999;
        // the comparison adds 0 or 1 per child.
        for (s2d::Node* child : stage_->getStagePicture()->getChildren()) count += child->getLocalZOrder() == 999999;
        return count;
    };
    summon(1);
    EXPECT_EQ(effects(), 1);
    harness_->advance(0.3);
    EXPECT_EQ(stage_->getMinister(1)->getPosition(), placeOf(0));
    EXPECT_TRUE(stage_->getMinister(1)->isVisible());

    summon(2);
    // Halfway through the 0.3 s, minister 1 is still on the way, which shows a gradual move and
    // not a jump.
    harness_->advance(0.15);
    EXPECT_NE(stage_->getMinister(1)->getPosition(), placeOf(1));
    harness_->advance(0.15);
    EXPECT_EQ(stage_->getMinister(2)->getPosition(), placeOf(0));
    EXPECT_EQ(stage_->getMinister(1)->getPosition(), placeOf(1));
    // Scale follows the place and not the minister: after moving back, minister 1 has the size
    // that belongs to the second place.
    EXPECT_FLOAT_EQ(stage_->getMinister(1)->getScale(), stage_->getMinisterScale(places[1].y));

    // An upgrade of a summoned minister only plays its effect.
    summon(1);
    harness_->advance(0.3);
    EXPECT_EQ(stage_->getMinister(1)->getPosition(), placeOf(1));
    // The repeated summon of 1 is not listed again. A duplicate entry would move it to the front
    // and push minister 2 back.
    EXPECT_EQ(GamePlayData::getInstance()->getCurrentUnlockMinister(), (std::vector<int>{1, 2}));
}

TEST_F(StageTest, MoreSummonedMinistersThanPlacesShareTheLastPlace) {
    buildStage(26);
    GamePlayData* catalogue = GamePlayData::getInstance();
    const std::vector<s2d::Vec2> places = catalogue->getMinisterPosition();
    // One more minister than there are places. The newest takes slot 0 and older ones follow: with
    // 3 places, ids 4, 3 and 2 fill slots 0, 1 and 2, and id 1 would need slot 3, so it is held at
    // slot 2 beside id 2.
    for (int id = 1; id <= static_cast<int>(places.size()) + 1; ++id) catalogue->setCurrentUnlockMinister(id);
    stage_->updateMinisterPosition(true);
    const s2d::Size picture = stage_->getStagePicture()->getContentSize();
    const s2d::Vec2 last(picture.width * places.back().x, picture.height * (1.0f - places.back().y));
    EXPECT_EQ(stage_->getMinister(1)->getPosition(), last);
    EXPECT_EQ(stage_->getMinister(2)->getPosition(), last);
}

TEST_F(StageTest, MinisterScaleComesFromTheRowsWhosePlaceHasTheSameHeight) {
    buildStage(26);
    GamePlayData* catalogue = GamePlayData::getInstance();
    const struct {
        int row;
        float scale;
    } cases[] = {{1, 0.3f}, {5, 0.4f}, {8, 0.5f}, {12, 0.6f}, {15, 0.7f}, {19, 0.8f}, {24, 0.9f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(stage_->getMinisterScale(catalogue->getMinisterData(c.row).kowtowAni.position.y), c.scale) << c.row;
    }
    // A height that belongs to no row falls back to full size.
    EXPECT_FLOAT_EQ(stage_->getMinisterScale(0.123f), 1.0f);
}

TEST_F(StageTest, VisibleMinistersPlayTheirSpecialAnimationEveryFifteenSeconds) {
    // Stored levels make both ministers visible as soon as the stage is built, without a summon.
    GameArchiveManager::getInstance()->setMinisterLevel(1, 1);
    GameArchiveManager::getInstance()->setMinisterLevel(4, 1);
    buildStage(26);
    harness_->advance(15.0);
    EXPECT_EQ(stage_->getMinister(1)->getFigure()->getSpriteFrameName(), "dynasty_ani_liushan_play_1.png");
    // Row 4 has no special animation and keeps its own bow.
    EXPECT_NE(stage_->getMinister(4)->getFigure()->getSpriteFrameName().rfind("dynasty_ani_minister_4_", 0),
              std::string::npos);
}

TEST_F(StageTest, CourtStepChangesTheStagePicture) {
    buildStage(26);
    EXPECT_EQ(stage_->getStagePicture()->getSpriteFrameName(), "ui_button_scene_dynasty1.png");
    // The picture's number is not the court step: step 7 shows picture 5.
    stage_->onCourtStepChanged(7);
    EXPECT_EQ(stage_->getStagePicture()->getSpriteFrameName(), "ui_button_scene_dynasty5.png");
}

TEST_F(StageTest, AtMostThreeRemindersFloatAndOnlyOnTheStage) {
    buildStage(26);
    AssetsBattle* hub = AssetsBattle::getInstance();
    // A reminder for another position goes to the same observers, and the stage must leave it
    // alone.
    hub->messageReminderObservers(static_cast<POSITION_TYPES>(1), eReminder_StateTechnology);
    EXPECT_EQ(stage_->getReminderCount(), 0);
    // Three of the four posts get a floating reminder; the fourth arrives while three are up and
    // adds nothing to the count.
    for (int i = 0; i < 4; ++i) hub->messageReminderObservers(ePosition_TappingStage, eReminder_StateTechnology);
    EXPECT_EQ(stage_->getReminderCount(), 3);
    harness_->advance(1.6);
    EXPECT_EQ(stage_->getReminderCount(), 0);
    EXPECT_EQ(KowtowStage::getReminderImage(eReminder_StateTechnology), "ui_popup_floated_009.png");
}

// ---- War drums ----

class DrumsTest : public StageTest {
protected:
    // Leaves each drums test in a running battle past the tutorial. Tests that need peace, or a
    // real battle of their own, call `endFight` first.
    void SetUp() override {
        StageTest::SetUp();
        buildStage(26);
        startFight();
    }
    // Durability is kept in MinisterDataHelper, outside the stage, on the same 0 to 100 scale that
    // its bar shows.
    float durability() const { return MinisterDataHelper::getInstance()->getDrumsLifeValue(); }
    void setDurability(float value) { MinisterDataHelper::getInstance()->setDrumsLifeValue(value); }
    // A tap that fills the bar, then the 0.1 s to its effect with `draw` as the effect's draw.
    void fillBar(double draw) {
        // One point short of the current row's need, so the single tap that follows fills the bar
        // whatever the row demands.
        stage_->setDrumsRage(static_cast<float>(stage_->getCurrentDrumsRow().rageNeeded - 1));
        tapStageCentre();
        // Pushed after the tap, so that no draw made by the tap itself can use up the value meant
        // for the effect.
        draws_->push(draw);
        harness_->advance(0.1);
    }
};

TEST_F(DrumsTest, RageDecaysWithTheSquareOfTheFilledFraction) {
    ASSERT_EQ(stage_->getCurrentDrumsRow().rageNeeded, 100);
    stage_->setDrumsRage(50.0f);
    // A full bar loses 0.3 in 0.05 s, and the loss scales with the square of the fill. At 50 of
    // 100 that is 0.25 x 0.3 = 0.075, which leaves 49.925; at 100 of 100 it leaves 99.7.
    stage_->updateDrumsAnger(0.05f);
    EXPECT_FLOAT_EQ(stage_->getDrumsRage(), 49.925f);
    stage_->setDrumsRage(100.0f);
    stage_->updateDrumsAnger(0.05f);
    EXPECT_FLOAT_EQ(stage_->getDrumsRage(), 99.7f);
    // A paused battle freezes the rage, so the same call now takes nothing away.
    AssetsBattle::getInstance()->setIsPauseFighting(true);
    stage_->updateDrumsAnger(0.05f);
    EXPECT_FLOAT_EQ(stage_->getDrumsRage(), 99.7f);
}

TEST_F(DrumsTest, ATapAddsRageAndWearsTheDrums) {
    setDurability(50.0f);
    tapStageCentre();
    EXPECT_FLOAT_EQ(stage_->getDrumsRage(), 1.0f);
    // One tap costs 0.07 of durability: 50 - 0.07 = 49.93. The bar shows this exact value, while
    // its label shows the whole number 50.
    EXPECT_FLOAT_EQ(durability(), 49.93f);
    EXPECT_FLOAT_EQ(stage_->getRageBar()->getPercentage(), 1.0f);
    EXPECT_EQ(stage_->getRageLabel()->getNumber(), "1%");
    EXPECT_FLOAT_EQ(stage_->getDurabilityBar()->getPercentage(), 49.93f);
    EXPECT_EQ(stage_->getDurabilityLabel()->getNumber(), "50");
}

TEST_F(DrumsTest, AFullBarFiresItsEffectATenthOfASecondLaterAndTapsBetweenChangeNothing) {
    setDurability(50.0f);
    stage_->setDrumsRage(99.0f);
    tapStageCentre();
    EXPECT_FALSE(stage_->isRageAccepted());
    EXPECT_EQ(stage_->getRageLabel()->getNumber(), "100%");
    // Read after the filling tap, which still wears the drums. The tap made before the effect must
    // change neither rage nor durability.
    const float worn = durability();
    harness_->advance(0.05);
    tapStageCentre();
    EXPECT_FLOAT_EQ(stage_->getDrumsRage(), 100.0f);
    EXPECT_FLOAT_EQ(durability(), worn);
    draws_->push(0.5);
    // 0.05 + 0.04 s is still short of the tenth of a second. The last 0.01 s brings the effect,
    // which empties the bar, lights the first star and accepts rage again.
    harness_->advance(0.04);
    EXPECT_EQ(stage_->getDrumsStar(), 0);
    harness_->advance(0.01);
    EXPECT_EQ(stage_->getDrumsStar(), 1);
    EXPECT_FLOAT_EQ(stage_->getDrumsRage(), 0.0f);
    EXPECT_TRUE(stage_->isRageAccepted());
    EXPECT_TRUE(stage_->getLitStar(0)->isVisible());
    EXPECT_FALSE(stage_->getLitStar(1)->isVisible());
}

TEST_F(DrumsTest, AFullBarCallsSoldiersOrAGeneralByTheRowsChance) {
    // A real fight on the packaged first level, generals 0, 1 and 2 leading the three lanes.
    endFight();
    for (int lane = 0; lane < 3; ++lane) {
        SquadFormationManager::getInstance()->setSquadGeneral(static_cast<SquadType>(lane), static_cast<GENERAL_TYPES>(lane));
    }
    HeadlessBattle battle(*harness_, GamePlayData::getInstance()->getLevelInfo(1));
    battle.start();
    // A lane without a squad counts as 0, so the before and after figures can be compared for all
    // three lanes.
    auto soldiers = [](int lane) {
        const Squad* squad = SquadBattleManager::getInstance()->isSquadHave(static_cast<SquadType>(lane));
        return squad != nullptr ? squad->getSoldiers().size() : 0u;
    };
    const size_t before[] = {soldiers(0), soldiers(1), soldiers(2)};
    PostCounter generals("NC_DRUMS_GENERAL");

    // The effect's own draw comes first; the battle's frames draw too, so the effect runs at once.
    draws_->push(0.5);
    // A draw of 0.5 misses the chance of a general, so two soldiers join each lane and the shout
    // appears.
    stage_->onDrumsAngerFull();
    for (int lane = 0; lane < 3; ++lane) EXPECT_EQ(soldiers(lane), before[lane] + 2) << lane;
    EXPECT_EQ(bubbleTexts(stage_), std::vector<std::string>{kShout});
    EXPECT_EQ(generals.posts, 0);

    // Gives the shout's bubble time to end. The empty bubble list checked below then speaks for
    // the second effect alone.
    harness_->advance(6.0);
    ASSERT_EQ(stage_->getCurrentDrumsRow().generalChance, 0.15f);
    // Counted again because the lanes may have changed during six seconds of fighting.
    const size_t after[] = {soldiers(0), soldiers(1), soldiers(2)};
    draws_->push(0.05);
    // The draw of 0.05 lies under the row's 0.15, so a general is called in place of soldiers: one
    // post, unchanged lanes and no shout.
    stage_->onDrumsAngerFull();
    EXPECT_EQ(generals.posts, 1);
    for (int lane = 0; lane < 3; ++lane) EXPECT_EQ(soldiers(lane), after[lane]) << lane;
    EXPECT_TRUE(bubbleTexts(stage_).empty());
}

TEST_F(DrumsTest, TheSixthBarKeepsFiveStarsAndReadsTheLastRowOfItsLevel) {
    // `fillBar` reads the current row anew for each bar, so the loop keeps working while the need
    // grows from 100 to 400.
    for (int bar = 1; bar <= 6; ++bar) {
        fillBar(0.99);
        EXPECT_EQ(stage_->getDrumsStar(), std::min(bar, 5)) << bar;
    }
    EXPECT_EQ(stage_->getCurrentDrumsRow().rageNeeded, 400);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(stage_->getLitStar(i)->isVisible()) << i;
}

TEST_F(DrumsTest, EveryFlashOfAFullBarGoesAfterThreeSeconds) {
    auto particles = [&] {
        int count = 0;
        for (s2d::Node* child : stage_->getChildren()) count += dynamic_cast<s2d::ParticleSystem*>(child) != nullptr;
        return count;
    };
    fillBar(0.99);
    EXPECT_EQ(particles(), 1);
    harness_->advanceFrames(1);
    EXPECT_TRUE(stage_->getDarkLayer()->isVisible());
    harness_->advance(1.0);
    // The second bar stops the dark layer's sequence; the first flash still goes on time.
    fillBar(0.99);
    EXPECT_EQ(particles(), 2);
    // The first flash is now a little over 3.0 s old (one frame + 1.0 + 0.1 + 2.0) and gone, while
    // the second is 2.0 s old and remains. Another 1.1 s takes the second past its three seconds
    // as well.
    harness_->advance(2.0);
    EXPECT_EQ(particles(), 1);
    harness_->advance(1.1);
    EXPECT_EQ(particles(), 0);
}

TEST_F(DrumsTest, NoStarAnimatesBeforeTheFirstFullBar) {
    // With a star count of zero there is no newest star to animate, so the call must leave all
    // five alone.
    stage_->updateStar();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(stage_->getLitStar(i)->isVisible()) << i;
        EXPECT_EQ(stage_->getLitStar(i)->getNumberOfRunningActions(), 0u) << i;
    }
}

TEST_F(DrumsTest, ARowPastTheTableReadsTheLastRow) {
    // The raised level asks for a row beyond the table; the lookup settles on the last row, which
    // needs 400, and does not read outside it.
    GameArchiveManager::getInstance()->setIntensifyDrumsLevel(1);
    EXPECT_EQ(stage_->getCurrentDrumsRow().rageNeeded, 400);
}

TEST_F(DrumsTest, WornOutDrumsShowTheRepairNoticeAndOnlyComplain) {
    // Less than the 0.07 a tap costs, so durability must stop at 0 and not turn into -0.02.
    setDurability(0.05f);
    tapStageCentre();
    EXPECT_FLOAT_EQ(durability(), 0.0f);
    EXPECT_TRUE(stage_->getRepairNotice()->isVisible());

    // Gets past the tap gate, so the next touch is judged by the worn drums and not by the gate.
    harness_->advance(0.1);
    const float rage = stage_->getDrumsRage();
    // On worn drums the touch is not claimed and adds no rage, yet it still brings up the
    // complaint.
    EXPECT_FALSE(touchClaimed(s2d::Vec2(5.0f, 5.0f)));
    EXPECT_FLOAT_EQ(stage_->getDrumsRage(), rage);
    EXPECT_EQ(bubbleTexts(stage_).size(), 1u);
    EXPECT_EQ(bubbleTexts(stage_)[0], "别敲啦！鼓坏啦！快去商店修一修！");
    // A second complaint waits for the first bubble to end.
    touchClaimed(s2d::Vec2(5.0f, 5.0f));
    EXPECT_EQ(bubbleTexts(stage_).size(), 1u);
    harness_->advance(5.8);
    EXPECT_TRUE(stage_->canSpeak());
    // Two touches led to a single speech: the one made while the bubble was up was dropped, not
    // kept for later.
    EXPECT_EQ(stage_->getSpeechCount(), 1);
}

TEST_F(DrumsTest, RepairButtonCostsTwentyFiveDiamonds) {
    // The exact price and one diamond less, so both sides of the comparison are covered.
    const struct {
        int diamonds;
        bool repaired;
    } cases[] = {{25, true}, {24, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diamonds);
        TearDown();
        SetUp();
        setDurability(0.0f);
        // Shown by hand because durability is set directly here, without the tap that would bring
        // the notice up.
        stage_->getRepairNotice()->setVisible(true);
        AssetsDiamond::getInstance()->setCurrentDiamondNumber(c.diamonds);
        const s2d::Vec2 button = worldOf(stage_->getRepairButton());
        harness_->tap(button);
        if (c.repaired) {
            EXPECT_FLOAT_EQ(durability(), 100.0f);
            EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), 0);
            EXPECT_FALSE(stage_->getRepairNotice()->isVisible());
            EXPECT_FALSE(requested(eDisplayLayer_DiamondShortage));
        } else {
            EXPECT_FLOAT_EQ(durability(), 0.0f);
            EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), 24);
            EXPECT_TRUE(requested(eDisplayLayer_DiamondShortage));
        }
    }
}

// The repair and its price are one step: when its commit fails neither is stored, the drums
// stay broken and the diamonds stay.
TEST_F(DrumsTest, ARepairWhoseCommitFailsStoresNoneOfItsStep) {
    setDurability(0.0f);
    stage_->getRepairNotice()->setVisible(true);
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(25);
    // Writes the 25 diamonds and the broken drums to the archive first, so the stored values read
    // afterwards have a known state to match.
    GameArchiveManager::getInstance()->save();
    const auto stored = [](const char* key) { return GameDatabase::getInstance()->getValueForKeyFromGameA(key, "<none>"); };
    const std::string drums = stored("DrumsLifeValue");
    // Returning true makes a statement fail. Just those that begin with COMMIT do, so the writes
    // of the step go through and then have to be undone together.
    GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql.rfind("COMMIT", 0) == 0; });
    harness_->tap(worldOf(stage_->getRepairButton()));
    // The hook is static and would go on failing commits for later tests if it stayed set.
    GameDatabase::setArchiveFaultHook(nullptr);
    EXPECT_EQ(stored("kCurrentDiamond"), "25");
    EXPECT_EQ(stored("DrumsLifeValue"), drums);
    // The values in memory must go back too, not just the stored ones; otherwise the game would
    // show a repair that the archive does not have.
    EXPECT_FLOAT_EQ(durability(), 0.0f);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), 25);
    EXPECT_TRUE(stage_->getRepairNotice()->isVisible());
}

TEST_F(DrumsTest, RepairCountdownAddsFiveOrThirtyAfterACourtAdvance) {
    setDurability(0.0f);
    stage_->getRepairNotice()->setVisible(true);
    *AssetsTimer::getInstance()->getDrumsLifeCooldownRemainTimes() = 1;
    // With the remaining time set to 1, one update ends the countdown, adds 5 to the durability
    // and takes the notice away.
    AssetsTimer::getInstance()->updateDrumsRepairTimes(1);
    EXPECT_FLOAT_EQ(durability(), 5.0f);
    EXPECT_FALSE(stage_->getRepairNotice()->isVisible());
    EXPECT_EQ(stage_->getDurabilityLabel()->getNumber(), "5");

    AssetsTimer::getInstance()->updateDrumsRepairTimes(1);
    EXPECT_TRUE(stage_->getRepairCountdownLabel()->isVisible());
    // The court advances between battles (its prompt would pause a running one).
    endFight();
    GameStatics::getInstance()->setCanShowCourtUpg(true);
    GameStatics::getInstance()->doCourtUpg();
    // The court advance raises this flag. While it is set, the next update repairs 30 instead of
    // 5, giving 5 + 30 = 35, and then clears it so that the larger repair happens once.
    ASSERT_TRUE(GameStatics::getInstance()->getStopAndRepair());
    AssetsTimer::getInstance()->updateDrumsRepairTimes(1);
    EXPECT_FLOAT_EQ(durability(), 35.0f);
    EXPECT_FALSE(GameStatics::getInstance()->getStopAndRepair());
}

TEST_F(DrumsTest, CountdownShowsTheTimeToTheNextRepairDuringABattle) {
    setDurability(0.0f);
    // 125 s is 2 minutes and 5 seconds, and the seconds are padded to two digits: 2:05.
    long long remaining = 125;
    stage_->onDrumsLifeCDUpdate(remaining);
    EXPECT_TRUE(stage_->getRepairNotice()->isVisible());
    EXPECT_TRUE(stage_->getRepairCountdownLabel()->isVisible());
    EXPECT_EQ(stage_->getRepairCountdownLabel()->getString(), "距离下一次耐久恢复：2:05");
    endFight();
    EXPECT_FALSE(stage_->getRepairCountdownLabel()->isVisible());
    // An update that arrives after the battle must not bring the countdown back.
    stage_->onDrumsLifeCDUpdate(remaining);
    EXPECT_FALSE(stage_->getRepairCountdownLabel()->isVisible());
}

TEST_F(DrumsTest, ABowEndingOnWornDrumsShowsTheWornIdle) {
    // Below the cost of one tap, so this tap wears the drums out while its bow is running. The bow
    // still shows the drums picture, and the idle picture is chosen when it ends, by the
    // durability at that moment.
    setDurability(0.03f);
    tapStageCentre();
    harness_->advanceFrames(1);
    EXPECT_EQ(rulerFrame(), "sodrun_battle_ani_drums1.png");
    harness_->advance(0.3);
    EXPECT_FALSE(stage_->getRuler()->isKowtowing());
    EXPECT_EQ(rulerFrame(), "sodrun_battle_ani_badDrums1.png");
}

// ---- Battle mode ----

TEST_F(StageTest, ABattleDuringTheEarlyTutorialHidesTheRulerOnly) {
    // At step 5 the drums and the finger stay away and the ruler hides until the battle is over.
    // At step 12, in the next test, the drums come out and the ruler stays.
    buildStage(5);
    startFight();
    EXPECT_FALSE(stage_->getRuler()->isVisible());
    EXPECT_FALSE(stage_->getDrumsPanel()->isVisible());
    EXPECT_FALSE(stage_->getDrumsFinger()->isVisible());
    endFight();
    EXPECT_TRUE(stage_->getRuler()->isVisible());
}

TEST_F(StageTest, ABattleShowsTheDrumsAndOnlyTheRuler) {
    // Gives the stage a visible minister, so that hiding during the battle and returning after it
    // can both be seen.
    GameArchiveManager::getInstance()->setMinisterLevel(3, 1);
    buildStage(12);
    ASSERT_TRUE(stage_->getMinister(3)->isVisible());
    startFight();
    EXPECT_TRUE(stage_->getDrumsPanel()->isVisible());
    EXPECT_TRUE(stage_->getDrumsLevelBadge()->isVisible());
    EXPECT_TRUE(stage_->getDrumsFinger()->isVisible());
    EXPECT_FALSE(stage_->getMinister(3)->isVisible());
    EXPECT_TRUE(stage_->getRuler()->isVisible());
    const s2d::Vec2 start = stage_->getDrumsFinger()->getPosition();
    harness_->advance(0.5);
    EXPECT_NE(stage_->getDrumsFinger()->getPosition(), start);

    // The battle's result comes before its end. It already hides the drums and their badge, while
    // the finger stays until `endFight`, which also brings the minister back.
    AssetsBattle::getInstance()->messageBattleResultObservers(true);
    EXPECT_FALSE(stage_->getDrumsPanel()->isVisible());
    EXPECT_FALSE(stage_->getDrumsLevelBadge()->isVisible());
    EXPECT_TRUE(stage_->getDrumsFinger()->isVisible());
    endFight();
    EXPECT_FALSE(stage_->getDrumsFinger()->isVisible());
    EXPECT_TRUE(stage_->getMinister(3)->isVisible());
    EXPECT_EQ(stage_->getDrumsStar(), 0);
}

TEST_F(StageTest, ABattleStartedOnWornDrumsShowsTheRepairNotice) {
    buildStage(26);
    // Worn out before the battle begins, so the notice has to come from the start of the battle
    // and not from a tap.
    MinisterDataHelper::getInstance()->setDrumsLifeValue(0.0f);
    startFight();
    EXPECT_TRUE(stage_->getRepairNotice()->isVisible());
}

TEST_F(StageTest, SkillReportsShowTheBannerOnlyOutsideBattle) {
    buildStage(26);
    // The first entry is the remaining time that appears in the banner's text.
    std::vector<long long> remaining{7, 0};
    startFight();
    // A report during a battle does not show the banner; the same report after the battle does.
    stage_->onWuHuangWanSuiSkillUpdate(remaining);
    EXPECT_FALSE(stage_->getSkillBanner()->isVisible());
    endFight();
    stage_->onWuHuangWanSuiSkillUpdate(remaining);
    EXPECT_TRUE(stage_->getSkillBanner()->isVisible());
    EXPECT_EQ(stage_->getSkillLabel()->getString(), "磕头10倍产量，剩余时间：7");
    // Both skills write to the same label, so the latest report replaces the text of the one
    // before.
    stage_->onZhongQinZhuWoSkillUpdate(remaining);
    EXPECT_EQ(stage_->getSkillLabel()->getString(), "每次磕头获得挂机一分钟产量，剩余时间：7");
    stage_->onWuHuangWanSuiSkillFinished(3);
    EXPECT_FALSE(stage_->getSkillBanner()->isVisible());
}

}  // namespace
