#pragma once
#include <string>

#include "PackagedDataFolder.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

class MainGameLayer;

// The main screen built on the packaged game data and a fresh archive, past the tutorial, in a
// 512 x 768 window with placeholder pictures. When it goes, the screen, the catalogue and the
// archive go with it.
class MainScreenRun {
public:
    explicit MainScreenRun(const std::string& name);
    ~MainScreenRun();
    MainScreenRun(const MainScreenRun&) = delete;
    MainScreenRun& operator=(const MainScreenRun&) = delete;

    MainGameLayer* layer() const { return layer_; }
    s2d::testkit::Harness& harness() { return harness_; }

private:
    s2d::testkit::Harness harness_{s2d::Size(512, 768)};
    s2d::testkit::ScopedPlaceholderFrames frames_;
    PackagedDataFolder folder_;
    MainGameLayer* layer_ = nullptr;
};
