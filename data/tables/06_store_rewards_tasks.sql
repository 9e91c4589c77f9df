-- The store, read in orderid order: exchanges 1 to 7 (diamonds; the first description of 1 and 2 is
-- a format with one "%s", the coin amount), diamond packs 101 to 106 (101 is the video row, never
-- listed) and gift bags 201 to 206. Packs and gift bags are granted as store items (currency 3):
-- their item numbers are fixed by the goods distributer (102 0, 103 1, 104 2, 105 3, 106 12; 201 5,
-- 202 6, 203 10, 204 7, 205 8, 206 9); their titles and descriptions are picture frames, named
-- without "_" since those lists split at "_".
-- Exchange 3's price is computed (training reserve); 4 and 5 cost 30 and 100 diamonds.
INSERT INTO T_Store VALUES (1, 'ui_shop_icon_coin1.png', '铜钱', '获得%s铜钱', 2, '20', '0', 1);
INSERT INTO T_Store VALUES (2, 'ui_shop_icon_coin2.png', '大量铜钱', '获得%s铜钱', 2, '80', '0', 2);
INSERT INTO T_Store VALUES (3, 'ui_shop_icon_reserve.png', '后备队', '三种兵种各进阶一阶', 2, '0', '0', 3);
INSERT INTO T_Store VALUES (4, 'ui_shop_icon_pill1.png', '觉醒丹', '获得2颗觉醒丹', 2, '30', '0', 4);
INSERT INTO T_Store VALUES (5, 'ui_shop_icon_pill2.png', '大量觉醒丹', '获得15颗觉醒丹', 2, '100', '0', 5);
INSERT INTO T_Store VALUES (6, 'ui_shop_icon_drum.png', '战鼓升级', '升级战鼓增加鼓耐久', 2, '200', '0', 6);
INSERT INTO T_Store VALUES (7, 'ui_shop_icon_repair.png', '修鼓', '鼓耐久回满', 2, '20', '0', 7);
INSERT INTO T_Store VALUES (101, 'ui_shop_icon_gold1.png', 'shoptitlegold1.png', 'shopdescgold1.png', 3, '0', '0', 8);
INSERT INTO T_Store VALUES (102, 'ui_shop_icon_gold2.png', 'shoptitlegold2.png', 'shopdescgold2.png', 3, '6', '0', 9);
INSERT INTO T_Store VALUES (103, 'ui_shop_icon_gold3.png', 'shoptitlegold3.png', 'shopdescgold3.png', 3, '18', '1', 10);
INSERT INTO T_Store VALUES (104, 'ui_shop_icon_gold4.png', 'shoptitlegold4.png', 'shopdescgold4.png', 3, '30', '2', 11);
INSERT INTO T_Store VALUES (105, 'ui_shop_icon_gold5.png', 'shoptitlegold5.png', 'shopdescgold5.png', 3, '68', '3', 12);
INSERT INTO T_Store VALUES (106, 'ui_shop_icon_gold6.png', 'shoptitlegold6.png', 'shopdescgold6.png', 3, '198', '12', 13);
INSERT INTO T_Store VALUES (201, 'ui_shop_icon_gift1.png', 'shoptitlegift1.png', 'shopdescgift1.png', 3, '1', '5', 14);
INSERT INTO T_Store VALUES (202, 'ui_shop_icon_gift2.png', 'shoptitlegift2.png', 'shopdescgift2.png', 3, '6', '6', 15);
INSERT INTO T_Store VALUES (203, 'ui_shop_icon_gift3.png', 'shoptitlegift3.png', 'shopdescgift3.png', 3, '30', '10', 16);
INSERT INTO T_Store VALUES (204, 'ui_shop_icon_gift4.png', 'shoptitlegift4.png', 'shopdescgift4.png', 3, '30', '7', 17);
INSERT INTO T_Store VALUES (205, 'ui_shop_icon_gift5.png', 'shoptitlegift5.png', 'shopdescgift5.png', 3, '68', '8', 18);
INSERT INTO T_Store VALUES (206, 'ui_shop_icon_gift6.png', 'shoptitlegift6.png', 'shopdescgift6.png', 3, '30', '9', 19);

-- Card-flip rewards by CARD_TYPES (0 to 2 coin heaps, 3 prestige, 4 tokens, 5 diamonds, 6 awakening
-- pills); the probabilities are binary fractions that sum to exactly 1.
INSERT INTO T_Cards VALUES (0, 0.25, '小堆铜钱', 'ui_card_icon_0.png', '0', '0');
INSERT INTO T_Cards VALUES (1, 0.25, '一堆铜钱', 'ui_card_icon_1.png', '0', '0');
INSERT INTO T_Cards VALUES (2, 0.125, '大堆铜钱', 'ui_card_icon_2.png', '0', '0');
INSERT INTO T_Cards VALUES (3, 0.125, '声望', 'ui_card_icon_3.png', '0', '0');
INSERT INTO T_Cards VALUES (4, 0.125, '军令', 'ui_card_icon_4.png', '0', '0');
INSERT INTO T_Cards VALUES (5, 0.0625, '元宝', 'ui_card_icon_5.png', '0', '0');
INSERT INTO T_Cards VALUES (6, 0.0625, '觉醒丹', 'ui_card_icon_6.png', '0', '0');

-- Achievements: the seven kinds in task-screen order, five levels each, targets rising within a
-- kind (lifetime totals); texts are three pieces joined by "-".
INSERT INTO T_AchievementType VALUES (1, 1, 5);
INSERT INTO T_AchievementType VALUES (2, 2, 5);
INSERT INTO T_AchievementType VALUES (3, 3, 5);
INSERT INTO T_AchievementType VALUES (4, 4, 5);
INSERT INTO T_AchievementType VALUES (5, 5, 5);
INSERT INTO T_AchievementType VALUES (6, 6, 5);
INSERT INTO T_AchievementType VALUES (7, 7, 5);
INSERT INTO T_AchievementData VALUES (1, 1, '购买商品-累计购买商品1次-奖励元宝', 1, '1', 10);
INSERT INTO T_AchievementData VALUES (2, 2, '购买商品-累计购买商品5次-奖励元宝', 1, '5', 20);
INSERT INTO T_AchievementData VALUES (3, 3, '购买商品-累计购买商品10次-奖励元宝', 1, '10', 40);
INSERT INTO T_AchievementData VALUES (4, 4, '购买商品-累计购买商品20次-奖励元宝', 1, '20', 80);
INSERT INTO T_AchievementData VALUES (5, 5, '购买商品-累计购买商品50次-奖励元宝', 1, '50', 160);
INSERT INTO T_AchievementData VALUES (6, 1, '磕头-累计磕头100次-奖励元宝', 2, '100', 10);
INSERT INTO T_AchievementData VALUES (7, 2, '磕头-累计磕头1000次-奖励元宝', 2, '1000', 20);
INSERT INTO T_AchievementData VALUES (8, 3, '磕头-累计磕头1万次-奖励元宝', 2, '10000', 40);
INSERT INTO T_AchievementData VALUES (9, 4, '磕头-累计磕头100000次-奖励元宝', 2, '100000', 80);
INSERT INTO T_AchievementData VALUES (10, 5, '磕头-累计磕头1000000次-奖励元宝', 2, '1000000', 160);
INSERT INTO T_AchievementData VALUES (11, 1, '获得铜钱-累计获得铜钱1万枚-奖励元宝', 3, '10000', 10);
INSERT INTO T_AchievementData VALUES (12, 2, '获得铜钱-累计获得铜钱1千万枚-奖励元宝', 3, '10000000', 20);
INSERT INTO T_AchievementData VALUES (13, 3, '获得铜钱-累计获得铜钱100亿枚-奖励元宝', 3, '10000000000', 40);
INSERT INTO T_AchievementData VALUES (14, 4, '获得铜钱-累计获得铜钱10万亿枚-奖励元宝', 3, '10000000000000', 80);
INSERT INTO T_AchievementData VALUES (15, 5, '获得铜钱-累计获得铜钱1亿亿枚-奖励元宝', 3, '10000000000000000', 160);
INSERT INTO T_AchievementData VALUES (16, 1, '占领城池-累计占领城池1座-奖励元宝', 4, '1', 10);
INSERT INTO T_AchievementData VALUES (17, 2, '占领城池-累计占领城池10座-奖励元宝', 4, '10', 20);
INSERT INTO T_AchievementData VALUES (18, 3, '占领城池-累计占领城池30座-奖励元宝', 4, '30', 40);
INSERT INTO T_AchievementData VALUES (19, 4, '占领城池-累计占领城池60座-奖励元宝', 4, '60', 80);
INSERT INTO T_AchievementData VALUES (20, 5, '占领城池-累计占领城池92座-奖励元宝', 4, '92', 160);
INSERT INTO T_AchievementData VALUES (21, 1, '升级大臣-累计升级大臣10次-奖励元宝', 5, '10', 10);
INSERT INTO T_AchievementData VALUES (22, 2, '升级大臣-累计升级大臣50次-奖励元宝', 5, '50', 20);
INSERT INTO T_AchievementData VALUES (23, 3, '升级大臣-累计升级大臣200次-奖励元宝', 5, '200', 40);
INSERT INTO T_AchievementData VALUES (24, 4, '升级大臣-累计升级大臣500次-奖励元宝', 5, '500', 80);
INSERT INTO T_AchievementData VALUES (25, 5, '升级大臣-累计升级大臣1000次-奖励元宝', 5, '1000', 160);
INSERT INTO T_AchievementData VALUES (26, 1, '升级士兵-累计升级士兵10次-奖励元宝', 6, '10', 10);
INSERT INTO T_AchievementData VALUES (27, 2, '升级士兵-累计升级士兵50次-奖励元宝', 6, '50', 20);
INSERT INTO T_AchievementData VALUES (28, 3, '升级士兵-累计升级士兵150次-奖励元宝', 6, '150', 40);
INSERT INTO T_AchievementData VALUES (29, 4, '升级士兵-累计升级士兵400次-奖励元宝', 6, '400', 80);
INSERT INTO T_AchievementData VALUES (30, 5, '升级士兵-累计升级士兵800次-奖励元宝', 6, '800', 160);
INSERT INTO T_AchievementData VALUES (31, 1, '升级武将-累计升级武将10次-奖励元宝', 7, '10', 10);
INSERT INTO T_AchievementData VALUES (32, 2, '升级武将-累计升级武将50次-奖励元宝', 7, '50', 20);
INSERT INTO T_AchievementData VALUES (33, 3, '升级武将-累计升级武将200次-奖励元宝', 7, '200', 40);
INSERT INTO T_AchievementData VALUES (34, 4, '升级武将-累计升级武将500次-奖励元宝', 7, '500', 80);
INSERT INTO T_AchievementData VALUES (35, 5, '升级武将-累计升级武将1000次-奖励元宝', 7, '1000', 160);

-- Daily events by ActiveEventType 1 to 12: text (one "%s", the target), target, coins paid as a
-- number of kowtows, hours of yield paid, activity points (120 in all: the boxes open at 30, 60 and
-- 90), icon.
INSERT INTO ActiveEventData VALUES (1, '磕头%s次', '100', '50', '0', '10', 'ui_task_icon_1.png');
INSERT INTO ActiveEventData VALUES (2, '磕头%s次', '500', '200', '0', '10', 'ui_task_icon_2.png');
INSERT INTO ActiveEventData VALUES (3, '升级士兵%s次', '5', '0', '0.5', '10', 'ui_task_icon_3.png');
INSERT INTO ActiveEventData VALUES (4, '升级武将%s次', '5', '0', '0.5', '10', 'ui_task_icon_4.png');
INSERT INTO ActiveEventData VALUES (5, '占领城池%s座', '1', '0', '1', '10', 'ui_task_icon_5.png');
INSERT INTO ActiveEventData VALUES (6, '赢得战斗%s次', '3', '0', '1', '10', 'ui_task_icon_6.png');
INSERT INTO ActiveEventData VALUES (7, '升级大臣%s次', '10', '100', '0', '10', 'ui_task_icon_7.png');
INSERT INTO ActiveEventData VALUES (8, '捕获飞行宝物%s次', '3', '100', '0', '10', 'ui_task_icon_8.png');
INSERT INTO ActiveEventData VALUES (9, '购买商品%s次', '1', '0', '2', '10', 'ui_task_icon_9.png');
INSERT INTO ActiveEventData VALUES (10, '使用觉醒丹%s颗', '2', '0', '1', '10', 'ui_task_icon_10.png');
INSERT INTO ActiveEventData VALUES (11, '招募新武将%s名', '1', '0', '2', '10', 'ui_task_icon_11.png');
INSERT INTO ActiveEventData VALUES (12, '召唤新大臣%s名', '1', '200', '0', '10', 'ui_task_icon_12.png');
