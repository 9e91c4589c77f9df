// The user-information reply handler over any body.
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "GamePlayData/AssetsUserId.h"
#include "s2d/HttpResponse.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto request = std::make_shared<s2d::HttpRequest>();
    s2d::HttpResponse response(request);
    // A successful 200 reply leaves the body as the only varying part. The handler's object is a
    // singleton, so what it keeps from one body is still there for the next.
    response.setSucceed(true);
    response.setResponseCode(200);
    response.setResponseData(std::vector<char>(data, data + size));
    AssetsUserId::getInstance()->onHttpRequestCompleted(nullptr, &response);
    return 0;
}
