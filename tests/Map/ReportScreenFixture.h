#pragma once
#include <string>
#include <vector>

#include "Common/GameTypes.h"
#include "Common/SceneManager.h"
#include "GameArchiveManager/MapFixture.h"
#include "Map/DebrisJsonData.h"
#include "s2d/Layer.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace s2d {
class Node;
}

// The war-report screens over the small map, on a running scene with the placeholder art at
// the sizes the atlases give. Reports are added through the territory war, as the war adds them.
class ReportScreenTest : public MapTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A report of force `team` on `city`; its time is `time` seconds since the epoch.
    static DebrisJsonData report(int team, int city, int isWin, int isRead, long long time,
                                 const std::string& attacks = "1-2-3-4", const std::string& blocks = "5-6-7-8");
    void addReport(const DebrisJsonData& report);
    void hold(TeamType team, const std::vector<int>& cities);
    // Opens a popup through the dispatcher and lets it pop in.
    void open(SMDisplayLayerType type, void* data = nullptr);
    void tapOn(s2d::Node* node);
    int tapSounds();
    template <class T>
    T* top() const {
        return dynamic_cast<T*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
    template <class T>
    T* onScene() const {
        return harness_.findFirst<T>();
    }

    s2d::testkit::Harness harness_{s2d::Size(512, 768)};
    s2d::testkit::ScopedPlaceholderFrames frames_;
    s2d::testkit::ScopedRecordingAudio audio_;
};
