/*
 * Fixes the win button's height for the shared offer and reports a lost battle when closed
 * mid-fight.
 */
#include "Battle/ReviveLayer.h"

#include "GamePlayData/AssetsBattle.h"

namespace {
constexpr float kBuyButtonHeight = 60;
}  // namespace

ReviveLayer* ReviveLayer::create() { return s2d::create<ReviveLayer>(); }

float ReviveLayer::winButtonHeight() const { return kBuyButtonHeight; }

void ReviveLayer::onClosedDuringFight() { AssetsBattle::getInstance()->messageBattleResultObservers(false); }
