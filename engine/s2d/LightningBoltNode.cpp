/*
 * Keeps a bolt's two end points and runs its timed flash: shown at once, then hidden again by a
 * scheduled callback.
 */
#include "s2d/LightningBoltNode.h"

namespace s2d {

namespace {
const char* const kFlashKey = "lightningFlash";
}

LightningBoltNode* LightningBoltNode::create(const Vec2& start, const Vec2& end) {
    auto* bolt = new LightningBoltNode();
    if (!bolt->initWithPoints(start, end)) {
        delete bolt;
        return nullptr;
    }
    bolt->autorelease();
    return bolt;
}

bool LightningBoltNode::initWithPoints(const Vec2& start, const Vec2& end) {
    if (!Node::init()) return false;
    setPoints(start, end);
    setVisible(false);
    return true;
}

void LightningBoltNode::setPoints(const Vec2& start, const Vec2& end) {
    start_ = start;
    end_ = end;
}

void LightningBoltNode::flash(bool removeWhenDone) {
    flashing_ = true;
    ++flashes_;
    setVisible(true);
    scheduleOnce(
        [this, removeWhenDone](float) {
            flashing_ = false;
            setVisible(false);
            // Removal comes last because it may free the bolt, after which no member may be
            // touched. A bolt without a parent is just hidden.
            if (removeWhenDone && getParent()) removeFromParentAndCleanup(true);
        },
        kFlashDuration, kFlashKey);
}

}  // namespace s2d
