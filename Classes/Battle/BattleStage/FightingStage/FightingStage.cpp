#include "Battle/BattleStage/FightingStage/FightingStage.h"

#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Common/SceneManager.h"
#include "GamePlayData/GameStatics.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"

namespace {
constexpr float kGridHeightShare = 0.6f;
constexpr int kGridZOrder = -1;
constexpr const char* kFightOver = "NC_FIGHT_OVER";
}  // namespace

FightingStage* FightingStage::create(s2d::Size size, int levelId, FightingType type, bool normal, int extra) {
    return s2d::create<FightingStage>(size, levelId, type, normal, extra);
}

bool FightingStage::init(s2d::Size size, int levelId, FightingType type, bool normal, int extra) {
    if (!s2d::Node::init()) return false;
    GameStatics::getInstance()->reset();
    m_firstEnterPending = true;
    setContentSize(size);
    m_levelId = levelId;
    m_normal = normal;
    m_levelInfo = SquadBattleManager::getInstance()->getCurrentLevelInfo();
    m_type = type;
    m_extra = extra;
    // The field spans the heights 0.1 to 0.7 of the screen.
    m_grid = FightingStageGrid::create(s2d::Size(size.width, kGridHeightShare * size.height), m_levelInfo, m_type, m_extra);
    if (m_grid == nullptr) return false;
    m_grid->setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
    m_grid->setPosition(size.width / 2, size.height - kGridHeightShare * size.height);
    addChild(m_grid, kGridZOrder);
    return true;
}

FightingStage::~FightingStage() { s2d::NotificationCenter::getInstance()->postNotification(kFightOver); }

void FightingStage::onEnter() {
    s2d::Node::onEnter();
    if (!m_firstEnterPending) return;
    m_firstEnterPending = false;
    s2d::log("战斗类型：%d", m_levelInfo.battleMode);
    SceneManager::getInstance()->pushSceneDoubtfulLayer(eDisplayLayer_LineUp, getContentSize());
}
