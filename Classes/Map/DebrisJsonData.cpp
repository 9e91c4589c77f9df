#include "Map/DebrisJsonData.h"

#include <cstdio>

#include <rapidjson/document.h>

#include "Common/JsonText.h"

namespace {

// A report is seven short members; anything much longer is not one. The text members are
// bounded so that even fully escaped they write back within the bound.
constexpr size_t kMaxReportBytes = 4096;
constexpr size_t kMaxTextMemberBytes = 128;

std::string textMember(const rapidjson::Value& object, const char* name, const char* fallback) {
    const auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsString()) return fallback;
    if (it->value.GetStringLength() > kMaxTextMemberBytes) return fallback;
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

int intMember(const rapidjson::Value& object, const char* name) {
    const auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsInt()) return 0;
    return it->value.GetInt();
}

// The texts are digits and "-" when the game wrote them; a text read from elsewhere is escaped so
// that what is written always reads back as the same report.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

DebrisJsonData DebrisJsonData::none() {
    DebrisJsonData report;
    report.enemyAtks = kNoFigures;
    report.myDefences = kNoFigures;
    return report;
}

std::optional<DebrisJsonData> DebrisJsonData::fromJson(const std::string& text) {
    if (text.size() > kMaxReportBytes) return std::nullopt;
    rapidjson::Document document;
    if (!JsonText::parse(document, text) || !document.IsObject()) return std::nullopt;
    DebrisJsonData report;
    report.atkTime = textMember(document, "atkTime", "");
    report.atkTeamID = intMember(document, "atkTeamID");
    report.atkCityID = intMember(document, "atkCityID");
    report.isWin = intMember(document, "isWin");
    report.isRead = intMember(document, "isRead");
    report.enemyAtks = textMember(document, "enemyAtks", kNoFigures);
    report.myDefences = textMember(document, "myDefences", kNoFigures);
    return report;
}

std::string DebrisJsonData::toJson() const {
    return "{\"atkTime\":" + quoted(atkTime) + ",\"atkTeamID\":" + std::to_string(atkTeamID) +
           ",\"atkCityID\":" + std::to_string(atkCityID) + ",\"isWin\":" + std::to_string(isWin) +
           ",\"isRead\":" + std::to_string(isRead) + ",\"enemyAtks\":" + quoted(enemyAtks) +
           ",\"myDefences\":" + quoted(myDefences) + "}";
}
