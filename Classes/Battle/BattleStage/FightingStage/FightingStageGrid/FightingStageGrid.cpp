/*
 * Lays a grid over the field, works out where the generals and soldiers of each lane stand, and
 * creates the units. The content size must be set first, because the unit scale, the cell size,
 * the meeting points and the fixed places are derived from it. Soldiers and generals of both sides
 * pass through one routine that scales, places and registers them with SoldierManager. Two
 * notifications drive the rest: one hands the grid to SquadBattleManager to prepare the battle,
 * the other walks a randomly drawn general across the field, and reaching the middle sets off its
 * portrait, title and skill.
 */
#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"

#include "Battle/BattleStage/FightingStage/Soldier/SoldierArcher.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierCavalry.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierInfantry.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/BattleStage/FightingStage/SoldierPlacement.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/AnimationManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"
#include "GeneralData/GeneralSkillHelper.h"
#include "s2d/ActionEase.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Animate.h"
#include "s2d/Animation.h"
#include "s2d/Assert.h"
#include "s2d/Label.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Random.h"
#include "s2d/Sprite.h"

namespace {
// Used only for its width, as the measure of the unit scale; the sprite made from it is never
// added to the scene.
constexpr const char* kMeasureFrame = "ui_zhugongneng_di.png";
constexpr const char* kDrumsGeneralFrame = "battle_ani_archerofgreen_attack1.png";
constexpr const char* kStartFighting = "NC_START_FIGHTING";
constexpr const char* kDrumsGeneral = "NC_DRUMS_GENERAL";
constexpr float kUnitWidthShare = 0.9f;
constexpr float kGeneralScale = 1.1f;
// Inclusive: the candidate loop runs from 0 to 20.
constexpr int kLastGeneral = 20;
constexpr float kDrumsWalkSeconds = 2.0f;
constexpr float kDrumsShowSeconds = 3.0f;
constexpr float kDrumsWalkHeight = 0.8f;
constexpr float kPortraitSeconds = 0.75f;
constexpr float kTitleFontSize = 60.0f;
constexpr int kDrumsLevelBonus = 10;

bool isLane(SquadType lane) { return lane >= eSquadType_0 && lane <= eSquadType_2; }
// Maps a lane to 0, 1 or 2 for the position arrays. Any other value trips the assertion, and where
// execution goes on after it, the caller gets lane 0's index instead of one outside the arrays.
size_t laneIndex(SquadType lane) {
    if (isLane(lane)) return static_cast<size_t>(lane);
    S2D_ASSERT(false);
    return 0;
}
}  // namespace

FightingStageGrid* FightingStageGrid::create(s2d::Size size, LevelInfo level, FightingType kind, int extra) {
    return s2d::create<FightingStageGrid>(size, std::move(level), kind, extra);
}

bool FightingStageGrid::init(s2d::Size size, LevelInfo level, FightingType kind, int extra) {
    if (!s2d::Node::init()) return false;
    // The size has to be set before initGrid, which reads it back to derive the scale, the cells
    // and the places.
    setContentSize(size);
    m_levelInfo = std::move(level);
    m_kind = kind;
    m_extra = extra;
    initGrid();
    return true;
}

// The observers were registered with this object as their target; left in place, a later
// notification could call into a destroyed grid.
FightingStageGrid::~FightingStageGrid() { s2d::NotificationCenter::getInstance()->removeAllObservers(this); }

void FightingStageGrid::initGrid() {
    const float width = getContentSize().width;
    s2d::Sprite* measure = s2d::Sprite::createWithSpriteFrameName(kMeasureFrame);
    const float measured = measure != nullptr ? measure->getContentSize().width : 0.0f;
    // The scale makes the measuring frame 0.9 of the field's width: a field 1000 wide and a frame
    // 600 wide give 1000 * 0.9 / 600 = 1.5. Testing the width first avoids a division by zero.
    if (measured > 0.0f) {
        m_unitScale = width * kUnitWidthShare / measured;
    } else {
        s2d::logWarning("FightingStageGrid: %s has no width, units keep scale 1", kMeasureFrame);
        m_unitScale = 1.0f;
    }
    m_gridSize = s2d::Size(kColumns, kRows);
    initFreeSpaces();
    // Both cell sizes must be known before initPlaces, because the first conversion made there
    // freezes the offset derived from them.
    m_cellWidth = width / kColumns;
    m_cellHeight = getContentSize().height / kRows;
    initPlaces();
    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    centre->addObserver(this, &FightingStageGrid::onStartFight, kStartFighting);
    centre->addObserver(this, &FightingStageGrid::addGeneral, kDrumsGeneral);
}

void FightingStageGrid::initFreeSpaces() {
    // The meeting area: half the width and 0.8 of the height, centred (single precision).
    const float widthShare = 0.5f;
    const float heightShare = 0.8f;
    // The columns come to 3 and 9; the rows, 0.9 and 8.1, are cut to 0 and 8. The ends are
    // exclusive, so columns 3 to 8 and rows 0 to 7 give 48 points.
    const int firstColumn = static_cast<int>(kColumns * (0.5f - widthShare / 2));
    const int endColumn = static_cast<int>(kColumns * (widthShare / 2 + 0.5f));
    const int firstRow = static_cast<int>(kRows * (0.5f - heightShare / 2));
    const int endRow = static_cast<int>(kRows * (heightShare / 2 + 0.5f));
    const float width = getContentSize().width;
    const float height = getContentSize().height;
    std::vector<s2d::Vec2> top;
    std::vector<s2d::Vec2> middle;
    std::vector<s2d::Vec2> bottom;
    for (int column = firstColumn; column < endColumn; ++column) {
        for (int row = firstRow; row < endRow; ++row) {
            // This is the lower left corner of the cell; the offset of
            // convertGridPositionToNodePosition is not added here.
            const s2d::Vec2 point(width * column / kColumns, height * row / kRows);
            // Integer division puts the limits at 8 * 2 / 3 = 5 and 8 / 3 = 2, so rows 6 and 7 are
            // top, 3 to 5 middle and 0 to 2 bottom. The bands hold 12, 18 and 18 points.
            if (row > endRow * 2 / 3) top.push_back(point);
            else if (row > endRow / 3) middle.push_back(point);
            else bottom.push_back(point);
        }
    }
    SoldierManager::getInstance()->setFreeSpaces(std::move(top), std::move(middle), std::move(bottom));
}

void FightingStageGrid::initPlaces() {
    // Rows count upwards, so lane 0 is the highest. Being three rows apart lets the soldier rows
    // of the lanes, the centre and one on either side, fill rows 0 to 8 without overlapping.
    static const int kGeneralRows[3] = {7, 4, 1};
    constexpr int kOwnGeneralColumn = 4;
    constexpr int kEnemyGeneralColumn = 7;
    for (size_t lane = 0; lane < 3; ++lane) {
        m_generalPositions[lane] = convertGridPositionToNodePosition(s2d::Vec2(kOwnGeneralColumn, kGeneralRows[lane]));
        m_generalPositions[3 + lane] =
            convertGridPositionToNodePosition(s2d::Vec2(kEnemyGeneralColumn, kGeneralRows[lane]));
    }
    for (size_t lane = 0; lane < 3; ++lane) {
        const int centre = kGeneralRows[lane];
        const int rows[3] = {centre, centre + 1, centre - 1};
        auto& own = m_soldierPositions[lane];
        auto& enemy = m_soldierPositions[3 + lane];
        own.clear();
        enemy.clear();
        // Slots go column by column, starting next to the general and moving outwards, centre row
        // first. The player's lane 0 begins (3, 7), (3, 8), (3, 6), (2, 7) and the enemy's (8, 7),
        // (8, 8), (8, 6), (9, 7). Four columns of three rows make 12 slots.
        for (int step = 0; step < 4; ++step) {
            for (int row : rows) {
                own.push_back(convertGridPositionToNodePosition(s2d::Vec2(3 - step, row)));
                enemy.push_back(convertGridPositionToNodePosition(s2d::Vec2(8 + step, row)));
            }
        }
    }
}

// Scales the cell over the content size, then adds half a cell across and a whole cell up. On a
// field of 1200 by 900, cell (4, 7) becomes (400 + 50, 700 + 100) = (450, 800).
s2d::Vec2 FightingStageGrid::convertGridPositionToNodePosition(const s2d::Vec2& gridPosition) const {
    const float width = getContentSize().width;
    const float height = getContentSize().height;
    auto* self = const_cast<FightingStageGrid*>(this);
    // Worked out once inside a const method, hence the cast. A conversion made before the cell
    // sizes are set would fix the offset at zero for good.
    if (!m_offsetsSet) {
        self->m_conversionOffset = s2d::Vec2(m_cellWidth * 0.5f, m_cellHeight);
        self->m_offsetsSet = true;
    }
    return s2d::Vec2(width * gridPosition.x / kColumns + m_conversionOffset.x,
                     height * gridPosition.y / kRows + m_conversionOffset.y);
}

const std::vector<s2d::Vec2>& FightingStageGrid::getMySoldierPositions(SquadType lane) const {
    return m_soldierPositions[laneIndex(lane)];
}
const std::vector<s2d::Vec2>& FightingStageGrid::getEnemySoldierPositions(SquadType lane) const {
    // The enemy's lists follow the player's three, so lane 2 reads entry 5.
    return m_soldierPositions[3 + laneIndex(lane)];
}
const s2d::Vec2& FightingStageGrid::getMyGeneralPosition(SquadType lane) const {
    return m_generalPositions[laneIndex(lane)];
}
const s2d::Vec2& FightingStageGrid::getEnemyGeneralPosition(SquadType lane) const {
    return m_generalPositions[3 + laneIndex(lane)];
}

// ---- units ----------------------------------------------------------------------------------

BaseSoldier* FightingStageGrid::addUnit(SOLDIER_PLACEMENT& placement, s2d::Vec2 position) {
    BaseSoldier* unit = nullptr;
    switch (placement.arm) {
        case eSoldierType_Infantry: unit = SoldierInfantry::create(&placement); break;
        case eSoldierType_Archer: unit = SoldierArcher::create(&placement); break;
        case eSoldierType_Cavalry: unit = SoldierCavalry::create(&placement); break;
        default: break;
    }
    // An unknown arm and a failed factory both end here with nothing added or registered, so
    // callers must expect null.
    if (unit == nullptr) {
        s2d::logWarning("FightingStageGrid: no unit of arm %d", static_cast<int>(placement.arm));
        return nullptr;
    }
    // For infantry, generals of both sides use ownBundle, so the flip is what turns an enemy
    // general the other way. The enemy's plain soldiers have a bundle of their own and are flipped
    // like the player's units.
    const bool enemyGeneral = placement.isGeneral && placement.side != eSoldierSide_Player;
    unit->setFlippedX(!enemyGeneral);
    unit->setScale(placement.isGeneral ? m_unitScale * kGeneralScale : m_unitScale);
    unit->setPosition(position);
    unit->setInitialPosition(position);
    addChild(unit);
    // Registered last, so the manager receives a unit that already has its scale, position and
    // parent.
    SoldierManager::getInstance()->addNewSoldier(unit);
    return unit;
}

BaseSoldier* FightingStageGrid::addNewSoldier(SOLDIER_TYPES arm, SquadType lane, s2d::Vec2 position, SOLDIER_SIDE side) {
    SOLDIER_PLACEMENT placement;
    placement.side = side;
    placement.arm = arm;
    placement.isGeneral = false;
    placement.lane = lane;
    return addUnit(placement, position);
}

BaseSoldier* FightingStageGrid::addMyNewGeneral(int general, SOLDIER_TYPES arm, SquadType lane, s2d::Vec2 position) {
    SOLDIER_PLACEMENT placement;
    placement.side = eSoldierSide_Player;
    placement.arm = arm;
    placement.isGeneral = true;
    placement.generalId = general;
    placement.lane = lane;
    return addUnit(placement, position);
}

BaseSoldier* FightingStageGrid::addEnemyNewGeneral(int general, SOLDIER_TYPES arm, SquadType lane, s2d::Vec2 position,
                                                   bool reinforcement) {
    SOLDIER_PLACEMENT placement;
    placement.side = eSoldierSide_Enemy;
    placement.arm = arm;
    placement.isGeneral = true;
    placement.generalId = general;
    placement.lane = lane;
    // The flag only travels to the unit inside the placement; addUnit handles a reinforcement like
    // any other general.
    placement.isReinforcement = reinforcement;
    return addUnit(placement, position);
}

void FightingStageGrid::onStartFight(s2d::Ref*) { SquadBattleManager::getInstance()->prepareBattle(this, m_levelInfo); }

// ---- the drum-called general ----------------------------------------------------------------

std::vector<int> FightingStageGrid::drumsCandidates() {
    std::vector<int> candidates;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    for (int general = 0; general <= kLastGeneral; ++general) {
        if (archive->isGeneralBuy(static_cast<GENERAL_TYPES>(general)) == 0) candidates.push_back(general);
    }
    // Guarantees at least one entry: addGeneral subtracts 1 from the unsigned size, which would
    // wrap round on an empty list.
    if (candidates.empty()) candidates = {18, 19, 20};
    return candidates;
}

void FightingStageGrid::addGeneral(s2d::Ref*) {
    SquadBattleManager* squads = SquadBattleManager::getInstance();
    const bool anySquad = squads->isSquadHave(eSquadType_0) || squads->isSquadHave(eSquadType_1) ||
                          squads->isSquadHave(eSquadType_2);
    if (!AssetsBattle::getInstance()->getIsAnyFighting() || !anySquad) {
        s2d::log("FightingStageGrid: no battle runs, the drums call no general");
        return;
    }
    const std::vector<int> candidates = drumsCandidates();
    // Adding 0.5 and truncating rounds to the nearest index. With three candidates, draws below
    // 0.25 give 0, those from there to below 0.75 give 1 and the rest 2, so the two ends come up
    // half as often as the middle. A draw of 1 gives 2.5, cut to 2.
    const auto index = static_cast<size_t>(s2d::Random::getInstance()->unitClosed() *
                                               static_cast<double>(candidates.size() - 1) + 0.5);
    if (!S2D_ASSERT(index < candidates.size())) return;
    const auto general = static_cast<GENERAL_TYPES>(candidates[index]);
    const SoldierBattleAnimationBundle look =
        GamePlayData::getInstance()->getInfantryGeneralData(general, eSoldierSide_Player).ownBundle;

    auto* walker = s2d::Sprite::createWithSpriteFrameName(kDrumsGeneralFrame);
    // The skill is fired from the walk, so without a walker this call has no effect.
    if (walker == nullptr) return;
    const s2d::Size size = getContentSize();
    walker->setScale(m_unitScale * kGeneralScale);
    walker->setPosition(0, size.height / 2);
    addChild(walker, kDrumsGeneralZOrder);
    walker->setFlippedX(true);
    AnimationManager* animations = AnimationManager::getInstance();
    // Replaces the fixed starting frame with the drawn general's first idle frame, if that
    // animation exists and has frames.
    if (s2d::Animation* idle = animations->getAnimation(look.idle.c_str()); idle != nullptr && !idle->getFrames().empty()) {
        walker->setSpriteFrame(idle->getFrames().front()->getSpriteFrame());
    }
    // The endless loop runs beside the walk as its own action; inside the sequence it would never
    // let the next step begin.
    if (s2d::Animate* charge = animations->createAnimate(look.charge.c_str())) walker->runAction(s2d::RepeatForever::create(charge));
    // The walk lasts 2 + 3 + 2 seconds. The entrance fires at second 2, in the middle of the
    // field, and the walker waits there during the show. RemoveSelf has to stay last, since it
    // takes the walker out of the scene.
    walker->runAction(s2d::Sequence::create(
        s2d::MoveTo::create(kDrumsWalkSeconds, s2d::Vec2(size.width / 2, size.height * kDrumsWalkHeight)),
        s2d::CallFunc::create([this, general] { playDrumsGeneralEntrance(general); }),
        s2d::DelayTime::create(kDrumsShowSeconds),
        s2d::MoveTo::create(kDrumsWalkSeconds, s2d::Vec2(size.width, size.height * kDrumsWalkHeight)),
        s2d::RemoveSelf::create()));
}

void FightingStageGrid::playDrumsGeneralEntrance(GENERAL_TYPES general) {
    SquadBattleManager* squads = SquadBattleManager::getInstance();
    SquadType lane = eSquadType_1;
    bool found = false;
    // The middle lane is preferred, then lane 0, then lane 2. The first with a squad receives the
    // skill and sets the height of the show.
    for (SquadType candidate : {eSquadType_1, eSquadType_0, eSquadType_2}) {
        if (squads->isSquadHave(candidate) != nullptr) {
            lane = candidate;
            found = true;
            break;
        }
    }
    // Tested again because the walk took two seconds since addGeneral checked, and the fight may
    // have ended meanwhile.
    if (!found || !AssetsBattle::getInstance()->getIsAnyFighting()) {
        s2d::log("FightingStageGrid: the battle is over, the called general fires nothing");
        return;
    }
    // This is the level of the chosen lane's own squad general, not of the called one.
    const auto levelSum = static_cast<float>(GameArchiveManager::getInstance()->getGeneralLevel(
        SquadFormationManager::getInstance()->getSquadGeneral(lane)));
    const float count = 1.0f;
    // The middles of the field's three horizontal thirds, indexed by lane: about 750, 450 and 150
    // on a field 900 high.
    const float heights[3] = {0.833f, 0.5f, 0.167f};
    const float y = getContentSize().height * heights[static_cast<size_t>(lane)];
    const MyGeneralOverviewData overview = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general);
    // Portrait and title are added to the parent; without one they are left out, but the skill
    // below is still cast.
    if (s2d::Node* screen = getParent()) {
        if (auto* portrait = s2d::Sprite::createWithSpriteFrameName(overview.portrait)) {
            portrait->setAnchorPoint(s2d::Vec2(0, 0.5f));
            portrait->setPosition(0, y);
            screen->addChild(portrait);
            portrait->runAction(s2d::Sequence::create(
                s2d::EaseBackOut::create(s2d::MoveTo::create(kPortraitSeconds, s2d::Vec2(portrait->getContentSize().width * 1.5f, y))),
                s2d::EaseBackIn::create(s2d::MoveTo::create(kPortraitSeconds, s2d::Vec2(0, y))), s2d::RemoveSelf::create()));
        }
        const std::string title = overview.skillNames.empty() ? std::string() : overview.skillNames.front();
        auto* label = s2d::Label::createWithSystemFont(title, "", kTitleFontSize);
        label->setPosition(getContentSize().width / 2, y);
        // Starts invisible at five times its size, then fades in, shrinks, holds and fades out,
        // and is removed after 0.1 + 0.2 + 0.5 + 0.5 = 1.3 seconds.
        label->setScale(5.0f);
        label->setOpacity(0);
        screen->addChild(label);
        label->runAction(s2d::Sequence::create(s2d::FadeIn::create(0.1f), s2d::ScaleTo::create(0.2f, 1.0f),
                                               s2d::DelayTime::create(0.5f), s2d::FadeOut::create(0.5f),
                                               s2d::RemoveSelf::create()));
    }
    // With count at 1 the division changes nothing: a squad general of level 15 gives 15 + 10 =
    // 25. The skill does not wait for the portrait and title to finish.
    const float level = levelSum / count + kDrumsLevelBonus;
    GeneralSkillHelper::getInstance()->doDrumsGeneralSkill(lane, general, static_cast<int>(level));
    s2d::log("击鼓派出武将等级：%f", static_cast<double>(level));
}
