#pragma once
#include <array>
#include <string>

#include "Common/GameTypes.h"
#include "s2d/Sprite.h"

namespace s2d {
class ClippingNode;
}  // namespace s2d

class BattleResultProtocol;

// The banner laid over the battlefield when a fight ends: the plaque of the result, its bar and
// four character tiles set into their slots; a spark sweeps across the tiles, the banner folds,
// tells its listener and removes itself. It plays once and takes no touches.
class BattleResult : public s2d::Sprite {
public:
    static BattleResult* create(BattleResultType type, BattleResultProtocol* listener);
    using s2d::Sprite::init;
    bool init(BattleResultType type, BattleResultProtocol* listener);
    void onEnter() override;

    void initSprite();
    void runShowAction();
    void runEffectAction();
    void runDisappearAction();
    void runRemoveAction();

    BattleResultType getType() const { return type_; }
    s2d::Sprite* getTile(int index) const { return tiles_[static_cast<size_t>(index)]; }
    s2d::Vec2 getSlot(int index) const { return slots_[static_cast<size_t>(index)]; }
    s2d::Sprite* getTileGroup() const { return tileGroup_; }
    s2d::Sprite* getSpark() const { return spark_; }
    s2d::ClippingNode* getClip() const { return clip_; }
    std::string getTypeName() const override { return "BattleResult"; }

    static constexpr int kTileCount = 4;
    static constexpr float kSparkSeconds = 1.2f;
    static constexpr float kFoldSeconds = 0.15f;
    static constexpr float kRemoveDelaySeconds = 0.25f;

private:
    BattleResultProtocol* listener_ = nullptr;
    BattleResultType type_ = eBattleResult_AttackWon;
    std::array<s2d::Sprite*, kTileCount> tiles_{};
    std::array<s2d::Vec2, kTileCount> slots_{};
    s2d::Sprite* tileGroup_ = nullptr;
    s2d::Sprite* spark_ = nullptr;
    s2d::ClippingNode* clip_ = nullptr;
    bool shown_ = false;
};
