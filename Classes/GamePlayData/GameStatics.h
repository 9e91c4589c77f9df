#pragma once
#include <vector>

#include "Battle/BattleStage/FightingStage/SoldierPlacement.h"
#include "Common/GameTypes.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Types.h"

class MainGameLayer;

// The last battle result as the battle hub reports it.
struct BattleInfo {
    bool won = false;
    int statistics = 0;
};

// The in-memory board where the screens leave values for each other while the game runs: the
// current battle's kills, the main screen's coin-icon point and layout height, the flags of the
// tabs and technology rows, the pending court-advancement follow-up and the gift-button counters.
// Nothing on it is saved.
class GameStatics {
public:
    static GameStatics* getInstance();
    virtual ~GameStatics() = default;

    virtual GENERAL_TYPES getBuyGeneralSkillType() const { return buyGeneralSkillType_; }
    virtual void setBuyGeneralSkillType(GENERAL_TYPES type) { buyGeneralSkillType_ = type; }
    virtual MENUBUTTON_TYPES getBeStrongMenuType() const { return beStrongMenuType_; }
    virtual void setBeStrongMenuType(MENUBUTTON_TYPES type) { beStrongMenuType_ = type; }
    virtual BattleInfo getBattleInfos() const { return battleInfo_; }
    virtual void setBattleInfos(BattleInfo info) { battleInfo_ = info; }
    virtual bool getCanTouchStateT1() const { return canTouchState_[0]; }
    virtual void setCanTouchStateT1(bool can) { canTouchState_[0] = can; }
    virtual bool getCanTouchStateT2() const { return canTouchState_[1]; }
    virtual void setCanTouchStateT2(bool can) { canTouchState_[1] = can; }
    virtual bool getCanTouchStateT3() const { return canTouchState_[2]; }
    virtual void setCanTouchStateT3(bool can) { canTouchState_[2] = can; }
    virtual bool getCanTouchStateT4() const { return canTouchState_[3]; }
    virtual void setCanTouchStateT4(bool can) { canTouchState_[3] = can; }
    virtual bool getCanShowCourtUpg() const { return canShowCourtUpg_; }
    virtual void setCanShowCourtUpg(bool can) { canShowCourtUpg_ = can; }
    virtual bool getStopAndRepair() const { return stopAndRepair_; }
    virtual void setStopAndRepair(bool stop) { stopAndRepair_ = stop; }
    virtual MainGameLayer* getMainGameLayer() const { return mainGameLayer_; }
    virtual void setMainGameLayer(MainGameLayer* layer) { mainGameLayer_ = layer; }
    virtual int getGiftRecommendCount() const { return giftRecommendCount_; }
    virtual void setGiftRecommendCount(int count) { giftRecommendCount_ = count; }
    virtual int getGiftCount() const { return giftCount_; }
    virtual void setGiftCount(int count) { giftCount_ = count; }

    s2d::Vec2 getCoinIconPoint() const { return coinIconPoint_; }
    void setCoinIconPoint(const s2d::Vec2& point) { coinIconPoint_ = point; }
    float getPosY() const { return posY_; }
    void setPosY(float y) { posY_ = y; }

    void addKillInfantryNum(const BigInteger& n) { killInfantry_ += n; }
    void addKillArcherNum(const BigInteger& n) { killArcher_ += n; }
    void addKillRiderNum(const BigInteger& n) { killRider_ += n; }
    BigInteger getKillInfantryNum() const { return killInfantry_; }
    BigInteger getKillArcherNum() const { return killArcher_; }
    BigInteger getKillRiderNum() const { return killRider_; }
    void addKillGeneral(const SOLDIER_PLACEMENT& general) { killedGenerals_.push_back(general); }
    std::vector<SOLDIER_PLACEMENT> getKillGeneral() const { return killedGenerals_; }
    void clearKillGeneral() { killedGenerals_.clear(); }

    // Clears the current battle's values.
    void reset();
    // The court-advancement follow-up: repair the drums or stop their repair, then the prompt.
    void doCourtUpg();

    bool getGiftBtnShowEnable() const;
    bool getKingStyleBtnShowEnable() const;
    bool getPreferentialBtnShowEnable() const;
    bool getHaremSwitchBtnShowEnable() const;

    // Drum durability a court advancement adds.
    static constexpr float kCourtUpgDrumRepair = 30.0f;
    // The tutorial is over above this counter.
    static constexpr int kTutorialLastStep = 25;

private:
    GameStatics() = default;

    s2d::Vec2 coinIconPoint_;
    float posY_ = 0.0f;
    BigInteger killInfantry_;
    BigInteger killArcher_;
    BigInteger killRider_;
    std::vector<SOLDIER_PLACEMENT> killedGenerals_;
    GENERAL_TYPES buyGeneralSkillType_ = eGeneralType_None;
    MENUBUTTON_TYPES beStrongMenuType_ = eMenuButton_None;
    BattleInfo battleInfo_;
    bool canTouchState_[4] = {false, false, false, false};
    bool canShowCourtUpg_ = false;
    bool stopAndRepair_ = false;
    MainGameLayer* mainGameLayer_ = nullptr;
    int giftRecommendCount_ = 1;
    int giftCount_ = 1;
};
