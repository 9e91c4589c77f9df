/*
 * Plays the result banner as a chain of actions that needs no call from outside once the banner
 * has entered the scene. initSprite leaves the tiles waiting outside the plaque, and onEnter
 * starts the chain. Each later step is started by a callback at the end of the one before, so a
 * step that loses its callback leaves the banner on screen and its listener waiting.
 */
#include "Battle/BattleStage/BattleResult.h"

#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Common/BattleResultProtocol.h"
#include "Common/GameScale.h"
#include "Common/ScreenToolkit.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/ClippingNode.h"

namespace {
struct ResultLook {
    const char* plaque;
    const char* bar;
    std::array<const char*, BattleResult::kTileCount> tiles;
    // A share below 0 starts the tiles left of the plaque and one above 1 right of it: on a plaque
    // 400 wide, -0.7 gives x = -280 and 1.2 gives x = 480.
    float startShare;  // of the plaque's width
};

// The enum's number picks the row, so the rows must stay in the order of BattleResultType; a
// number outside 0 to 3 gets the first row.
const ResultLook& lookOf(BattleResultType type) {
    static const ResultLook kLooks[] = {
        {"ui_fangshou_lan.png", "ui_briefing_win_bar.png",
         {"ui_briefing_win_gongg.png", "ui_briefing_win_zhan.png", "ui_briefing_win_cheng.png", "ui_briefing_win_gong.png"},
         -0.7f},
        {"ui_fangshou_hong.png", "ui_briefing_lose_bar.png",
         {"ui_briefing_lose_gong.png", "ui_briefing_lose_zhan.png", "ui_briefing_lose_shi.png", "ui_briefing_lose_bai.png"},
         1.2f},
        {"ui_fangshou_lan.png", "ui_briefing_win_bar.png",
         {"ui_briefing_win_fang.png", "ui_briefing_win_shou.png", "ui_briefing_win_cheng.png", "ui_briefing_win_gong.png"},
         -0.7f},
        {"ui_fangshou_hong.png", "ui_briefing_lose_bar.png",
         {"ui_briefing_lose_fang.png", "ui_briefing_lose_shou.png", "ui_briefing_lose_shi.png", "ui_briefing_lose_bai.png"},
         1.2f},
    };
    const int index = static_cast<int>(type);
    return kLooks[index >= 0 && index < 4 ? index : 0];
}

constexpr const char* kCellPicture = "ui_briefing_win_fang.png";  // every type's tiles share its width
constexpr const char* kSparkPicture = "ui_spark.png";
constexpr float kBarHeightShare = 0.21f;
constexpr float kClipAlphaThreshold = 0.5f;
constexpr int kNormalBattleMode = 0;
}  // namespace

BattleResult* BattleResult::create(BattleResultType type, BattleResultProtocol* listener) {
    return s2d::create<BattleResult>(type, listener);
}

bool BattleResult::init(BattleResultType type, BattleResultProtocol* listener) {
    if (!s2d::Sprite::init()) return false;
    listener_ = listener;
    type_ = type;
    initSprite();
    return true;
}

void BattleResult::initSprite() {
    const ResultLook& look = lookOf(type_);
    s2d::Sprite* plaque = ScreenToolkit::frameSprite(look.plaque);
    const s2d::Size size = plaque->getContentSize();
    setContentSize(size);
    plaque->setPosition(size.width / 2, size.height / 2);
    addChild(plaque);
    s2d::Sprite* bar = ScreenToolkit::frameSprite(look.bar);
    bar->setPosition(size.width / 2, kBarHeightShare * size.height);
    addChild(bar);

    tileGroup_ = s2d::Sprite::create();
    tileGroup_->setContentSize(size);
    tileGroup_->setPosition(size.width / 2, size.height / 2);
    for (int i = 0; i < kTileCount; ++i) {
        tiles_[i] = ScreenToolkit::frameSprite(look.tiles[i]);
        tiles_[i]->setPosition(look.startShare * size.width, size.height / 2);
        tileGroup_->addChild(tiles_[i]);
    }
    spark_ = ScreenToolkit::frameSprite(kSparkPicture);
    spark_->setPosition(0, size.height / 2);
    spark_->setVisible(false);

    // The tiles draw as they are; the spark shows only over their opaque pixels.
    clip_ = s2d::ClippingNode::create(tileGroup_);
    clip_->setAlphaThreshold(kClipAlphaThreshold);
    // The group is both stencil and child: a stencil only cuts, so without this line the tiles
    // themselves would not be drawn.
    clip_->addChild(tileGroup_);
    clip_->addChild(spark_);
    addChild(clip_);

    const float cell = ScreenToolkit::frameSprite(kCellPicture)->getContentSize().width;
    for (int i = 0; i < kTileCount; ++i) {
        // The offsets -1.5, -0.5, 0.5 and 1.5 centre the four tiles: a plaque 400 wide and a cell
        // of 60 give 110, 170, 230 and 290.
        slots_[i] = s2d::Vec2(size.width / 2 + (static_cast<float>(i) - 1.5f) * cell, size.height / 2);
    }
    setScale(g_IMAGE_SCALE);
}

void BattleResult::onEnter() {
    s2d::Sprite::onEnter();
    // A node enters again when a scene pushed over it is popped; the flag keeps the chain from
    // starting twice.
    if (shown_) return;
    shown_ = true;
    runShowAction();
}

void BattleResult::runShowAction() {
    const bool normalMode = SquadBattleManager::getInstance()->getCurrentLevelInfo().battleMode == kNormalBattleMode;
    // Other modes fill only the two middle places, with the last two tiles.
    const int firstMoved = normalMode ? 0 : 2;
    for (int i = firstMoved; i < kTileCount; ++i) {
        // In other modes tile 2 goes to slot 1 and tile 3 to slot 2, while tiles 0 and 1 stay
        // outside the plaque.
        const s2d::Vec2 slot = slots_[normalMode ? i : i - 1];
        auto* jump = s2d::Sequence::create(s2d::DelayTime::create(0), s2d::MoveTo::create(0, slot));
        // The last tile moves in both modes, so it alone carries the chain on and the effect
        // starts once.
        if (i == kTileCount - 1) {
            jump = s2d::Sequence::create(jump, s2d::CallFunc::create([this] { runEffectAction(); }));
        }
        tiles_[i]->runAction(jump);
    }
}

void BattleResult::runEffectAction() {
    spark_->setVisible(true);
    const s2d::Size group = tileGroup_->getContentSize();
    spark_->runAction(s2d::Sequence::create(s2d::MoveTo::create(kSparkSeconds, s2d::Vec2(group.width, group.height / 2)),
                                            s2d::CallFunc::create([this] { runDisappearAction(); })));
}

void BattleResult::runDisappearAction() {
    runAction(s2d::Spawn::create(s2d::FadeOut::create(kFoldSeconds), s2d::ScaleTo::create(kFoldSeconds, 1.0f, 0.0f)));
    // The removal is timed apart from the fold: it comes at 0.25 s, 0.1 s after the fold has
    // ended.
    runAction(s2d::Sequence::create(s2d::DelayTime::create(kRemoveDelaySeconds),
                                    s2d::CallFunc::create([this] { runRemoveAction(); })));
}

void BattleResult::runRemoveAction() {
    // The listener is told first because removeFromParent may destroy the banner, after which its
    // members must not be touched.
    if (listener_ != nullptr) listener_->onBattleRsultRemove(this, type_);
    removeFromParent();
}
