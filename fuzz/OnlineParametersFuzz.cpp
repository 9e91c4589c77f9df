// The online parameters over any values: each line "KEY=VALUE" sets one parameter, then the
// update completes and every getter reads.
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "Services/BackEndParamHelper.h"
#include "phone/DataEye.h"

// The engine is set up once, before any input runs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The parameter values sit in shared static state and outlive a run. Without this, a key set
    // by an earlier input would still be there, and a failing input might not fail again on its
    // own.
    phone::OnlineConfigStandIn::clearValues();
    std::istringstream lines(fuzz::textOf(data, size));
    for (std::string line; std::getline(lines, line);) {
        const size_t equals = line.find('=');
        // Only the first '=' splits the line: "A=B=C" sets A to "B=C", and "A=" sets A to an empty
        // text. A line without '=' is skipped.
        if (equals != std::string::npos) phone::OnlineConfigStandIn::setValue(line.substr(0, equals), line.substr(equals + 1));
    }
    BackEndParamHelper* params = BackEndParamHelper::getInstance();
    // Called after all values are set, so the handler finds this input's values and not half of
    // them.
    params->onDCCONFIGPARAMS_UPDATE_COMPLETE(nullptr);
    // The results are dropped: what counts is that each getter copes with whatever text was set.
    params->getEnableInterstitial();
    params->getBannerProbability_GDT();
    params->getInterstitialProbability_QX();
    params->getInterstitialProbability_GDT();
    params->getVideoProbability_Youmi();
    params->getVideoProbability_Unity();
    params->getVideoProbability_Vungle();
    params->getVideoProbability_Pingcoo();
    params->getQXInterstitialUrl();
    params->getEnableWatchTvInShop();
    params->getEnableYuanBaoInShop();
    params->isShowFreeDiamondButton();
    params->isRateEnabled();
    params->getEnableShare();
    params->getEnableBanner();
    params->getEnableMoreGames();
    params->getEnableXiaoMiRecommendGift();
    params->getMoreGameURL();
    params->getShowInterstitialHz();
    params->getWeChatShareURL();
    params->getWeChatShareTitles();
    params->getWeChatShareImages();
    params->getWeChatRewards();
    params->getVideoRewardDiamonds();
    params->getVideoRewardsProbability();
    params->getEnable1006Tutorial();
    params->get1006TutorialURL();
    return 0;
}
