/*
 * Builds a text box under a given parent and hands its whole life to actions, so the caller keeps
 * no handle to it.
 */
#include "Common/TqToast.h"

#include "Common/GameScale.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Log.h"
#include "s2d/Scale9Sprite.h"

using namespace s2d;

namespace {
// The box sits at 130/960 of the visible height.
constexpr float kHeightFraction = 130.0f / 960.0f;
// The total per axis, not per side: a 200 by 40 text gets a 210 by 50 box, 5 clear at each edge.
constexpr float kPadding = 10.0f;
}  // namespace

void TqToast::showToast(Node* parent, std::string text, float duration) {
    if (!parent) return;
    Scale9Sprite* box = Scale9Sprite::createWithSpriteFrameName(kBoxFrame);
    if (!box) return;  // the factory has logged the missing frame
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    box->setPosition(origin.x + visible.width / 2, origin.y + visible.height * kHeightFraction);
    parent->addChild(box, kZOrder);

    Label* label = Label::createWithSystemFont(text, "Arial", kFontSize * g_IMAGE_SCALE);
    label->setColor(Color3B::WHITE);
    const Size textSize = label->getContentSize();
    box->setContentSize(Size(textSize.width + kPadding, textSize.height + kPadding));
    label->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
    box->addChild(label, 1);

    // A duration of 5 gives 1 fading in, 3 held and 1 fading out.
    const float edge = duration / 5;
    const float stay = duration * 3 / 5;
    label->runAction(Sequence::create(FadeIn::create(edge), DelayTime::create(stay), FadeOut::create(edge)));
    // The label runs the same timings as the box. Only the box removes itself, after its fade, and
    // its child label goes with it.
    box->runAction(Sequence::create(FadeIn::create(edge), DelayTime::create(stay), FadeOut::create(edge),
                                    RemoveSelf::create(true)));
}
