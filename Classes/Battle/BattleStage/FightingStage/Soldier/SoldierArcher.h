#pragma once
#include "Battle/BattleStage/FightingStage/Soldier/BaseSoldier.h"
#include "s2d/Vector.h"

// The archer arm: walks towards its target until it is in range, then stands and shoots one
// arrow per interval; the arrow wounds whatever the archer's target is when it lands. Named
// generals shoot lightning (a bolt that hits almost at once), fire or ice arrows.
class SoldierArcher : public BaseSoldier {
public:
    enum class ArrowKind { Normal, Lightning, Fire, Ice };

    static SoldierArcher* create(SOLDIER_PLACEMENT* placement);
    using BaseSoldier::init;
    bool init(SOLDIER_PLACEMENT* placement);
    ~SoldierArcher() override;

    void initData(SOLDIER_PLACEMENT* placement);
    void prepareDataBeforeFighting() override;
    void startMoving() override;
    void stopMoving() override;
    void onSoldierDied(BaseSoldier* dead) override;
    void doAttacking(float dt) override;
    void onEnter() override;

    void moveUpdate(float dt);
    void runArrowAnimation(BaseSoldier* target);
    void arrowShooted();
    void addArrow(s2d::Sprite* arrow) { m_arrows.pushBack(arrow); }
    void removeArrow(s2d::Sprite* arrow) { m_arrows.eraseObject(arrow); }

    float getAttackRange() const { return m_attackRange; }
    float getAttackInterval() const { return m_attackInterval; }
    const s2d::Vector<s2d::Sprite*>& getArrows() const { return m_arrows; }
    ArrowKind getArrowKind() const;
    static ArrowKind arrowKindOf(const std::string& generalName);
    std::string getTypeName() const override { return "SoldierArcher"; }

    // The walking speed is taken once per run from the first archer that walks; tests forget it.
    static void forgetMovingSpeed();

private:
    float m_attackInterval = 1.0f;
    float m_attackRange = 0.0f;
    // Each arrow is held until it is gone, so the archer never reaches a freed one.
    s2d::Vector<s2d::Sprite*> m_arrows;
};
