#pragma once
#include "s2d/Layer.h"

namespace s2d {
class Scale9Sprite;
}

// The lucky-encounter offer (popup 31): invites one more rewarded video; the main screen pays
// for the video when it completes, this popup grants nothing itself.
class WatchTvLayer : public s2d::Layer {
public:
    static WatchTvLayer* create();
    bool init() override;
    void onEnter() override;

    void initWatchTvLayer();
    void toggleSureButton(s2d::Ref* sender);
    void toggleBackButton(s2d::Ref* sender);

    std::string getTypeName() const override { return "WatchTvLayer"; }

private:
    bool popInPending_ = true;
    s2d::Scale9Sprite* frame_ = nullptr;
};
