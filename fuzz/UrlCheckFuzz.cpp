// The address checks over any text: the parser, the loopback test, the back-end and
// user-information rules, and the query encoding.
#include "Common/GameSettings.h"
#include "FuzzSupport.h"
#include "s2d/HttpUrl.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::textOf(data, size);
    if (const auto url = s2d::parseHttpUrl(text)) s2d::isLoopbackHost(url->host);
    s2d::isLoopbackHost(text);
    GameSettings* settings = GameSettings::getInstance();
    for (const bool loopback : {false, true}) {
        settings->setAllowsLoopbackHttp(loopback);
        settings->isAllowedBackendUrl(text);
        settings->isAllowedUserInfoUrl(text);
    }
    s2d::percentEncode(text);
    return 0;
}
