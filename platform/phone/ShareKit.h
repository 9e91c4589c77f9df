#pragma once
#include <functional>
#include <map>
#include <string>

namespace phone {

using ShareDictionary = std::map<std::string, std::string>;

// The social-share kit. The stand-in journals every call under "ShareKit" and reports a share's
// outcome only when the harness calls completeShare.
class ShareKit {
public:
    // Response states the kit reports.
    static constexpr int kStateSuccess = 1;
    static constexpr int kStateFailure = 2;

    using ResultHandler = std::function<void(int state, int platform, const ShareDictionary* userData,
                                             const ShareDictionary* error)>;

    static void open(const std::string& applicationKey, bool flag);
    static void setPlatformConfig(int platform, const ShareDictionary& config);
    static void share(int platform, const ShareDictionary& content, ResultHandler handler);

    // Stand-in controls: the last share's outcome, reported to its handler; false with none.
    static bool completeShare(int state);
    static bool isOpen();
};

}  // namespace phone
