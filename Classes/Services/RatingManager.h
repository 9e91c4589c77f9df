#pragma once
#include "Common/ListenerList.h"
#include "Services/RatingManagerProtocol.h"
#include "s2d/Ref.h"

// Carries the outcome of a store rating to the screens that reward it: "NC_RateStatus" brings a
// node whose tag is non-zero when the player rated; every such notice tells every observer.
class RatingManager : public s2d::Ref {
public:
    static constexpr const char* kRateStatusNotice = "NC_RateStatus";
    static constexpr const char* kDoRatingNotice = "NC_DO_RATING";

    static RatingManager* getInstance();
    ~RatingManager() override;

    // A notice without a node counts as not rated.
    void onRateStatus(s2d::Ref* object);
    bool getHasRate() const { return hasRated_; }
    void doRating();

    void addRatingObserver(RatingManagerProtocol* observer);
    void removeRatingObserver(RatingManagerProtocol* observer) { observers_.remove(observer); }

private:
    RatingManager();
    bool hasRated_ = false;
    ListenerList<RatingManagerProtocol> observers_;
};
