#include "Services/BackEndDataHelper.h"

#include "phone/DataEye.h"
#include "s2d/Log.h"

namespace {
const char* text(const char* s) { return s ? s : ""; }
}  // namespace

BackEndDataHelper* BackEndDataHelper::getInstance() {
    static BackEndDataHelper* instance = new BackEndDataHelper();
    return instance;
}

// The online parameters are asked for as soon as the facade exists.
BackEndDataHelper::BackEndDataHelper() { DCConfigParams::update(); }

void BackEndDataHelper::onAppLaunched() { s2d::log("BackEndDataHelper: application launched"); }

void BackEndDataHelper::onCustomEvent(const char* eventId, const char* label) {
    DCEvent::onEvent(text(eventId), text(label));
}

void BackEndDataHelper::uploadDataNow() { DCAgent::uploadNow(); }

void BackEndDataHelper::LvComplete(const char* level) { DCLevels::complete(text(level)); }

void BackEndDataHelper::LvFail(const char* level) { DCLevels::fail(text(level), "失败"); }
