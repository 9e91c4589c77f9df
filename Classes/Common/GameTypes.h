#pragma once

// Enumerations shared across the game. Values are fixed by the game data and the archive;
// enumerators are named where the game refers to one by name, the others are used by value.

// The player's generals by number; the ruler is 20.
enum GENERAL_TYPES : int {
    eGeneralType_None = -1,
    eGeneralType_Ruler = 20,
};

enum SOLDIER_TYPES : int {
    eSoldierType_Infantry = 1,
    eSoldierType_Archer = 2,
    eSoldierType_Cavalry = 3,
};

// The kind of a soldier row of the army list.
enum SOLDIER_UPGRADE_TYPES : int {
    eSoldierUpgrade_Infantry = 0,
    eSoldierUpgrade_Archer = 1,
    eSoldierUpgrade_Cavalry = 2,
};

enum SOLDIER_SIDE : int {
    eSoldierSide_Player = 1,
    eSoldierSide_Enemy = 2,
};

// The three battle lanes.
enum SquadType : int {
    eSquadType_0 = 0,
    eSquadType_1 = 1,
    eSquadType_2 = 2,
};

// A force on the map: 1 the player, 2 to 12 the eleven computer forces.
enum TeamType : int {
    eTeamType_None = 0,
    eTeamType_Player = 1,
    eTeamType_ZhangJiao = 2,
    eTeamType_Last = 12,
};
constexpr int kTeamCount = 12;
constexpr int kComputerTeamCount = 11;

// The twelve harem ladies 0 to 11; -1 none.
enum HaremType : int {
    eHaremType_None = -1,
    eHaremType_First = 0,
    eHaremType_Last = 11,
};
constexpr int kHaremCount = 12;

enum StateTechnologyType : int {
    eStateTechnology_SoldierAttack = 0,
    eStateTechnology_GeneralCrit = 1,
    eStateTechnology_GeneralSkillDamage = 2,
    eStateTechnology_SoldierHp = 3,
};

// Achievement kinds 1 to 7.
enum AchievementType : int {
    eAchievement_ItemsBought = 1,
    eAchievement_Kowtows = 2,
    eAchievement_CoinsGot = 3,
    eAchievement_CitiesOccupied = 4,
    eAchievement_MinisterUpgrades = 5,
    eAchievement_SoldierUpgrades = 6,
    eAchievement_GeneralUpgrades = 7,
};

// Daily-event kinds 1 to 12.
enum ActiveEventType : int {
    eActiveEvent_Kowtow = 1,
    eActiveEvent_KowtowMore = 2,
    eActiveEvent_UpgSoldier = 3,
    eActiveEvent_UpgGeneral = 4,
    eActiveEvent_OccupyCity = 5,
    eActiveEvent_WinBattle = 6,
    eActiveEvent_UpgMinister = 7,
    eActiveEvent_KillFly = 8,
    eActiveEvent_PayMoney = 9,
    eActiveEvent_UseAwakenDan = 10,
    eActiveEvent_GotNewGeneral = 11,
    eActiveEvent_GotNewMinister = 12,
    eActiveEvent_Last = 12,
};

// Message-box kinds: -1 free text, 0 to 4 fixed messages.
enum MSG_TYPES : int {
    eMsgType_FreeText = -1,
    eMsgType_0 = 0,
    eMsgType_4 = 4,
};

// The cards of the card-flip reward; -1 stands for no kind inside a draw.
enum CARD_TYPES : int {
    eCardType_None = -1,
    eCardType_SmallCoins = 0,
    eCardType_MiddleCoins = 1,
    eCardType_LargeCoins = 2,
    eCardType_Prestige = 3,
    eCardType_Tokens = 4,
    eCardType_Diamonds = 5,
    eCardType_AwakenPills = 6,
};

// The gift bags recorded as owned.
enum GiftBagType : int {
    eGiftBag_First = 201,
    eGiftBag_Last = 206,
};

// The diamond packs of the store, 101 to 106.
enum StoreDiamondType : int {
    eStoreDiamond_First = 101,
    eStoreDiamond_Last = 106,
};

// A store item number as the goods distributer grants it; the store table names them by value.
enum PurchaseItem : int {
    ePurchaseItem_First = 0,
    ePurchaseItem_DiamondPack102 = 0,
    ePurchaseItem_DiamondPack103 = 1,
    ePurchaseItem_DiamondPack104 = 2,
    ePurchaseItem_DiamondPack105 = 3,
    ePurchaseItem_AllCards = 4,
    ePurchaseItem_NewbieGift = 5,
    ePurchaseItem_EquipmentGift = 6,
    ePurchaseItem_GeneralsGift204 = 7,
    ePurchaseItem_SuperValueGift = 8,
    ePurchaseItem_GeneralsGift206 = 9,
    ePurchaseItem_GeneralsGift203 = 10,
    ePurchaseItem_Preferential = 11,
    ePurchaseItem_DiamondPack106 = 12,
    ePurchaseItem_KingStyle = 13,
    ePurchaseItem_None = -1,
};

// What a grant listener is told: the dispatcher only ever sends "granted".
enum PurchaseState : int {
    ePurchaseState_Granted = 2,
};

// The kind of fight handed to the fighting screen and its grid; the ordinary city fight is the only one.
enum FightingType : int {
    eFightingType_Normal = 0,
};

// The kind of result a battle ends with, as the result banner shows it.
enum BattleResultType : int {
    eBattleResult_AttackWon = 0,
    eBattleResult_AttackLost = 1,
    eBattleResult_DefenceWon = 2,
    eBattleResult_DefenceLost = 3,
};

// A battle unit's animation state.
enum SoldierState : int {
    eSoldierState_Idle = 0,
    eSoldierState_Attack1 = 1,
    eSoldierState_Attack2 = 2,
    eSoldierState_Charge = 3,
    eSoldierState_Dead = 4,
    eSoldierState_Hurt = 5,
    eSoldierState_Pose = 6,
    eSoldierState_SkillHurt = 7,         // infantry and archers
    eSoldierState_CavalrySkillHurt = 8,
};

// The battle kind of a level, as its record gives it.
enum BattleType : int {
    eBattleType_Normal = 0,
};

// The four defence buildings of a city.
enum DefType : int {
    eDefType_Camp = 0,
    eDefType_Wall = 1,
    eDefType_ArrowTower = 2,
    eDefType_Moat = 3,
};

// The moment of a level's story conversation.
enum StorylineTiming : int {
    eStorylineTiming_BeforeBattle = 0,
    eStorylineTiming_AfterWin = 1,
    eStorylineTiming_AfterLoss = 2,
};

// The ruler skills whose times are stored; slots 3 and 4 are stored and never read.
enum SODRUNSKILL_TYPES : int {
    WuHuangWanSui = 0,
    YuZhiWeiLai = 1,
    ZhongQinZhuWo = 2,
};
constexpr int kSodrunSkillSlots = 5;

// Value n plays dialogue n of the dialogue table; 23 marks a story conversation.
enum ConversationTypes : int {
    eConversation_First = 0,
    eConversation_Last = 22,
    eConversation_Story = 23,
};

// Popup numbers of the display-layer dispatcher.
enum SMDisplayLayerType : int {
    eDisplayLayer_GiftBag = 0,
    eDisplayLayer_TutorialConversation = 1,
    eDisplayLayer_StoryConversation = 2,
    eDisplayLayer_CardReward = 3,
    eDisplayLayer_TutorialHint = 4,
    eDisplayLayer_SettlementWin = 5,
    eDisplayLayer_SettlementLoss = 6,
    eDisplayLayer_Revive = 7,
    eDisplayLayer_Settings = 8,
    eDisplayLayer_MoreGames = 9,
    eDisplayLayer_Tasks = 10,
    eDisplayLayer_Help = 11,
    eDisplayLayer_MessageBox = 12,
    eDisplayLayer_OneKeyVictory = 13,
    eDisplayLayer_OfflineEarnings = 14,
    eDisplayLayer_DiamondShortage = 15,
    eDisplayLayer_MinisterDetails = 16,
    eDisplayLayer_BuyGeneral = 17,
    eDisplayLayer_GeneralBought = 18,
    eDisplayLayer_GeneralUnlocked = 19,
    eDisplayLayer_BattlePreparation = 20,
    eDisplayLayer_CourtAdvancement = 21,
    eDisplayLayer_GeneralDetails = 22,
    eDisplayLayer_Pause = 23,
    eDisplayLayer_LineUp = 24,
    eDisplayLayer_SkillUnlocked = 25,
    eDisplayLayer_Refund = 26,
    eDisplayLayer_Store = 27,
    eDisplayLayer_GiftCode = 28,
    eDisplayLayer_CoinShortage = 29,
    eDisplayLayer_None = 30,
    eDisplayLayer_VideoOffer = 31,
    eDisplayLayer_SpecialItem = 32,
    eDisplayLayer_CourtUpgradePrompt = 33,
    eDisplayLayer_RecommendedGift = 34,
    eDisplayLayer_KowtowManuals = 35,
    eDisplayLayer_RulerStyle = 36,
    eDisplayLayer_LimitedTimeOffer = 37,
    eDisplayLayer_CityDefence = 38,
    eDisplayLayer_Reports = 39,
    eDisplayLayer_ReportDetails = 40,
    eDisplayLayer_AwakenPillShortage = 41,
    eDisplayLayer_GeneralFragments = 42,
};
constexpr int kDisplayLayerTypeCount = 43;

// The sound effects of the audio manager, in its table order.
enum eEFFECT_TYPE : int {
    eEffect_Arrow = 0,
    eEffect_ButtonTap = 1,
    eEffect_Fireball = 2,
    eEffect_FlyFly = 3,
    eEffect_GeneralAppear = 4,
    eEffect_Hurt = 5,
    eEffect_IceBreak = 6,
    eEffect_Ketou = 7,
    eEffect_LevelUp = 8,
    eEffect_Sword1 = 9,
    eEffect_Sword2 = 10,
    eEffect_BattleVictory = 11,
    eEffect_BattleLose = 12,
    eEffect_Talk = 13,
    eEffect_Thunder = 14,
    eEffect_VocalSodrun = 15,
    eEffect_VocalGuanyue = 16,
    eEffect_VocalZhangfei = 17,
    eEffect_VocalZhugeliang = 18,
    eEffect_VocalZhaoyun = 19,
    eEffect_VocalHuangzhong = 20,
    eEffect_VocalMachao = 21,
    eEffect_Count = 22,
};

// The main menu's tabs; the lost-battle advice also names 5 and 6 (the military command).
enum MENUBUTTON_TYPES : int {
    eMenuButton_None = -1,
    eMenuButton_Map = 0,
    eMenuButton_Court = 1,
    eMenuButton_Barracks = 2,
    eMenuButton_Generals = 3,
    eMenuButton_Shop = 4,
};
