#pragma once

namespace s2d {
class Node;
}

// The popups' entrance: their panel, built at scale 0, grows to the global image scale in 0.3 s
// with a back-out easing the first time the popup enters the stage.
namespace PopInPanel {
constexpr float kDuration = 0.3f;
void run(s2d::Node* panel);
// The same entrance to another final scale (a panel that must fit the window).
void run(s2d::Node* panel, float scale);
// The same entrance over another duration.
void run(s2d::Node* panel, float scale, float duration);
}  // namespace PopInPanel
