#pragma once
#include "s2d/Node.h"

namespace s2d {

// A lightning bolt drawn from one point to another of its parent's space. It is hidden until it
// flashes: a flash shows it for kFlashDuration and then hides it, or, when asked, removes it.
class LightningBoltNode : public Node {
public:
    static constexpr float kFlashDuration = 0.3f;

    static LightningBoltNode* create(const Vec2& start, const Vec2& end);
    bool initWithPoints(const Vec2& start, const Vec2& end);

    const Vec2& getStartPoint() const { return start_; }
    const Vec2& getEndPoint() const { return end_; }
    void setPoints(const Vec2& start, const Vec2& end);

    // One flash; removeWhenDone takes the bolt out of its parent when the flash ends.
    void flash(bool removeWhenDone);
    bool isFlashing() const { return flashing_; }
    int getFlashCount() const { return flashes_; }

    std::string getTypeName() const override { return "LightningBoltNode"; }

private:
    Vec2 start_;
    Vec2 end_;
    bool flashing_ = false;
    int flashes_ = 0;
};

}  // namespace s2d
