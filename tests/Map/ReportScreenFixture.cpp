/*
 * Sets up the scene, art sizes and reports that the report tests share. SetUp prepares the map
 * data, then the frame sizes, then the running scene. Tests add reports through ForcesWarManager,
 * open popups through SceneManager and tap nodes through the harness. TearDown closes leftover
 * popups before the base class takes its own state down.
 */
#include "Map/ReportScreenFixture.h"

#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/ShieldingLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "Map/ForcesWarManager.h"
#include "s2d/Sprite.h"

namespace {

// Layout results depend on these sizes: the 90 high bar, for instance, gives the 99 high rows that
// the scroll test expects.
const std::pair<const char*, s2d::Size> kFrameSizes[] = {
    {"ui_zhanbao_bj.png", {480, 670}},         {"ui_zhanbao_tiao.png", {440, 90}},
    {"ui_zhanbao_xianqing.png", {90, 44}},     {"ui_zhanbao_yiyue.png", {90, 44}},
    {"ui_zhanbao_zahnbaoP.png", {140, 52}},    {"ui_zhanbao_zahnbaoN.png", {140, 52}},
    {"ui_zhanbao_shiliP.png", {140, 52}},      {"ui_zhanbao_shiliN.png", {140, 52}},
    {"ui_zhanbao_xian.png", {440, 8}},         {"ui_zhanbao_xia.png", {440, 60}},
    {"ui_czc_guanbi.png", {120, 50}},          {"ui_zhanbao_an.png", {64, 64}},
    {"ui_zhanbao_zi.png", {460, 150}},         {"ui_zhanbao_zhandoujieguo.png", {300, 40}},
    {"ui_zhanbao_fuchou.png", {160, 60}},      {"ui_icon_general_sodrun.png", {64, 64}},
    {"zhangjiao.png", {64, 64}},               {"ui_icon_general_caocao.png", {64, 64}},
};

}  // namespace

void ReportScreenTest::SetUp() {
    MapTest::SetUp();
    for (const auto& [name, size] : kFrameSizes) frames_.setSize(name, size);
    harness_.runScene();
}

// Every popup still open closes through the dispatcher, the top one first.
void ReportScreenTest::TearDown() {
    std::vector<ShieldingLayer*> backdrops = harness_.findAll<ShieldingLayer>();
    for (auto it = backdrops.rbegin(); it != backdrops.rend(); ++it) {
        // A backdrop's popup is its first child that is a Layer. The failed casts write null, so a
        // backdrop without such a child ends with null and is passed over.
        s2d::Layer* layer = nullptr;
        for (s2d::Node* child : (*it)->getChildren()) {
            if ((layer = dynamic_cast<s2d::Layer*>(child)) != nullptr) break;
        }
        if (layer != nullptr) SceneManager::getInstance()->popLayer(layer);
    }
    MapTest::TearDown();
}

// The time is stored as decimal text, so 1000 becomes "1000", and code that sorts reports has to
// compare it as a number.
DebrisJsonData ReportScreenTest::report(int team, int city, int isWin, int isRead, long long time,
                                        const std::string& attacks, const std::string& blocks) {
    DebrisJsonData r;
    r.atkTime = std::to_string(time);
    r.atkTeamID = team;
    r.atkCityID = city;
    r.isWin = isWin;
    r.isRead = isRead;
    r.enemyAtks = attacks;
    r.myDefences = blocks;
    return r;
}

// The report passes through its JSON form, so a field that toJson() leaves out would not reach the
// manager.
void ReportScreenTest::addReport(const DebrisJsonData& r) { ForcesWarManager::getInstance()->addNewDebrisData(r.toJson()); }

void ReportScreenTest::hold(TeamType team, const std::vector<int>& cities) {
    GameArchiveManager::getInstance()->setTeamOccupiedCities(team, cities);
}

// Half a second outlasts the pop-in, which is at full scale after 0.31 s, so later taps meet nodes
// at their final positions.
void ReportScreenTest::open(SMDisplayLayerType type, void* data) {
    SceneManager::getInstance()->pushSceneWithDispalyLayer(type, data, false);
    harness_.advance(0.5);
}

void ReportScreenTest::tapOn(s2d::Node* node) { harness_.tap(ScreenToolkit::worldCentre(node)); }

// Counts from the start of the recording and not from the last call, so a test has to allow for
// earlier taps.
int ReportScreenTest::tapSounds() {
    int count = 0;
    for (const auto& call : audio_.audio().calls("playEffect")) count += call.file == "se_button_tap.mp3";
    return count;
}
