#pragma once
#include <string>
#include <vector>

#include "s2d/ClippingNode.h"
#include "s2d/Label.h"
#include "s2d/Node.h"
#include "s2d/Vector.h"

// One or more labels shown as a single line that scrolls right to left through a fixed window,
// endlessly, at speedFactor x 80 points a second. Each pass starts with the row's left edge at
// the window's right edge and ends with its right edge at the window's left edge.
class MarqueeLabel : public s2d::Node {
public:
    static constexpr float kPointsPerSecond = 80.0f;
    static constexpr const char* kMaskFrame = "ui_panel_general_upgrade_frame_marquee_label_mask.jpg";

    static MarqueeLabel* create(s2d::Size size, float speedFactor, const std::vector<s2d::Label*>& labels);

    // One text per label, in order; the scroll restarts from the right edge.
    void setStrings(std::vector<std::string> contents);
    // (Re)starts the scroll from the right edge.
    void runMarquee();

    float getSpeed() const { return speed_; }
    s2d::Node* getRow() const { return row_; }
    s2d::ClippingNode* getClipper() const { return clipper_; }
    const s2d::Vector<s2d::Label*>& getLabels() const { return m_displayLabels; }

    std::string getTypeName() const override { return "MarqueeLabel"; }

private:
    bool initWithLabels(const s2d::Size& size, float speedFactor, const std::vector<s2d::Label*>& labels);
    void initLayout();
    // Places the labels side by side from x = 0 and gives the row's width.
    float placeLabels();

    s2d::Vector<s2d::Label*> m_displayLabels;
    float speed_ = kPointsPerSecond;
    s2d::ClippingNode* clipper_ = nullptr;
    s2d::Node* row_ = nullptr;
};
