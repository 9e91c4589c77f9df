#include "Services/BackEndDataHelper.h"

#include <string>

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

void BackEndDataHelper::ItemBuy(BED_ItemName name, BED_ItemType type, int count, int price, BED_ItemCurrencyType currency) {
    const std::string id = std::to_string(static_cast<int>(name));
    DCItem::buy(id.c_str(), std::to_string(static_cast<int>(type)).c_str(), count, price,
                std::to_string(static_cast<int>(currency)).c_str(), "");
}
