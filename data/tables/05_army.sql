-- Soldier training rows in arm order (1 infantry, 2 archers, 3 cavalry): the four class names,
-- bonus texts and descriptions, and the diamond cost of advancing from class 1, 2, 3 and 4 (the
-- last is never paid: class 4 is the top; the training reserve counts it as 0).
INSERT INTO SoldierTrainData VALUES (1, '乡勇-步卒-重步兵-陷阵营', '攻击x1.0-攻击x1.5-攻击x2.2-攻击x3.2', '招募的乡勇-训练有素的步卒-身披重甲的步兵-所向披靡的陷阵营', '100-300-800-0');
INSERT INTO SoldierTrainData VALUES (2, '猎户-弓手-强弩手-神射营', '攻击x1.0-攻击x1.5-攻击x2.2-攻击x3.2', '山中的猎户-训练有素的弓手-手持强弩的射手-百步穿杨的神射营', '100-300-800-0');
INSERT INTO SoldierTrainData VALUES (3, '骑手-轻骑-铁骑-白马义从', '攻击x1.0-攻击x1.5-攻击x2.2-攻击x3.2', '会骑马的乡勇-来去如风的轻骑-人马俱甲的铁骑-天下闻名的白马义从', '100-300-800-0');

-- The effect kinds of the generals' skill ladders, row n - 1 for kind n. Kinds 10 to 18 are
-- battle skills (flag 1): 10 heal, 11 one squad, 12 all squads, 13 to 16 timed buffs, 17 none,
-- 18 all squads and lower enemy attack. Placeholders: a battle skill up to kind 12 takes its
-- amount ("%s"); 13 to 16 the amount and the seconds ("%s", "%d"); 17 and 18 two texts and the
-- seconds; every other kind its value ("%s"). No "-" in a pattern: the skill list splits there.
-- A line reads "name: description", so a bonus's pattern leaves its name (the ladder's) out.
INSERT INTO GeneralSkill VALUES (1, 0, '+%s');
INSERT INTO GeneralSkill VALUES (2, 0, '+%s');
INSERT INTO GeneralSkill VALUES (3, 0, '+%s');
INSERT INTO GeneralSkill VALUES (4, 0, '+%s');
INSERT INTO GeneralSkill VALUES (5, 0, '+%s');
INSERT INTO GeneralSkill VALUES (6, 0, '+%s');
INSERT INTO GeneralSkill VALUES (7, 0, '+%s');
INSERT INTO GeneralSkill VALUES (8, 0, '+%s');
INSERT INTO GeneralSkill VALUES (9, 0, '+%s');
INSERT INTO GeneralSkill VALUES (10, 1, '恢复我方武将生命%s');
INSERT INTO GeneralSkill VALUES (11, 1, '对一队敌军造成%s伤害');
INSERT INTO GeneralSkill VALUES (12, 1, '对全体敌军造成%s伤害');
INSERT INTO GeneralSkill VALUES (13, 1, '我方攻击提升%s，持续%d秒');
INSERT INTO GeneralSkill VALUES (14, 1, '敌方攻击降低%s，持续%d秒');
INSERT INTO GeneralSkill VALUES (15, 1, '敌方防御降低%s，持续%d秒');
INSERT INTO GeneralSkill VALUES (16, 1, '我方防御提升%s，持续%d秒');
INSERT INTO GeneralSkill VALUES (17, 1, '%s，%s几率震慑敌军%d秒');
INSERT INTO GeneralSkill VALUES (18, 1, '对全体敌军造成%s伤害，敌方攻击降低%s，持续%d秒');
INSERT INTO GeneralSkill VALUES (19, 0, '+%s');

-- Equipment descriptions and levels (kept by the catalogue; no screen shows them).
INSERT INTO MyEquipDescribe VALUES (1, '兵刃', '提升士兵攻击');
INSERT INTO MyEquipDescribe VALUES (2, '战甲', '提升士兵生命');
INSERT INTO MyEquipDescribe VALUES (3, '战马', '提升技能伤害');
INSERT INTO EquipData VALUES (1, '0.05', '1000');
INSERT INTO EquipData VALUES (2, '0.10', '5000');
INSERT INTO EquipData VALUES (3, '0.15', '25000');

-- Awakening: row n is the pill cost of the next awakening from level n; level 5 is the top.
INSERT INTO AwakeningData VALUES (0, '2');
INSERT INTO AwakeningData VALUES (1, '4');
INSERT INTO AwakeningData VALUES (2, '8');
INSERT INTO AwakeningData VALUES (3, '15');
INSERT INTO AwakeningData VALUES (4, '25');
INSERT INTO AwakeningData VALUES (5, '40');

-- Skill experience needed to leave skill level n (row n - 1); the ladders have 10 levels.
INSERT INTO GeneralSkillUpgData VALUES (1, '50');
INSERT INTO GeneralSkillUpgData VALUES (2, '150');
INSERT INTO GeneralSkillUpgData VALUES (3, '400');
INSERT INTO GeneralSkillUpgData VALUES (4, '1000');
INSERT INTO GeneralSkillUpgData VALUES (5, '2500');
INSERT INTO GeneralSkillUpgData VALUES (6, '5000');
INSERT INTO GeneralSkillUpgData VALUES (7, '10000');
INSERT INTO GeneralSkillUpgData VALUES (8, '20000');
INSERT INTO GeneralSkillUpgData VALUES (9, '40000');
INSERT INTO GeneralSkillUpgData VALUES (10, '80000');
INSERT INTO GeneralSkillUpgData VALUES (11, '160000');
INSERT INTO GeneralSkillUpgData VALUES (12, '320000');
