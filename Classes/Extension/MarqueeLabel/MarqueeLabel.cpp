/*
 * Lays the labels out in one row node, puts the row inside a clipping node and moves it across
 * with a repeating action. Creation builds these nodes before runMarquee reads their widths.
 * setStrings keeps the same nodes and labels: it changes the texts, measures the row again and
 * restarts the move.
 */
#include "Extension/MarqueeLabel/MarqueeLabel.h"

#include <algorithm>

#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Assert.h"
#include "s2d/Sprite.h"

using namespace s2d;

MarqueeLabel* MarqueeLabel::create(Size size, float speedFactor, const std::vector<Label*>& labels) {
    auto* marquee = new MarqueeLabel();
    if (!marquee->initWithLabels(size, speedFactor, labels)) {
        delete marquee;
        return nullptr;
    }
    marquee->autorelease();
    return marquee;
}

bool MarqueeLabel::initWithLabels(const Size& size, float speedFactor, const std::vector<Label*>& labels) {
    if (!Node::init()) return false;
    if (!S2D_ASSERT(labels.size() > 0)) return false;
    setContentSize(size);
    for (Label* label : labels) m_displayLabels.pushBack(label);
    speed_ = speedFactor * kPointsPerSecond;
    initLayout();
    return true;
}

float MarqueeLabel::placeLabels() {
    float x = 0.0f;
    for (Label* label : m_displayLabels) {
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        label->setPosition(x, 0.0f);
        // Advances by the scaled width: a label 100 wide at scale 0.5 puts the next one 50 further
        // right.
        x += label->getContentSize().width * label->getScaleX();
    }
    return x;
}

void MarqueeLabel::initLayout() {
    const Size size = getContentSize();
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);

    Sprite* mask = Sprite::createWithSpriteFrameName(kMaskFrame);
    if (mask && mask->getContentSize().width > 0) mask->setScale(size.width / mask->getContentSize().width);

    row_ = Node::create();
    float height = 0.0f;
    for (Label* label : m_displayLabels) {
        row_->addChild(label);
        height = std::max(height, label->getContentSize().height * label->getScaleY());
    }
    const float width = placeLabels();
    row_->setContentSize(Size(width, height));

    clipper_ = ClippingNode::create(mask);
    clipper_->setContentSize(size);
    // Centres the clipper, so the window's edges lie at plus and minus half its width in the row's
    // coordinates.
    clipper_->setPosition(size.width / 2, size.height / 2);
    clipper_->setAlphaThreshold(0.0f);
    row_->setAnchorPoint(Vec2(0.0f, 0.5f));
    row_->setPositionY(0.0f);
    clipper_->addChild(row_);
    addChild(clipper_);
    runMarquee();
}

void MarqueeLabel::runMarquee() {
    const float window = clipper_->getContentSize().width;
    const float rowWidth = row_->getContentSize().width;
    // Without this a restart would leave two loops moving the same row.
    row_->stopAllActions();
    row_->setPositionX(window / 2);
    // A marquee that does not move stays at the start rather than looping without time.
    if (speed_ <= 0.0f) return;
    // With a window of 200, a row of 300 and a speed of 80, the row goes from x = 100 to x = -400:
    // 500 points in 6.25 seconds.
    const float seconds = (rowWidth + window) / speed_;
    row_->runAction(RepeatForever::create(Sequence::create(MoveTo::create(seconds, Vec2(-window / 2 - rowWidth, 0.0f)),
                                                           Place::create(Vec2(window / 2, 0.0f)))));
}

void MarqueeLabel::setStrings(std::vector<std::string> contents) {
    if (!S2D_ASSERT(contents.size() == m_displayLabels.size())) return;
    for (size_t i = 0; i < contents.size(); ++i) m_displayLabels.at(i)->setString(contents[i]);
    const float height = row_->getContentSize().height;
    // The new width must be stored before runMarquee, which takes the distance from it; the height
    // stays as first measured.
    row_->setContentSize(Size(placeLabels(), height));
    runMarquee();
}
