#include "Map/ForcesWarManager.h"

#include <rapidjson/document.h>

#include "Common/JsonText.h"
#include "s2d/Log.h"

namespace {

std::string textMember(const rapidjson::Value& object, const char* name, const char* fallback) {
    auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsString()) return fallback;
    return it->value.GetString();
}

int intMember(const rapidjson::Value& object, const char* name) {
    auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsInt()) return 0;
    return it->value.GetInt();
}

}  // namespace

ForcesWarManager* ForcesWarManager::getInstance() {
    static ForcesWarManager* instance = new ForcesWarManager();
    return instance;
}

void ForcesWarManager::updateForcesWarCooldownTimes(long long seconds) {
    if (seconds > 0) elapsedSeconds_ += seconds;
}

void ForcesWarManager::save() {}

void ForcesWarManager::addNewDebrisData(const std::string& json) {
    rapidjson::Document doc;
    if (!JsonText::parse(doc, json) || !doc.IsObject()) {
        s2d::log("ForcesWarManager: unreadable war report (%zu bytes)", json.size());
        return;
    }
    DebrisJsonData report;
    report.atkTeamID = intMember(doc, "atkTeamID");
    report.atkTime = textMember(doc, "atkTime", "");
    report.atkCityID = intMember(doc, "atkCityID");
    report.isWin = intMember(doc, "isWin");
    report.isRead = intMember(doc, "isRead");
    report.enemyAtks = textMember(doc, "enemyAtks", "");
    report.myDefences = textMember(doc, "myDefences", "0-0-0-0");
    reports_.push_back(report);
    while (reports_.size() > kMaxReports) reports_.erase(reports_.begin());
}
