/*
 * Opens the share kit if the configured key has the right shape, then shares the first online
 * title and image, with the online address, to one platform. The kit reports to the free function
 * shareResultHandler, which gets back to the singleton through onShareSucceed. The one stored
 * callback therefore hears both a refusal made here and an outcome from the kit. The kit is opened
 * only in setUpShareKit, so that call belongs before the first share.
 */
#include "Services/ShareManager.h"

#include <algorithm>
#include <cctype>

#include "Common/GameSettings.h"
#include "Services/BackEndParamHelper.h"
#include "phone/ShareKit.h"
#include "s2d/Log.h"

namespace {

constexpr size_t kAppKeyLength = 12;
constexpr const char* kShareText = "测试";
constexpr const char* kShareType = "1";

bool isAppKey(const std::string& key) {
    // Both tests must hold: "12ab34cd56ef" passes, while an empty key fails on its length. The
    // cast to unsigned char is needed because isxdigit is undefined for negative values, which a
    // signed char can hold.
    return key.size() == kAppKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

ShareManager* ShareManager::getInstance() {
    static ShareManager* instance = new ShareManager();
    return instance;
}

void ShareManager::setUpShareKit() {
    const std::string& key = GameSettings::getInstance()->getShareAppKey();
    if (!isAppKey(key)) {
        s2d::log("ShareManager: no valid share application key; sharing stays off");
        return;
    }
    phone::ShareKit::open(key, false);
    phone::ShareKit::setPlatformConfig(kTimelinePlatform, {});
}

void ShareManager::shareWithWeixinTimeline(ResultCallback callback) {
    // Stored before the content is checked, so that a refusal below already reaches the new
    // caller.
    callback_ = std::move(callback);
    BackEndParamHelper* params = BackEndParamHelper::getInstance();
    // front() needs a non-empty list, so an empty one becomes an empty string and is caught by the
    // check below.
    const std::string title = params->getWeChatShareTitles().empty() ? "" : params->getWeChatShareTitles().front();
    const std::string image = params->getWeChatShareImages().empty() ? "" : params->getWeChatShareImages().front();
    const std::string url = params->getWeChatShareURL();
    if (title.empty() || image.empty() || url.empty()) {
        s2d::logWarning("ShareManager: the online share content is incomplete; nothing is shared");
        onReceiveShareResult(false);
        return;
    }
    const phone::ShareDictionary content{
        {"title", title}, {"url", url}, {"image", image}, {"content", kShareText}, {"type", kShareType}};
    phone::ShareKit::share(kTimelinePlatform, content, shareResultHandler);
}

void ShareManager::onReceiveShareResult(bool succeeded) {
    if (callback_) callback_(succeeded);
}

void shareResultHandler(int state, int platform, const ShareValues*, const ShareValues*) {
    // Any other state, or a success on another platform, matches neither branch and leaves the
    // callback uncalled.
    if (state == phone::ShareKit::kStateSuccess && platform == ShareManager::kTimelinePlatform) {
        onShareSucceed(true);
    } else if (state == phone::ShareKit::kStateFailure) {
        onShareSucceed(false);
    }
}

void authResultHandler(int state, int, const ShareValues*) {
    if (state == phone::ShareKit::kStateSuccess) s2d::log("授权成功");
    if (state == phone::ShareKit::kStateFailure) s2d::log("授权失败");
}

void onShareSucceed(bool succeeded) { ShareManager::getInstance()->onReceiveShareResult(succeeded); }
