// The server-time reply handler over any body, with an archive to settle into.
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/OfflineSettlement.h"
#include "s2d/HttpClient.h"
#include "s2d/HttpResponse.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    fuzz::useScratchFolder();
    // The archive is created after the scratch folder is chosen, so that it does not open in the
    // real data folder.
    GameArchiveManager::getInstance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto request = std::make_shared<s2d::HttpRequest>();
    request->setTag(OfflineSettlement::kRequestTag);
    s2d::HttpResponse response(request);
    // Success and status 200 are fixed, so the body is the only thing that varies between runs.
    response.setSucceed(true);
    response.setResponseCode(200);
    response.setResponseData(std::vector<char>(data, data + size));
    // The handler is called directly with no client, so nothing is sent.
    OfflineSettlement::onHttpRequestCompleted(nullptr, &response);
    return 0;
}
