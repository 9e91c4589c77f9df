#pragma once
#include "Common/ListenerList.h"
#include "Services/QXAdsProtocol.h"

// The ads manager. Least form until the outside services are built: it keeps the ad listeners
// and asks for no video (no video is ever available here).
class AdsManager {
public:
    static AdsManager* getInstance();

    // False: no video is shown.
    bool showAdVideo(AdVideoType type);
    void addQXAdsDelegate(QXAdsProtocol* delegate);
    void removeQXAdsDelegate(QXAdsProtocol* delegate) { delegates_.remove(delegate); }
    // Tells every listener of a video's end.
    void onVideoCompleted(bool completed, AdVideoType type);

private:
    AdsManager() = default;
    ListenerList<QXAdsProtocol> delegates_;
};
