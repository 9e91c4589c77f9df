/*
 * Lays five empty slots side by side, each with a hidden lit star as its child, and
 * updateStarNum() only switches those stars' visibility.
 */
#include "MainScreen/IntimacyStar.h"

#include "Common/ScreenToolkit.h"

namespace {
constexpr const char* kSlotPicture = "ui_hougong_xingan.png";
constexpr const char* kLitPicture = "ui_hougong_xingliang.png";
}  // namespace

IntimacyStar* IntimacyStar::create() { return s2d::create<IntimacyStar>(); }

bool IntimacyStar::init() {
    if (!s2d::Node::init()) return false;
    setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
    for (size_t i = 0; i < litStars_.size(); ++i) {
        s2d::Sprite* slot = ScreenToolkit::frameSprite(kSlotPicture);
        const s2d::Size slotSize = slot->getContentSize();
        // The row's size comes from the first slot: 40 wide gives 200 for the five.
        if (i == 0) setContentSize(s2d::Size(slotSize.width * litStars_.size(), slotSize.height));
        slot->setAnchorPoint(s2d::Vec2(0.0f, 0.0f));
        slot->setPosition(slotSize.width * static_cast<float>(i), 0.0f);
        addChild(slot);
        litStars_[i] = ScreenToolkit::frameSprite(kLitPicture);
        litStars_[i]->setNormalizedPosition(s2d::Vec2(0.5f, 0.5f));
        litStars_[i]->setVisible(false);
        slot->addChild(litStars_[i]);
    }
    return true;
}

void IntimacyStar::updateStarNum(int stars) {
    // 3 shows indices 0 to 2; 0 or less shows none, above 5 all. The cast keeps a negative count
    // from being compared as unsigned.
    for (size_t i = 0; i < litStars_.size(); ++i) litStars_[i]->setVisible(static_cast<int>(i) < stars);
}

int IntimacyStar::getShownStarNum() const {
    int shown = 0;
    for (const s2d::Sprite* star : litStars_) shown += star->isVisible() ? 1 : 0;
    return shown;
}
