/*
 * Passes the game's analytics reports on to the kit's static classes for levels, tasks, items and
 * events. Enum arguments go through the Get_BED_ functions to become text, and numbered events
 * have their name built from a prefix and the numbers. C strings from callers pass through text()
 * first, so a null reaches the kit as an empty string, while maps of values are handed over as the
 * pointer that came in.
 */
#include "Services/BackEndDataHelper.h"

#include <cstdint>

#include "Services/BackEndParamHelper.h"
#include "phone/DataEye.h"
#include "s2d/Log.h"

namespace {

// Returns the caller's own pointer or a literal, so nothing is copied and the result lives as long
// as the argument does.
const char* text(const char* s) { return s ? s : ""; }

// No separator follows the prefix: "CustomEvent_Success" with 3 and 12 gives
// "CustomEvent_Success3_12". The underscore between the numbers keeps 1, 23 apart from 12, 3.
std::string pair(const char* prefix, int a, int b) { return prefix + std::to_string(a) + "_" + std::to_string(b); }

}  // namespace

const char* Get_BED_TaskId(BED_Task) { return "Task_Unknown"; }
const char* Get_BED_Reason(BED_Reason) { return "Reason_Unknown"; }
const char* Get_BED_ItemName(BED_ItemName) { return "ItemName_Unknown"; }
const char* Get_BED_ItemType(BED_ItemType) { return "ItemType_Unknown"; }
const char* Get_BED_ItemCurrencyType(BED_ItemCurrencyType) { return "ItemCurrencyType_Unknown"; }

// The returned text is itself the event id the service receives, so editing it reports under
// another id. Values without a case, such as 2, fall to the default.
const char* Get_BED_CustomEvent(BED_CustomEvent event) {
    switch (event) {
        case eBEDCustomEvent_ExchangeDiamond: return "兑换元宝";
        case eBEDCustomEvent_Tutorial: return "新手引导";
        default: return "CustomEvent_Unknown";
    }
}

BackEndDataHelper* BackEndDataHelper::getInstance() {
    // The lambda runs once, on the first call, even if threads race for it. The helper is never
    // deleted, so the pointer may be kept.
    static BackEndDataHelper* instance = [] {
        auto* helper = new BackEndDataHelper();
        BackEndParamHelper::getInstance();
        return helper;
    }();
    return instance;
}

void BackEndDataHelper::onAppLaunched() { s2d::log("BackEndDataHelper: application launched"); }

void BackEndDataHelper::uploadDataNow() { DCAgent::uploadNow(); }

std::string BackEndDataHelper::getUID() { return DCAgent::getUID(); }

void BackEndDataHelper::LvBegin(const char* levelId) { DCLevels::begin(text(levelId)); }
void BackEndDataHelper::LvComplete(const char* levelId) { DCLevels::complete(text(levelId)); }
// The kit takes a reason with a failed level; callers give none, so the same fixed text goes with
// every failure.
void BackEndDataHelper::LvFail(const char* levelId) { DCLevels::fail(text(levelId), "失败"); }

void BackEndDataHelper::TaskBegin(BED_Task task, int taskType) { DCTask::begin(Get_BED_TaskId(task), taskType); }
void BackEndDataHelper::TaskComplete(BED_Task task) { DCTask::complete(Get_BED_TaskId(task)); }
void BackEndDataHelper::TaskFail(BED_Task task, BED_Reason reason) {
    DCTask::fail(Get_BED_TaskId(task), Get_BED_Reason(reason));
}

// The point of purchase is not told.
void BackEndDataHelper::ItemBuy(BED_ItemName name, BED_ItemType type, int count, int price,
                                BED_ItemCurrencyType currency) {
    DCItem::buy(Get_BED_ItemName(name), Get_BED_ItemType(type), count, static_cast<int64_t>(price),
                Get_BED_ItemCurrencyType(currency), "");
}

void BackEndDataHelper::ItemGet(BED_ItemName name, BED_ItemType type, int count, BED_Reason reason) {
    DCItem::get(Get_BED_ItemName(name), Get_BED_ItemType(type), count, Get_BED_Reason(reason));
}

void BackEndDataHelper::ItemConsume(BED_ItemName name, BED_ItemType type, int count, BED_Reason reason) {
    DCItem::consume(Get_BED_ItemName(name), Get_BED_ItemType(type), count, Get_BED_Reason(reason));
}

void BackEndDataHelper::onCustomEvent(const char* eventId, const char* label) {
    DCEvent::onEvent(text(eventId), text(label));
}

void BackEndDataHelper::onCustomEvent(BED_CustomEvent event) { DCEvent::onEvent(Get_BED_CustomEvent(event)); }

void BackEndDataHelper::onCustomEvent(BED_CustomEvent event, const char* label) {
    DCEvent::onEvent(Get_BED_CustomEvent(event), text(label));
}

// A bare nullptr as second argument fits this overload and the label one equally well and does not
// compile; the caller has to give the pointer a type.
void BackEndDataHelper::onCustomEvent(BED_CustomEvent event, const Values* values) {
    DCEvent::onEvent(Get_BED_CustomEvent(event), values);
}

void BackEndDataHelper::onCustomEvent(const char* eventId, const Values* values) {
    DCEvent::onEvent(text(eventId), values);
}

void BackEndDataHelper::onCustomEventNormalSuccess(int a, int b) {
    // The built string is a temporary that lives until the call returns, so its c_str() is valid
    // only during the call.
    DCEvent::onEvent(pair("CustomEvent_Success", a, b).c_str());
}

void BackEndDataHelper::onCustomEventNormalFailure(int a, int b) {
    DCEvent::onEvent(pair("CustomEvent_Failure", a, b).c_str());
}

// One number, no underscore: 7 gives "CustomEvent_Endless7".
void BackEndDataHelper::onCustomEventEndless(int a) {
    DCEvent::onEvent(("CustomEvent_Endless" + std::to_string(a)).c_str());
}
