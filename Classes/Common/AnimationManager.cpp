/*
 * Registers frame animations from fixed tables, the play-data catalogue and the battle-unit table,
 * and removes groups of them by rebuilding their keys. Each registration goes through
 * addAnimationWithSpriteFramesByName, which looks frames up by name, so the atlases must be loaded
 * before the add methods run. The object itself holds nothing: the engine's animation cache is the
 * shared state, and the key string is the link between filling, fetching and removing.
 */
#include "Common/AnimationManager.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Common/DateHelper.h"
#include "Common/GameTypes.h"
#include "Data/GameDatabase.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/Animate.h"
#include "s2d/Animation.h"
#include "s2d/Log.h"
#include "s2d/Random.h"
#include "s2d/SpriteFrameCache.h"

namespace {

// Frame names are formatted into a buffer of this size, so they have at most 99 characters.
constexpr size_t kFrameNameBuffer = 100;

constexpr float kRulerBowDelay = 0.15f;
constexpr float kRunnerDelay = 0.12f;
constexpr float kBattleUnitDelay = 0.1f;
constexpr float kMinisterPerformanceDelay = 0.5f;
// Indexes 0 to 11 are cast to HaremType, so the count must stay within what the catalogue can
// serve.
constexpr int kHaremLadyCount = 12;

// Bases for numberedKey, which appends the index directly: ANI_kowtow_minister_ani with 3 becomes
// ANI_kowtow_minister_ani3. Filling and removal share these bases so that both build the same key.
constexpr const char* kMinisterKey = "ANI_kowtow_minister_ani";
constexpr const char* kRunnerKey = "ANI_kowtow_runners_ani";
constexpr const char* kMinisterPerformanceKey = "ANI_MINISTER_";
constexpr const char* kHaremMiniKey = "ANI_HAREM_MINI_";

// One animation to register: frames first to last, both ends included, each shown for delay
// seconds.
struct FixedAnimation {
    const char* key;
    const char* prefix;
    int first;
    int last;
    float delay;
};

const FixedAnimation kRulerSet[] = {
    {"ANI_kowtow_sodrun_ani_idle", "dynasty_ani_sodrun_idle", 1, 2, 0.2f},
    {"ANI_kowtow_sodrun_ani_crazy1", "dynasty_ani_sodrun_pingmingke", 1, 3, 0.1f},
    {"ANI_kowtow_sodrun_ani_crazy2", "dynasty_ani_sodrun_jianxueke", 1, 4, 0.1f},
    {"ANI_kowtow_sodrun_battle_idle", "sodrun_battle_ani_idle", 1, 2, 0.2f},
    {"ANI_kowtow_sodrun_battle_badDrums_idle", "sodrun_battle_ani_badDrums", 1, 2, 0.2f},
    {"ANI_kowtow_sodrun_battle_fast", "sodrun_battle_ani_fast", 1, 4, 0.08f},
    {"ANI_kowtow_sodrun_battle_drums", "sodrun_battle_ani_drums", 1, 3, 0.1f},
    {"ANI_Drums_dian", "ui_ditu_dian", 1, 2, 0.1f},
};

// removeKowtowAnimation walks this same table, so a row added here is also dropped there.
const FixedAnimation kFlyingSet[] = {
    {"ANI_Fly_Move", "dynasty_ani_fly_", 1, 2, 0.1f},
    {"ANI_butterfly_Move", "fei", 1, 3, 0.1f},
    {"ANI_Anger_Full", "angerFull", 1, 3, 0.1f},
};

// A frame range without a key: the key's number comes from the row's position, and the delay is
// shared by the whole table.
struct Performance {
    const char* prefix;
    int first;
    int last;
};

// The position of a row is part of its key, so inserting or reordering rows renames the animations
// after it. Row 3, counted from 0, becomes ANI_MINISTER_3 and takes frames 3 to 7: five frames of
// 0.5 s, 2.5 s in all.
const Performance kMinisterPerformances[] = {
    {"dynasty_ani_guanyu_play_", 1, 10},      {"dynasty_ani_huangyueying_play_", 1, 8},
    {"dynasty_ani_huangzhong_play_", 1, 4},   {"dynasty_ani_sodrun_critical_", 3, 7},
    {"dynasty_ani_liushan_play_", 1, 8},      {"dynasty_ani_masu_play_", 1, 6},
    {"dynasty_ani_menghuo_play_", 1, 10},     {"dynasty_ani_sunqian_play_", 1, 9},
    {"dynasty_ani_sunshangxiang_play_", 1, 9}, {"dynasty_ani_zhangfei_play_", 1, 15},
    {"dynasty_zhaoyun_play_", 1, 4},          {"dynasty_ani_zhugeliang_play_", 1, 12},
    {"dynasty_ani_zhurong_play_", 1, 10},
};

// Twenty frames of 0.05 s make a run of one second.
const FixedAnimation kFightSword = {"ANI_FIGHT_SWORD", "ani_fight_sword_", 1, 20, 0.05f};

// The battle units' seven looks, in the order of a row's frame ranges.
const char* const kBattleKindKeys[] = {
    "ANI_battle_ani_attack1", "ANI_battle_ani_attack2", "ANI_battle_ani_charge", "ANI_battle_ani_hurt",
    "ANI_battle_ani_dead",    "ANI_battle_ani_idle",    "ANI_battle_ani_pose",
};

const FixedAnimation kSkillHurtSet[] = {
    {"ANI_battle_InAr_skill_hurt", "battle_ani_footman_hurt", 2, 3, 0.5f},
    {"ANI_battle_Ca_skill_hurt", "battle_ani_rider_hurt", 2, 3, 0.5f},
};

// The last two rows draw on the same pictures: one runs all 36 frames at 0.05 s, 1.8 s in all, the
// other starts at frame 14 and runs 23 frames at 0.08 s, 1.84 s in all.
const FixedAnimation kBattleEffects[] = {
    {"ANI_battle_fire", "fx_battle_splash", 1, 3, 0.1f},
    {"ANI_MINISTER_BUY_SHOW", "dynasty_minister_", 1, 36, 0.05f},
    {"ANI_MINISTER_UPGRADE_SHOW", "dynasty_minister_", 14, 36, 0.08f},
};

// Key and prefix are matched separately, the key by whoever fetches the animation and the prefix
// by the frame names in the atlas, so their spellings may differ, as MenHuo and MengHuo do.
const FixedAnimation kGeneralSkillEffects[] = {
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_LiuShan", "BattleEffect_LiuShan_", 1, 25, 0.1f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhangBao", "BattleEffect_ZhangBao_", 1, 8, 0.3f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_GuanPing", "BattleEffect_GuanPing_", 1, 14, 0.15f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_LiaoHua", "BattleEffect_LiaoHua_", 1, 12, 0.1f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhouCang", "BattleEffect_ZhouCang_", 1, 14, 0.15f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_WeiYan", "BattleEffect_WeiYan_", 1, 4, 0.05f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_PangTong", "BattleEffect_PangTong_", 1, 10, 0.1f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhuRong", "BattleEffect_ZhuRong_", 1, 12, 0.1f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhangXingCai", "BattleEffect_ZhangXingCai_", 1, 15, 0.25f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_MenHuo", "BattleEffect_MengHuo_", 1, 3, 0.1f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_JiangWei", "BattleEffect_JiangWei_", 1, 16, 0.1f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_XuShu", "BattleEffect_XuShu_", 1, 6, 0.1f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_GuanYinPing", "BattleEffect_GuanYinPing_", 1, 3, 0.1f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_GuanYu", "BattleEffect_GuanYu_", 1, 8, 0.12f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_HuangYueYing", "BattleEffect_HuangYueYin_", 1, 18, 0.1f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_HuangZhong", "BattleEffect_HuangZhong_", 1, 9, 0.1f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_Sodrun", "BattleEffect_Sodrun_", 1, 13, 0.1f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_MaChao", "BattleEffect_MaChao_", 1, 15, 0.1f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhangFei", "BattleEffect_ZhangFei_", 1, 9, 0.1f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhaoYun", "BattleEffect_ZhaoYun_", 1, 16, 0.1f},
    {"ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhuGeLiang", "BattleEffect_ZhuGeLiang_", 1, 8, 0.1f},
};

// The text is cut at 127 characters; a base long enough to lose its digits would give different
// numbers the same key.
std::string numberedKey(const char* base, int number) {
    char key[128];
    std::snprintf(key, sizeof key, "%s%d", base, number);
    return key;
}

void removeKey(const std::string& key) { s2d::AnimationCache::getInstance()->removeAnimation(key); }

// N is deduced from the array, so a table can grow without a separate count to keep in step.
template <size_t N>
void removeAll(const FixedAnimation (&set)[N]) {
    for (const FixedAnimation& a : set) removeKey(a.key);
}

// The frame ranges of one battle-unit look row, attack 1 to pose.
std::vector<std::string> rangesOf(const GameDatabase::SoldierBattleAnimationInfo& row) {
    // The order must match kBattleKindKeys, because addBattleSoldierAnimation pairs the two lists
    // by index; swapping two entries would file one look under another's key.
    return {row.attackOne, row.attackTwo, row.charge, row.hurt, row.dead, row.idle, row.pose};
}

}  // namespace

AnimationManager* AnimationManager::getInstance() {
    static AnimationManager* instance = new AnimationManager();
    return instance;
}

// Builds the name for each number in the range and collects the frames the cache knows. A gap
// shortens the animation instead of leaving a pause: 1 to 4 at 0.1 s with frame 3 missing plays 1,
// 2, 4 in 0.3 s.
void AnimationManager::addAnimationWithSpriteFramesByName(const char* prefix, int first, int last, float delay,
                                                          const char* key) {
    s2d::SpriteFrameCache* frames = s2d::SpriteFrameCache::getInstance();
    std::vector<s2d::SpriteFrame*> found;
    for (int n = first; n <= last; ++n) {
        char name[kFrameNameBuffer];
        std::snprintf(name, sizeof name, "%s%d.png", prefix, n);
        s2d::SpriteFrame* frame = frames->getSpriteFrameByName(name);
        if (!frame) {
            s2d::logWarning("AnimationManager: no sprite frame %s for %s", name, key);
            continue;
        }
        found.push_back(frame);
    }
    // Also reached when first is greater than last. Returning here leaves an earlier animation
    // under the key in place.
    if (found.empty()) {
        s2d::logWarning("AnimationManager: no frames for %s, not registered", key);
        return;
    }
    s2d::Animation* animation = s2d::Animation::createWithSpriteFrames(found, delay, 1);
    s2d::AnimationCache::getInstance()->addAnimation(animation, key);
}

s2d::Animation* AnimationManager::getAnimation(const char* key) {
    return s2d::AnimationCache::getInstance()->getAnimation(key);
}

// An unregistered key gives null, which the caller must test before running the action.
s2d::Animate* AnimationManager::createAnimate(const char* key) {
    s2d::Animation* animation = getAnimation(key);
    return animation ? s2d::Animate::create(animation) : nullptr;
}

// The catalogue must be filled before this runs, since its counts decide how many numbered
// minister and runner keys are made.
void AnimationManager::addKowtowAnimation() {
    GamePlayData* catalogue = GamePlayData::getInstance();
    s2d::Random* random = s2d::Random::getInstance();
    for (int i = 0; i < catalogue->getMinisterDataCount(); ++i) {
        const KowtowAniImage ani = catalogue->getMinisterData(i).kowtowAni;
        // Each minister bows at its own pace, drawn once per filling.
        const float delay = i == 0 ? kRulerBowDelay
                                   : static_cast<float>(1.0 + 0.2 * (random->unitClosed() * 2.0 - 1.0));
        addAnimationWithSpriteFramesByName(ani.prefix.c_str(), ani.firstFrame, ani.lastFrame, delay,
                                           numberedKey(kMinisterKey, i).c_str());
    }
    for (const FixedAnimation& a : kRulerSet) addAnimationWithSpriteFramesByName(a.prefix, a.first, a.last, a.delay, a.key);
    for (int j = 0; j < catalogue->getRunnersDataCount(); ++j) {
        const KowtowAniImage ani = catalogue->getRunnersData(j).kowtowAni;
        addAnimationWithSpriteFramesByName(ani.prefix.c_str(), ani.firstFrame, ani.lastFrame, kRunnerDelay,
                                           numberedKey(kRunnerKey, j).c_str());
    }
    for (const FixedAnimation& a : kFlyingSet) addAnimationWithSpriteFramesByName(a.prefix, a.first, a.last, a.delay, a.key);
    // k advances for each row, even one that registers nothing, so that a key's number stays equal
    // to the row's index.
    int k = 0;
    for (const Performance& p : kMinisterPerformances) {
        addAnimationWithSpriteFramesByName(p.prefix, p.first, p.last, kMinisterPerformanceDelay,
                                           numberedKey(kMinisterPerformanceKey, k++).c_str());
    }
    addAnimationWithSpriteFramesByName(kFightSword.prefix, kFightSword.first, kFightSword.last, kFightSword.delay,
                                       kFightSword.key);
    for (int lady = 0; lady < kHaremLadyCount; ++lady) {
        const std::string key = numberedKey(kHaremMiniKey, lady);
        // The text has the form prefix-first-last-delay: lady-1-6-0.2 stands for lady1.png to
        // lady6.png at 0.2 s. The prefix must not contain a '-' itself, or the pieces shift.
        // Pieces after the fourth are ignored.
        const std::vector<std::string> pieces =
            split_by_subchar(catalogue->getHaremData(static_cast<HaremType>(lady)).animation, '-');
        if (pieces.size() < 4) {
            s2d::logWarning("AnimationManager: frame range of %s has too few pieces, not registered", key.c_str());
            continue;
        }
        // Only the number of pieces has been checked; text that is not a number becomes 0 here.
        addAnimationWithSpriteFramesByName(pieces[0].c_str(), std::atoi(pieces[1].c_str()),
                                           std::atoi(pieces[2].c_str()),
                                           static_cast<float>(std::strtod(pieces[3].c_str(), nullptr)), key.c_str());
    }
}

// Gives each row of the unit table up to seven animations, one for each look, and then adds the
// fixed effect tables. The id follows the look's key directly, so id 7 makes
// ANI_battle_ani_attack17 for attack 1 and ANI_battle_ani_idle7 for idle.
void AnimationManager::addBattleSoldierAnimation() {
    for (const auto& row : GameDatabase::getInstance()->getAllSoldierBattleAnimationInfos()) {
        const std::vector<std::string> ranges = rangesOf(row);
        for (size_t kind = 0; kind < ranges.size(); ++kind) {
            const std::string key = numberedKey(kBattleKindKeys[kind], row.animationId);
            const std::vector<std::string> pieces = split_by_subchar(ranges[kind], '-');
            // Three pieces are enough, as the delay is the fixed kBattleUnitDelay. A bad range
            // skips this one look, and the row's other looks are still registered.
            if (pieces.size() < 3) {
                s2d::logWarning("AnimationManager: frame range of %s has too few pieces, not registered", key.c_str());
                continue;
            }
            addAnimationWithSpriteFramesByName(pieces[0].c_str(), std::atoi(pieces[1].c_str()),
                                               std::atoi(pieces[2].c_str()), kBattleUnitDelay, key.c_str());
        }
    }
    for (const FixedAnimation& a : kSkillHurtSet) addAnimationWithSpriteFramesByName(a.prefix, a.first, a.last, a.delay, a.key);
    for (const FixedAnimation& a : kBattleEffects) addAnimationWithSpriteFramesByName(a.prefix, a.first, a.last, a.delay, a.key);
    for (const FixedAnimation& a : kGeneralSkillEffects) {
        addAnimationWithSpriteFramesByName(a.prefix, a.first, a.last, a.delay, a.key);
    }
}

void AnimationManager::addUIAnimation() {}

// Rebuilds the numbered keys from the catalogue's counts, so these must be the same as at filling;
// a smaller count would leave the higher numbers in the cache.
void AnimationManager::removeKowtowAnimation() {
    GamePlayData* catalogue = GamePlayData::getInstance();
    for (int i = 0; i < catalogue->getMinisterDataCount(); ++i) removeKey(numberedKey(kMinisterKey, i));
    for (int j = 0; j < catalogue->getRunnersDataCount(); ++j) removeKey(numberedKey(kRunnerKey, j));
    removeAll(kFlyingSet);
    // Runs over the same indexes, 0 to 12, that k took in addKowtowAnimation.
    for (int k = 0; k < static_cast<int>(std::size(kMinisterPerformances)); ++k) {
        removeKey(numberedKey(kMinisterPerformanceKey, k));
    }
}

// Derives the keys from the unit table again, so the rows and their ids must not change between
// filling and removal. Looks that were skipped at filling are asked for as well.
void AnimationManager::removeBattleSoldierAnimation() {
    for (const auto& row : GameDatabase::getInstance()->getAllSoldierBattleAnimationInfos()) {
        for (const char* kind : kBattleKindKeys) removeKey(numberedKey(kind, row.animationId));
    }
    removeAll(kBattleEffects);
    removeAll(kGeneralSkillEffects);
}

void AnimationManager::removeUIAnimation() {}
