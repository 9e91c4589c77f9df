/*
 * Listens for the rating notice from construction to destruction, remembers its outcome and passes
 * a success on to the observers. doRating only posts the request; the answer comes back separately
 * through onRateStatus.
 */
#include "Services/RatingManager.h"

#include "s2d/Node.h"
#include "s2d/NotificationCenter.h"

RatingManager* RatingManager::getInstance() {
    // The creator's reference keeps it for the whole run.
    static RatingManager* instance = new RatingManager();
    return instance;
}

RatingManager::RatingManager() {
    s2d::NotificationCenter::getInstance()->addObserver(this, &RatingManager::onRateStatus, kRateStatusNotice);
}

RatingManager::~RatingManager() { s2d::NotificationCenter::getInstance()->removeObserver(this, kRateStatusNotice); }

void RatingManager::onRateStatus(s2d::Ref* object) {
    const auto* node = dynamic_cast<s2d::Node*>(object);
    // The latest notice decides: a tag of 0 after a 1 turns the flag off again.
    hasRated_ = node != nullptr && node->getTag() != 0;
    if (hasRated_) observers_.broadcast(&RatingManagerProtocol::onRatingSuccess);
}

void RatingManager::doRating() { s2d::NotificationCenter::getInstance()->postNotification(kDoRatingNotice); }

void RatingManager::addRatingObserver(RatingManagerProtocol* observer) {
    // Adding an observer twice still tells it once per notice.
    if (!observers_.contains(observer)) observers_.add(observer);
}
