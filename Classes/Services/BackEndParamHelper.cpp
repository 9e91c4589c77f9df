/*
 * Reads remote switches and rates by key, logging most of them, and turns the structured ones into
 * lists. The first getInstance() subscribes to the update notice, hooks the kit's handler and then
 * asks for fresh values; when they arrive, the handler posts the notice through the main thread's
 * queue and the share lists and share content are parsed again. The getters for those parsed
 * values also parse again before they answer, so they don't depend on the notice having come.
 * Parsed fields have no lock and rely on being touched from one thread.
 */
#include "Services/BackEndParamHelper.h"

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Common/JsonText.h"
#include "phone/DataEye.h"
#include "s2d/Log.h"
#include "s2d/MainThreadQueue.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Random.h"

namespace {

constexpr const char* kBannerKey = "BannerProbability";
constexpr const char* kInterstitialKey = "InterstitialProbability";
constexpr const char* kVideoKey = "VideoAdsProbability";
constexpr const char* kShareContentKey = "WeChatShareContent";
// The share content is a short JSON text; anything longer is not read.
constexpr size_t kMaxShareContentBytes = 64 * 1024;

// Splits at '-', skipping empty pieces, into the list's entries from 0 on; a text of one
// character or less changes nothing, and pieces past the list's end are ignored.
void parseShareList(const std::string& text, std::vector<float>& list) {
    // The empty default also ends here, so a missing key leaves the list as it was: zeros at
    // first, later the last values read.
    if (text.size() <= 1) return;
    size_t index = 0;
    size_t start = 0;
    // After the last piece, start becomes size + 1 and ends the loop. A trailing '-' gives one
    // more round with an empty piece, which is skipped.
    while (start <= text.size() && index < list.size()) {
        size_t end = text.find('-', start);
        if (end == std::string::npos) end = text.size();
        // The index moves on only for a piece that is stored: "30-70" and "30--70" both set entry
        // 0 to 30 and entry 1 to 70. Entries beyond the last piece keep their old values. As '-'
        // is the separator, a negative number cannot be written.
        if (end > start) list[index++] = BackEndParamHelper::toFloat(text.substr(start, end - start));
        start = end + 1;
    }
}

// The value must already be known to be an array, which the callers check. Elements that are not
// strings are dropped and later ones move up, so positions in the output may differ from those in
// the JSON.
void appendStrings(const rapidjson::Value& array, std::vector<std::string>& out) {
    for (const auto& element : array.GetArray()) {
        if (element.IsString()) out.emplace_back(element.GetString(), element.GetStringLength());
    }
}

}  // namespace

BackEndParamHelper* BackEndParamHelper::getInstance() {
    static BackEndParamHelper* instance = [] {
        // The creator's reference keeps it for the whole run.
        auto* helper = new BackEndParamHelper();
        // Observer and handler are both in place before update() is called, so an answer that
        // comes at once still finds them.
        s2d::NotificationCenter::getInstance()->addObserver(
            helper, &BackEndParamHelper::onDCCONFIGPARAMS_UPDATE_COMPLETE, kUpdateCompleteNotice);
        // The kit tells of fresh values on its own thread; the notice goes out on the main one.
        phone::OnlineConfigStandIn::setUpdateCompleteHandler([] {
            // Parsing rewrites vectors and strings that the getters read without a lock, so the
            // notice must not be posted straight from the kit's thread.
            s2d::MainThreadQueue::getInstance()->post(
                [] { s2d::NotificationCenter::getInstance()->postNotification(kUpdateCompleteNotice); });
        });
        DCConfigParams::update();
        return helper;
    }();
    return instance;
}

BackEndParamHelper::BackEndParamHelper() = default;

// Reading stops at the first character that is not a digit: " -12abc" gives -12, and a text
// without leading digits gives 0.
int BackEndParamHelper::toInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // The bound is one above INT_MAX because INT_MIN's magnitude is. "-2147483648" passes
        // whole and comes out exact, while "2147483648" is clamped to INT_MAX below. Stopping here
        // keeps long digit runs from overflowing the long long.
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float BackEndParamHelper::toFloat(const std::string& text) {
    // Text that does not start with a number gives 0, and whatever follows the number is ignored.
    const double value = std::strtod(text.c_str(), nullptr);
    if (std::isnan(value)) return 0.0f;
    // The range is tested while the value is still a double, since narrowing one outside float's
    // range is undefined. Infinities end up at the same limits.
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

// Refreshes only the parsed fields; the other getters ask the kit at each call and need no
// refresh.
void BackEndParamHelper::onDCCONFIGPARAMS_UPDATE_COMPLETE(s2d::Ref*) {
    updateAdsProbabilitys();
    updateWeChatContent();
}

void BackEndParamHelper::updateAdsProbabilitys() {
    const std::string banner = DCConfigParams::getParameterString(kBannerKey, "");
    s2d::log("BackEndParamHelper::getBannerProbability: %s", banner.c_str());
    parseShareList(banner, bannerShares_);
    const std::string interstitial = DCConfigParams::getParameterString(kInterstitialKey, "");
    s2d::log("BackEndParamHelper::getInterstitialProbability: %s", interstitial.c_str());
    parseShareList(interstitial, interstitialShares_);
    const std::string video = DCConfigParams::getParameterString(kVideoKey, "");
    s2d::log("BackEndParamHelper::getVideoAdsProbability: %s", video.c_str());
    parseShareList(video, videoShares_);
}

void BackEndParamHelper::updateWeChatContent() {
    // Cleared before anything can fail, so missing, oversized or malformed content leaves all
    // three empty instead of keeping older values. The share lists above do the opposite.
    shareTitles_.clear();
    shareImages_.clear();
    shareUrl_.clear();
    const std::string text = DCConfigParams::getParameterString(kShareContentKey, "");
    if (text.empty() || text.size() > kMaxShareContentBytes) return;
    rapidjson::Document document;
    if (!JsonText::parse(document, text) || !document.IsObject()) return;
    // Expected shape: {"title":["a"],"imgUrl":["b"],"url":"c"}. Each member is taken on its own,
    // so one that is missing or of the wrong type stays empty without spoiling the others.
    const auto titles = document.FindMember("title");
    if (titles != document.MemberEnd() && titles->value.IsArray()) appendStrings(titles->value, shareTitles_);
    const auto images = document.FindMember("imgUrl");
    if (images != document.MemberEnd() && images->value.IsArray()) appendStrings(images->value, shareImages_);
    const auto url = document.FindMember("url");
    if (url != document.MemberEnd() && url->value.IsString()) {
        shareUrl_.assign(url->value.GetString(), url->value.GetStringLength());
    }
}

// `getter` is only the name written to the log; `key` is what the service is asked for.
bool BackEndParamHelper::readBool(const char* key, const char* getter) {
    const bool value = DCConfigParams::getParameterBool(key, false);
    s2d::log("BackEndParamHelper::%s: %d", getter, value ? 1 : 0);
    return value;
}

int BackEndParamHelper::readInt(const char* key, const char* getter) {
    const int value = DCConfigParams::getParameterInt(key, 0);
    s2d::log("BackEndParamHelper::%s: %d", getter, value);
    return value;
}

std::string BackEndParamHelper::readString(const char* key, const char* getter) {
    std::string value = DCConfigParams::getParameterString(key, "");
    s2d::log("BackEndParamHelper::%s: %s", getter, value.c_str());
    return value;
}

// `list` refers to one of this object's own vectors, which the refresh overwrites in place without
// resizing, so the reference stays good. The index is not checked; callers pass 0 to 2 into lists
// of 50.
float BackEndParamHelper::shareEntry(const std::vector<float>& list, size_t index) {
    updateAdsProbabilitys();
    return list[index];
}

// Fetched as text and converted by toInt, so a value that is no number counts as 0.
int BackEndParamHelper::getEnableInterstitial() {
    const std::string text = DCConfigParams::getParameterString("EnableInterstitial", "0");
    s2d::log("BackEndParamHelper::getEnableInterstitial: %s", text.c_str());
    return toInt(text);
}

float BackEndParamHelper::getBannerProbability_GDT() { return shareEntry(bannerShares_, 0); }
float BackEndParamHelper::getInterstitialProbability_QX() { return shareEntry(interstitialShares_, 0); }
float BackEndParamHelper::getInterstitialProbability_GDT() { return shareEntry(interstitialShares_, 1); }
float BackEndParamHelper::getVideoProbability_Youmi() { return shareEntry(videoShares_, 0); }
// The same entry as Youmi's: the list has no slot of its own for it.
float BackEndParamHelper::getVideoProbability_Unity() { return shareEntry(videoShares_, 0); }
// With "50-30-20" configured, Youmi and Unity read 50, Vungle 30 and Pingcoo 20.
float BackEndParamHelper::getVideoProbability_Vungle() { return shareEntry(videoShares_, 1); }
float BackEndParamHelper::getVideoProbability_Pingcoo() { return shareEntry(videoShares_, 2); }

std::string BackEndParamHelper::getQXInterstitialUrl() { return readString("QXInterstitialUrl", "getQXInterstitialUrl"); }
bool BackEndParamHelper::getEnableWatchTvInShop() { return readBool("EnableWatchTvInShop", "getEnableWatchTvInShop"); }
bool BackEndParamHelper::getEnableYuanBaoInShop() { return false; }
bool BackEndParamHelper::isShowFreeDiamondButton() { return readBool("FreeDiamondButton", "isShowFreeDiamondButton"); }
bool BackEndParamHelper::isRateEnabled() { return readBool("EnableRate", "isRateEnabled"); }
bool BackEndParamHelper::getEnableShare() { return readBool("EnableShare", "getEnableShare"); }
bool BackEndParamHelper::getEnableBanner() { return readBool("EnableBanner", "getEnableBanner"); }
bool BackEndParamHelper::getEnableMoreGames() { return readBool("EnableMoreGames", "getEnableMoreGames"); }
bool BackEndParamHelper::getEnableXiaoMiRecommendGift() {
    return readBool("EnableXIaoMiRecommend", "getEnableXiaoMiRecommendGift");
}
std::string BackEndParamHelper::getMoreGameURL() { return readString("MoreGameURL", "getMoreGameURL"); }
int BackEndParamHelper::getShowInterstitialHz() { return readInt("ShowInterstitialHz", "getShowInterstitialHz"); }

// The reference is to a field that this getter, its two neighbours and the update notice all clear
// and refill. Copy the value if it must outlast the next such call.
const std::string& BackEndParamHelper::getWeChatShareURL() {
    updateWeChatContent();
    return shareUrl_;
}

const std::vector<std::string>& BackEndParamHelper::getWeChatShareTitles() {
    updateWeChatContent();
    return shareTitles_;
}

const std::vector<std::string>& BackEndParamHelper::getWeChatShareImages() {
    updateWeChatContent();
    return shareImages_;
}

int BackEndParamHelper::getWeChatRewards() { return readInt("WeChatRewards", "getWeChatRewards"); }
int BackEndParamHelper::getVideoRewardDiamonds() { return readInt("VideoRewardDiamonds", "getVideoRewardDiamonds"); }

bool BackEndParamHelper::getVideoRewardsProbability() {
    const std::string text = DCConfigParams::getParameterString("VideoRewardsProbability", "0.0");
    const double probability = std::strtod(text.c_str(), nullptr);
    s2d::log("BackEndParamHelper::getVideoRewardsProbability: %f", probability);
    // A negative decision means none was made yet. With 0.3 configured, a draw of 0.25 stores 1
    // and a draw of 0.3 stores 0, as the comparison is strict. Later calls still read and log the
    // current probability, but the stored answer stands even if the configuration has changed.
    if (videoRewardDecision_ < 0) videoRewardDecision_ = probability > s2d::Random::getInstance()->unit() ? 1 : 0;
    return videoRewardDecision_ == 1;
}

bool BackEndParamHelper::getEnable1006Tutorial() { return readBool("EnableTutorial", "getEnable1006Tutorial"); }
std::string BackEndParamHelper::get1006TutorialURL() { return readString("TutorialURL", "get1006TutorialURL"); }
