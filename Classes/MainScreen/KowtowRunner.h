#pragma once
#include <string>

#include "s2d/Node.h"
#include "s2d/Sprite.h"

// The figure of one runner on the tapping stage: hidden until the runner is hired, then
// animated in an endless loop.
class KowtowRunner : public s2d::Node {
public:
    static KowtowRunner* create(int index);
    bool init(int index);
    ~KowtowRunner() override;
    std::string getTypeName() const override { return "KowtowRunner"; }

    void unlockRunner();
    void onReceivedRunnerUnlcoked(s2d::Ref* row);

    int getIndex() const { return index_; }
    s2d::Sprite* getFigure() const { return figure_; }

    static constexpr float kLoopPause = 0.12f;

private:
    int index_ = 0;
    s2d::Sprite* figure_ = nullptr;
};
