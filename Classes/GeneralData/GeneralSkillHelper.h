#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Common/GameTypes.h"
#include "Common/GeneralSkillProtocol.h"
#include "Common/ListenerList.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Node.h"

// The skill ladder of one player general: entry j of each list belongs to skill level j + 1.
struct ArtifactData {
    int position = 0;
    std::vector<int> kinds;        // effect kind 1 to 19
    std::vector<int> numbers;
    std::vector<std::string> texts;
    std::vector<std::string> values;  // effect value, read by its kind
};

// One skill level of a general as its description is filled: the level's name, its ladder entry,
// and for the two battle skills' entries (0 and 4) that skill's base amount and number.
struct ArtifactLevelEntry {
    // Entries of these kinds are the battle skills' (flag 1); the kinds name what their
    // patterns take: up to 12 the bonus, 13 to 16 the bonus and a number, 17 and 18 three values.
    static constexpr int kBattleSkillFlag = 1;
    static constexpr int kLastPlainBattleKind = 12;
    static constexpr int kFirstCountedBattleKind = 13;
    static constexpr int kLastCountedBattleKind = 16;
    static constexpr int kTimedBattleKind = 17;
    static constexpr int kSpreadBattleKind = 18;
    static constexpr int kSkillDamageKind = 19;

    std::string name;
    int kind = 0;
    int flag = 0;
    std::string pattern;
    std::string value;
    double percent = 0.0;       // the value read as a real number, times 100
    bool first = false;         // entry 0: the first battle skill's
    bool second = false;        // entry 4: the second battle skill's
    BigInteger base;            // the first or the second skill's base amount
    int number = 0;             // the first or the second of the skill numbers

    bool isBattleSkill() const { return flag == kBattleSkillFlag; }
};

// The summed skill bonuses of one general, by the effect kind that fills each field.
struct MyGeneralAddtionData {
    int unused = 0;
    BigInteger hpBonus;               // kind 1
    float real2 = 0.0f;               // kind 2
    BigInteger attackBonus;           // kind 5
    float real6 = 0.0f;               // kind 6
    BigInteger defenceBonus;          // kind 3
    float defenceRate = 0.0f;         // kind 4
    float critDamageBonus = 0.0f;     // kind 7
    float critChance = 0.0f;          // kind 8
    int startingAnger = 0;            // kind 9
    float healFactor = 0.0f;          // kind 10
    float allEnemiesFactor = 0.0f;    // kind 12
    float oneSquadFactor = 0.0f;      // kind 11
    float addMyAtkValue = 0.0f;       // kind 13
    float reduceEnemyAtkValue = 0.0f; // kind 14
    float reduceEnemyDefValue = 0.0f; // kind 15
    float addMyDefValue = 0.0f;       // kind 16
    float real17 = 0.0f;              // kind 17
    float allEnemiesFactor2 = 0.0f;   // kind 18
    float skillDamageBonus = 0.0f;    // kind 19
};

// The generals' skills: the ladders built at start-up, a general's summed bonuses, and firing a
// skill in battle (damage, healing or one of the four timed buffs, whose countdowns the game
// clock runs).
class GeneralSkillHelper : public s2d::Node {
public:
    static GeneralSkillHelper* getInstance();
    static void resetInstance();

    std::vector<ArtifactData>& getGeneralArtifactDatas() { return ladders_; }
    // Skill level i + 1 of a general, or nothing (logged) for a level the data lacks.
    std::optional<ArtifactLevelEntry> getArtifactLevelEntry(GENERAL_TYPES general, int i);
    // The line "name: description" of skill level i + 1 as the skill tab shows it: the battle
    // skills' amounts in the short money form. Empty for a battle-skill entry that shows
    // nothing, and for a level the data lacks.
    std::string getArtifactLevelText(GENERAL_TYPES general, int i);
    MyGeneralAddtionData getMyGeneralAddtionData(GENERAL_TYPES general);
    void dealAddtionData(MyGeneralAddtionData& sum, GENERAL_TYPES general, int j);

    // Fires the skill of the general leading the squad, at that general's level.
    void triggerGeneralSkill(SquadType squad);
    // Fires a general's skill at a given level: the general the war drums bring.
    void doDrumsGeneralSkill(SquadType squad, GENERAL_TYPES general, int level);
    void generalSkill(SquadType squad, GENERAL_TYPES general, int level);
    void hitAllEnemy(const BigInteger& damage);
    void hitOneEnemy(SquadType squad, const BigInteger& damage);

    void addGeneralSkillObserver(GeneralSkillProtocol* listener) { listeners_.add(listener); }
    void removeGeneralSkillObserver(GeneralSkillProtocol* listener) { listeners_.remove(listener); }
    void messageGeneralSkillObserver(SquadType squad, GENERAL_TYPES general, const BigInteger& amount, SkillType kind);

    virtual float getReduceEnemyDefValue() const { return reduceEnemyDef_; }
    virtual void setReduceEnemyDefValue(float value) { reduceEnemyDef_ = value; }
    virtual float getAddMyDefValue() const { return addMyDef_; }
    virtual void setAddMyDefValue(float value) { addMyDef_ = value; }
    virtual float getReduceEnemyAtkValue() const { return reduceEnemyAtk_; }
    virtual void setReduceEnemyAtkValue(float value) { reduceEnemyAtk_ = value; }
    virtual float getAddMyAtkValue() const { return addMyAtk_; }
    virtual void setAddMyAtkValue(float value) { addMyAtk_ = value; }

    static constexpr const char* kSkillEffectsNotification = "NC_BATTLE_GENERAL_SKILL_EFFECTS";
    // Posts a plain node tagged with the general whose effect the fighting screen shows. The node
    // is retained once only while someone observes: the receiver releases that reference.
    static void postSkillEffect(int general);
    // From this skill level the second base amount and duration apply.
    static constexpr int kSecondTierSkillLevel = 5;
    // The ladder entries of the first and the second battle skill.
    static constexpr int kFirstBattleSkillEntry = 0;
    static constexpr int kSecondBattleSkillEntry = 4;

private:
    GeneralSkillHelper();

    std::vector<ArtifactData> ladders_;
    ListenerList<GeneralSkillProtocol> listeners_;
    float reduceEnemyDef_ = 0.0f;
    float addMyDef_ = 0.0f;
    float reduceEnemyAtk_ = 0.0f;
    float addMyAtk_ = 0.0f;
};
