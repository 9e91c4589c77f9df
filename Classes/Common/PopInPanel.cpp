/*
 * Runs one scale-up action with a back-out easing, which overshoots the final scale slightly
 * before settling; the shorter overloads fill in defaults.
 */
#include "Common/PopInPanel.h"

#include "Common/LoadingScene.h"
#include "s2d/ActionEase.h"
#include "s2d/ActionInterval.h"

void PopInPanel::run(s2d::Node* panel) { run(panel, g_IMAGE_SCALE); }

void PopInPanel::run(s2d::Node* panel, float scale) { run(panel, scale, kDuration); }

void PopInPanel::run(s2d::Node* panel, float scale, float duration) {
    panel->runAction(s2d::EaseBackOut::create(s2d::ScaleTo::create(duration, scale)));
}
