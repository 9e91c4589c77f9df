-- Starting balances (read by column name, row 1): no coins (the tutorial resets them anyway),
-- 50 diamonds, no prestige, 10 battle tokens a day.
INSERT INTO T_Assets VALUES (1, '0', '50', '0', '10');

-- A normal fight lasts 60 s (the elite tips speak of 60 s; the reinforcements come at 58).
INSERT INTO T_Battle VALUES (1, 60, 60, 1.0, 0);

-- A few bonus kinds of the ministers (kept by the catalogue; no screen shows them).
INSERT INTO T_MinisterAddtion VALUES (1, '铜钱产量提升');
INSERT INTO T_MinisterAddtion VALUES (2, '磕头铜钱提升');
INSERT INTO T_MinisterAddtion VALUES (3, '皇帝技能冷却缩短');

-- Enemy soldier records (kept by the catalogue; no rule reads them).
INSERT INTO T_SoldierEnemy VALUES (1, '步兵', '100', 1.0, '10', '2', '120', '5', 1.0, 1.0);
INSERT INTO T_SoldierEnemy VALUES (2, '弓兵', '90', 1.2, '12', '1', '100', '5', 1.0, 1.0);
INSERT INTO T_SoldierEnemy VALUES (3, '骑兵', '110', 0.9, '11', '3', '140', '5', 1.0, 1.0);
