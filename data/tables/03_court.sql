-- The court. Minister 0 is the ruler; 1 to 23 are summoned with coins in order (200 coins for the
-- second, ten times more each), 24 to 27 with diamonds. The tutorial summons minister 1 at step
-- 22, when a player may hold no coin at all (step 16 pays general 0's levels while it can), so
-- he joins for nothing. Positions are stage fractions "x-y", y from
-- the top: every y is one of seven tiers set by the rows 1, 5, 8, 12, 15, 19 and 24 (the stage
-- scales a figure by the tier of its place); 0, 21 and 22 stand at their own places.
-- Skill types: 1 to 3 set a ruler skill's cooldown to value minutes, 6 adds value to the coins of
-- a tap (a fraction), 7 adds value0 to the crit chance and value1 to the crit multiplier.
INSERT INTO Minister VALUES (0, 'Sodrun', '当今圣上', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_sodrun_-1-3', '0.50-0.82', 'ui_minister_portrait_0.png', '1', '无', '无', '', 6, '0', '0', '0');
INSERT INTO Minister VALUES (1, '刘禅', '蜀汉后主', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_1_-1-2', '0.20-0.30', 'ui_minister_portrait_1.png', '1', '无', '无', '', 6, '0.05', '0', '0');
INSERT INTO Minister VALUES (2, '马谡', '参军', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_2_-1-2', '0.40-0.30', 'ui_minister_portrait_2.png', '1', '无', '无', '', 1, '28', '0', '200');
INSERT INTO Minister VALUES (3, '孙乾', '从事', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_3_-1-2', '0.60-0.30', 'ui_minister_portrait_3.png', '1', '无', '无', '', 6, '0.05', '0', '2000');
INSERT INTO Minister VALUES (4, '廖化', '先锋', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_4_-1-2', '0.80-0.30', 'ui_minister_portrait_4.png', '1', '无', '无', '', 2, '28', '0', '20000');
INSERT INTO Minister VALUES (5, '王平', '镇北将军', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_5_-1-2', '0.30-0.36', 'ui_minister_portrait_5.png', '1', '无', '无', '', 7, '0.02-0.5', '0', '200000');
INSERT INTO Minister VALUES (6, '关兴', '侍中', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_6_-1-2', '0.50-0.36', 'ui_minister_portrait_6.png', '1', '无', '无', '', 3, '28', '0', '2000000');
INSERT INTO Minister VALUES (7, '张苞', '虎贲', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_7_-1-2', '0.70-0.36', 'ui_minister_portrait_7.png', '1', '无', '无', '', 6, '0.1', '0', '20000000');
INSERT INTO Minister VALUES (8, '祝融', '南蛮夫人', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_8_-1-2', '0.20-0.42', 'ui_minister_portrait_8.png', '1', '无', '无', '', 1, '25', '0', '200000000');
INSERT INTO Minister VALUES (9, '孟获', '南蛮王', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_9_-1-2', '0.40-0.42', 'ui_minister_portrait_9.png', '1', '无', '无', '', 7, '0.03-0.5', '0', '2000000000');
INSERT INTO Minister VALUES (10, '邓芝', '尚书', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_10_-1-2', '0.60-0.42', 'ui_minister_portrait_10.png', '1', '无', '无', '', 2, '25', '0', '20000000000');
INSERT INTO Minister VALUES (11, '李严', '骠骑将军', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_11_-1-2', '0.80-0.42', 'ui_minister_portrait_11.png', '1', '无', '无', '', 6, '0.1', '0', '200000000000');
INSERT INTO Minister VALUES (12, '法正', '尚书令', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_12_-1-2', '0.30-0.48', 'ui_minister_portrait_12.png', '1', '无', '无', '', 3, '25', '0', '2000000000000');
INSERT INTO Minister VALUES (13, '孙尚香', '枭姬', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_13_-1-2', '0.50-0.48', 'ui_minister_portrait_13.png', '1', '无', '无', '', 7, '0.04-1.0', '0', '20000000000000');
INSERT INTO Minister VALUES (14, '黄月英', '巧匠', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_14_-1-2', '0.70-0.48', 'ui_minister_portrait_14.png', '1', '无', '无', '', 1, '20', '0', '200000000000000');
INSERT INTO Minister VALUES (15, '徐庶', '谋士', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_15_-1-2', '0.20-0.54', 'ui_minister_portrait_15.png', '1', '无', '无', '', 6, '0.15', '0', '2000000000000000');
INSERT INTO Minister VALUES (16, '姜维', '大将军', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_16_-1-2', '0.40-0.54', 'ui_minister_portrait_16.png', '1', '无', '无', '', 2, '20', '0', '20000000000000000');
INSERT INTO Minister VALUES (17, '魏延', '镇北将军', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_17_-1-2', '0.60-0.54', 'ui_minister_portrait_17.png', '1', '无', '无', '', 3, '20', '0', '200000000000000000');
INSERT INTO Minister VALUES (18, '黄忠', '后将军', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_18_-1-2', '0.80-0.54', 'ui_minister_portrait_18.png', '1', '无', '无', '', 7, '0.05-1.0', '0', '2000000000000000000');
INSERT INTO Minister VALUES (19, '马超', '骠骑将军', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_19_-1-2', '0.30-0.60', 'ui_minister_portrait_19.png', '1', '无', '无', '', 6, '0.2', '0', '20000000000000000000');
INSERT INTO Minister VALUES (20, '赵云', '镇东将军', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_20_-1-2', '0.50-0.60', 'ui_minister_portrait_20.png', '1', '无', '无', '', 1, '15', '0', '200000000000000000000');
INSERT INTO Minister VALUES (21, '张飞', '车骑将军', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_21_-1-2', '0.15-0.75', 'ui_minister_portrait_21.png', '1', '无', '无', '', 2, '15', '0', '2000000000000000000000');
INSERT INTO Minister VALUES (22, '关羽', '前将军', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_22_-1-2', '0.85-0.75', 'ui_minister_portrait_22.png', '1', '无', '无', '', 3, '15', '0', '20000000000000000000000');
INSERT INTO Minister VALUES (23, '诸葛亮', '丞相', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_23_-1-2', '0.70-0.60', 'ui_minister_portrait_23.png', '1', '无', '无', '', 7, '0.06-1.5', '0', '200000000000000000000000');
INSERT INTO Minister VALUES (24, '费祎', '大将军', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_24_-1-2', '0.20-0.66', 'ui_minister_portrait_24.png', '1', '无', '无', '', 1, '10', '1', '100');
INSERT INTO Minister VALUES (25, '董允', '侍中', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_25_-1-2', '0.40-0.66', 'ui_minister_portrait_25.png', '1', '无', '无', '', 2, '10', '1', '200');
INSERT INTO Minister VALUES (26, '郭攸之', '侍中', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_26_-1-2', '0.60-0.66', 'ui_minister_portrait_26.png', '1', '无', '无', '', 3, '10', '1', '400');
INSERT INTO Minister VALUES (27, '向宠', '中领军', '0', 0.0, '0', 0.0, '1+1', 'dynasty_ani_minister_27_-1-2', '0.80-0.66', 'ui_minister_portrait_27.png', '1', '无', '无', '', 6, '0.3', '1', '800');

-- Texts of the minister skill kinds 1 to 7, filled with the skill values (kind 6 with value0 × 100).
INSERT INTO MinisterSkill VALUES (1, '吾皇万岁冷却时间变为%.0f分钟');
INSERT INTO MinisterSkill VALUES (2, '预知未来冷却时间变为%.0f分钟');
INSERT INTO MinisterSkill VALUES (3, '众卿助我冷却时间变为%.0f分钟');
INSERT INTO MinisterSkill VALUES (4, '技能四冷却时间变为%.0f分钟');
INSERT INTO MinisterSkill VALUES (5, '技能五冷却时间变为%.0f分钟');
INSERT INTO MinisterSkill VALUES (6, '磕头铜钱增加%.0f%%');
INSERT INTO MinisterSkill VALUES (7, '暴击率增加%.2f，暴击倍数增加%.1f');

-- Runners: each bought runner adds 40 % to the ministers' yield (the price is a fixed 40 diamonds).
INSERT INTO T_Runners VALUES (0, '小太监', '大臣铜钱产量+40%', 0.4, 0.0, '40', 1.0, '1+1', 'dynasty_ani_runner_0_-1-4', '0.08-0.90', 'ui_runner_portrait_0.png');
INSERT INTO T_Runners VALUES (1, '小宫女', '大臣铜钱产量+40%', 0.4, 0.0, '40', 1.0, '1+1', 'dynasty_ani_runner_1_-1-4', '0.92-0.90', 'ui_runner_portrait_1.png');
INSERT INTO T_Runners VALUES (2, '传令兵', '大臣铜钱产量+40%', 0.4, 0.0, '40', 1.0, '1+1', 'dynasty_ani_runner_2_-1-4', '0.08-0.70', 'ui_runner_portrait_2.png');
INSERT INTO T_Runners VALUES (3, '御厨', '大臣铜钱产量+40%', 0.4, 0.0, '40', 1.0, '1+1', 'dynasty_ani_runner_3_-1-4', '0.92-0.70', 'ui_runner_portrait_3.png');
INSERT INTO T_Runners VALUES (4, '乐师', '大臣铜钱产量+40%', 0.4, 0.0, '40', 1.0, '1+1', 'dynasty_ani_runner_4_-1-4', '0.08-0.50', 'ui_runner_portrait_4.png');
INSERT INTO T_Runners VALUES (5, '画师', '大臣铜钱产量+40%', 0.4, 0.0, '40', 1.0, '1+1', 'dynasty_ani_runner_5_-1-4', '0.92-0.50', 'ui_runner_portrait_5.png');

-- The ruler's office titles by the number of cities held (rising thresholds, the first 0).
INSERT INTO Office VALUES (1, 0, '亭长');
INSERT INTO Office VALUES (2, 5, '县令');
INSERT INTO Office VALUES (3, 10, '太守');
INSERT INTO Office VALUES (4, 20, '刺史');
INSERT INTO Office VALUES (5, 35, '州牧');
INSERT INTO Office VALUES (6, 50, '将军');
INSERT INTO Office VALUES (7, 65, '大将军');
INSERT INTO Office VALUES (8, 80, '丞相');
INSERT INTO Office VALUES (9, 90, '汉中王');
INSERT INTO Office VALUES (10, 92, '皇帝');

-- The five court steps: the court level at which each becomes due, its coin price and the cap of
-- the awakening value. Step 2 is due at level 5: the tutorial advances from level 4.
INSERT INTO CourtStepData VALUES (1, '1', '0', '1.0');
INSERT INTO CourtStepData VALUES (2, '5', '200', '1.5');
INSERT INTO CourtStepData VALUES (3, '20', '600000', '2.0');
INSERT INTO CourtStepData VALUES (4, '40', '200000000', '2.5');
INSERT INTO CourtStepData VALUES (5, '70', '1000000000000', '3.0');

-- War drums, one row per rage star 0 to 5 (intensify level 0): rage to fill the bar, soldiers
-- added to each lane, chance that a general comes instead, upgrade costs.
INSERT INTO DrumsDatas VALUES (0, '100', '2', '0.10', '100+200+300');
INSERT INTO DrumsDatas VALUES (1, '150', '2', '0.15', '200+400+600');
INSERT INTO DrumsDatas VALUES (2, '200', '3', '0.20', '400+800+1200');
INSERT INTO DrumsDatas VALUES (3, '260', '3', '0.25', '800+1600+2400');
INSERT INTO DrumsDatas VALUES (4, '330', '4', '0.30', '1600+3200+4800');
INSERT INTO DrumsDatas VALUES (5, '400', '4', '0.35', '3200+6400+9600');
