/*
 * Drives the rating manager through the notification centre and watches what its observers hear.
 * The rating status travels as the tag of a posted node: 1 counts as rated, while 0 or no node at
 * all counts as not rated. The manager is a singleton, so the fixture registers one observer
 * before each test and unregisters both afterwards.
 */
#include <gtest/gtest.h>

#include "Services/RatingManager.h"
#include "s2d/Node.h"
#include "s2d/NotificationCenter.h"
#include "testkit/Harness.h"

namespace {

class RatingRecorder : public RatingManagerProtocol {
public:
    void onRatingSuccess() override { ++successes; }
    int successes = 0;
};

class RatingManagerTest : public ::testing::Test {
protected:
    void SetUp() override { rating->addRatingObserver(&observer); }
    // The manager outlives the fixture, so an observer left registered would be a dangling pointer
    // for the next test. Removing one that was not added is harmless, as a test below checks.
    void TearDown() override {
        rating->removeRatingObserver(&observer);
        rating->removeRatingObserver(&second);
    }
    static void postStatus(int tag) {
        s2d::RefPtr<s2d::Node> node(s2d::Node::create());
        node->setTag(tag);
        s2d::NotificationCenter::getInstance()->postNotification(RatingManager::kRateStatusNotice, node.get());
    }
    // Drains the release pool of the nodes made here.
    s2d::testkit::Harness harness;
    RatingManager* rating = RatingManager::getInstance();
    RatingRecorder observer;
    RatingRecorder second;
};

TEST_F(RatingManagerTest, EveryRatedNoticeTellsEveryObserverAndTagZeroNobody) {
    rating->addRatingObserver(&second);
    // A duplicate registration must not double the count: two notices give 2 successes, not 4.
    rating->addRatingObserver(&observer);  // already registered
    postStatus(1);
    postStatus(1);
    EXPECT_EQ(observer.successes, 2);
    EXPECT_EQ(second.successes, 2);
    EXPECT_TRUE(rating->getHasRate());
    postStatus(0);
    EXPECT_EQ(observer.successes, 2);
    EXPECT_FALSE(rating->getHasRate());
}

TEST_F(RatingManagerTest, NoticeWithoutANodeCountsAsNotRated) {
    postStatus(1);
    // The first notice set the flag to true, so this one has to reset it, and the success count
    // stays at 1.
    s2d::NotificationCenter::getInstance()->postNotification(RatingManager::kRateStatusNotice, nullptr);
    EXPECT_FALSE(rating->getHasRate());
    EXPECT_EQ(observer.successes, 1);
}

TEST_F(RatingManagerTest, RemovedObserverHearsNothingMore) {
    rating->removeRatingObserver(&observer);
    rating->removeRatingObserver(&second);  // not registered
    postStatus(1);
    EXPECT_EQ(observer.successes, 0);
}

TEST_F(RatingManagerTest, DoRatingPostsItsNotice) {
    int asked = 0;
    s2d::RefPtr<s2d::Node> listener(s2d::Node::create());
    // The comparison adds 1 just when the notice carries no object, so a notice with a payload
    // would leave the count at 0.
    s2d::NotificationCenter::getInstance()->addObserver(
        listener.get(), [&](s2d::Ref* object) { asked += object == nullptr; }, RatingManager::kDoRatingNotice);
    rating->doRating();
    EXPECT_EQ(asked, 1);
    // The lambda refers to a local of this test, so it must be gone from the centre before the
    // test returns.
    s2d::NotificationCenter::getInstance()->removeAllObservers(listener.get());
}

}  // namespace
