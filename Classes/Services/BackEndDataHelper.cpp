#include "Services/BackEndDataHelper.h"

namespace {
std::string text(const char* s) { return s ? s : ""; }
}  // namespace

BackEndDataHelper* BackEndDataHelper::getInstance() {
    static BackEndDataHelper* instance = new BackEndDataHelper();
    return instance;
}

void BackEndDataHelper::onCustomEvent(const char* eventId, const char* label) {
    events_.push_back({"custom", text(eventId), text(label)});
}

void BackEndDataHelper::uploadDataNow() { events_.push_back({"upload", "", ""}); }

void BackEndDataHelper::LvComplete(const char* level) { events_.push_back({"complete", text(level), ""}); }

void BackEndDataHelper::LvFail(const char* level) { events_.push_back({"fail", text(level), "失败"}); }
