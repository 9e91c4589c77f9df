#pragma once
#include <string>
#include <vector>

#include "s2d/Ref.h"

// The operator's remote switches and rates, read from the analytics service's online
// configuration. Every getter reads its key at call time, with its default when the service has
// none; only the three ad-network share lists and the messaging-app share content are parsed
// into fields here.
class BackEndParamHelper : public s2d::Ref {
public:
    static constexpr size_t kShareListSize = 50;
    // Posted when fresh values have arrived.
    static constexpr const char* kUpdateCompleteNotice = "DCCONFIGPARAMS_UPDATE_COMPLETE";

    // The first call registers for the update notice and asks the service for fresh values.
    static BackEndParamHelper* getInstance();

    void onDCCONFIGPARAMS_UPDATE_COMPLETE(s2d::Ref* object);
    void updateAdsProbabilitys();
    void updateWeChatContent();

    int getEnableInterstitial();
    float getBannerProbability_GDT();
    float getInterstitialProbability_QX();
    float getInterstitialProbability_GDT();
    float getVideoProbability_Youmi();
    float getVideoProbability_Unity();
    float getVideoProbability_Vungle();
    float getVideoProbability_Pingcoo();
    std::string getQXInterstitialUrl();
    bool getEnableWatchTvInShop();
    bool getEnableYuanBaoInShop();
    bool isShowFreeDiamondButton();
    bool isRateEnabled();
    bool getEnableShare();
    bool getEnableBanner();
    bool getEnableMoreGames();
    bool getEnableXiaoMiRecommendGift();
    std::string getMoreGameURL();
    int getShowInterstitialHz();
    const std::string& getWeChatShareURL();
    const std::vector<std::string>& getWeChatShareTitles();
    const std::vector<std::string>& getWeChatShareImages();
    int getWeChatRewards();
    int getVideoRewardDiamonds();
    // Decided once per run: true when the configured probability beats one uniform draw.
    bool getVideoRewardsProbability();
    bool getEnable1006Tutorial();
    std::string get1006TutorialURL();

    // C's atoi without its overflow: leading blanks, a sign, digits, clamped to int.
    static int toInt(const std::string& text);
    // strtod narrowed to a finite float; not-a-number reads as 0.
    static float toFloat(const std::string& text);

private:
    BackEndParamHelper();
    bool readBool(const char* key, const char* getter);
    int readInt(const char* key, const char* getter);
    std::string readString(const char* key, const char* getter);
    float shareEntry(const std::vector<float>& list, size_t index);

    std::string shareUrl_;
    std::vector<std::string> shareTitles_;
    std::vector<std::string> shareImages_;
    std::vector<float> bannerShares_ = std::vector<float>(kShareListSize, 0.0f);
    std::vector<float> interstitialShares_ = std::vector<float>(kShareListSize, 0.0f);
    std::vector<float> videoShares_ = std::vector<float>(kShareListSize, 0.0f);
    int videoRewardDecision_ = -1;  // -1 until the first call decides
};
