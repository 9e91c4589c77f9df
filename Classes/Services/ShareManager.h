#pragma once
#include <functional>
#include <map>
#include <string>

// The social-share manager: opens the share kit at loading and shares a link to the messaging
// app's timeline with the content the operator sets online, handing the outcome to one callback.
class ShareManager {
public:
    // The messaging app's timeline.
    static constexpr int kTimelinePlatform = 23;
    using ResultCallback = std::function<void(bool succeeded)>;

    static ShareManager* getInstance();

    // A key that is not 12 hexadecimal characters leaves the kit closed.
    void setUpShareKit();
    // Without a title, an image and an address nothing is shared and false is reported.
    void shareWithWeixinTimeline(ResultCallback callback);
    // The stored callback hears every later result until a new share replaces it.
    void onReceiveShareResult(bool succeeded);

private:
    ShareManager() = default;
    ResultCallback callback_;
};

using ShareValues = std::map<std::string, std::string>;

// The kit's result: success counts on the timeline only, failure on any platform.
void shareResultHandler(int state, int platform, const ShareValues* userData, const ShareValues* error);
void authResultHandler(int state, int platform, const ShareValues* error);
void onShareSucceed(bool succeeded);
