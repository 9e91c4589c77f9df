-- Harem ladies 0 to 11, each in her own city: five intimacy bounds (the last is full intimacy),
-- morale per second and intimacy lost per second at stars 1 to 5, intimacy gained per touch,
-- place on the harem stage ("x-y", y from the bottom) and the mini figure "prefix-first-last-delay".
-- A later lady's city is deeper in the map and her morale larger (x2.5 per lady, x2 per star).
INSERT INTO T_Harem VALUES (0, '貂蝉', 2, '100-300-600-1000-1500', '2-4-8-16-32', '0.5-1.0-1.5-2.0-2.5', 10.0, '0.20-0.30', 'harem_mini_0_-1-6-0.15');
INSERT INTO T_Harem VALUES (1, '大乔', 9, '100-300-600-1000-1500', '5-10-20-40-80', '0.5-1.0-1.5-2.0-2.5', 10.0, '0.50-0.30', 'harem_mini_1_-1-6-0.15');
INSERT INTO T_Harem VALUES (2, '小乔', 16, '100-300-600-1000-1500', '12-24-48-96-192', '0.5-1.0-1.5-2.0-2.5', 10.0, '0.80-0.30', 'harem_mini_2_-1-6-0.15');
INSERT INTO T_Harem VALUES (3, '甄宓', 23, '100-300-600-1000-1500', '31-62-124-248-496', '0.5-1.0-1.5-2.0-2.5', 10.0, '0.20-0.40', 'harem_mini_3_-1-6-0.15');
INSERT INTO T_Harem VALUES (4, '蔡文姬', 30, '100-300-600-1000-1500', '78-156-312-624-1248', '0.5-1.0-1.5-2.0-2.5', 10.0, '0.50-0.40', 'harem_mini_4_-1-6-0.15');
INSERT INTO T_Harem VALUES (5, '步练师', 37, '100-300-600-1000-1500', '195-390-780-1560-3120', '0.5-1.0-1.5-2.0-2.5', 10.0, '0.80-0.40', 'harem_mini_5_-1-6-0.15');
INSERT INTO T_Harem VALUES (6, '糜夫人', 44, '100-300-600-1000-1500', '488-976-1952-3904-7808', '0.5-1.0-1.5-2.0-2.5', 10.0, '0.20-0.30', 'harem_mini_6_-1-6-0.15');
INSERT INTO T_Harem VALUES (7, '甘夫人', 51, '100-300-600-1000-1500', '1221-2442-4884-9768-19536', '0.5-1.0-1.5-2.0-2.5', 10.0, '0.50-0.30', 'harem_mini_7_-1-6-0.15');
INSERT INTO T_Harem VALUES (8, '王异', 58, '100-300-600-1000-1500', '3052-6104-12208-24416-48832', '0.5-1.0-1.5-2.0-2.5', 10.0, '0.80-0.30', 'harem_mini_8_-1-6-0.15');
INSERT INTO T_Harem VALUES (9, '卞夫人', 66, '100-300-600-1000-1500', '7629-15258-30516-61032-122064', '0.5-1.0-1.5-2.0-2.5', 10.0, '0.20-0.40', 'harem_mini_9_-1-6-0.15');
INSERT INTO T_Harem VALUES (10, '樊氏', 73, '100-300-600-1000-1500', '19073-38146-76292-152584-305168', '0.5-1.0-1.5-2.0-2.5', 10.0, '0.50-0.40', 'harem_mini_10_-1-6-0.15');
INSERT INTO T_Harem VALUES (11, '邹氏', 80, '100-300-600-1000-1500', '47684-95368-190736-381472-762944', '0.5-1.0-1.5-2.0-2.5', 10.0, '0.80-0.40', 'harem_mini_11_-1-6-0.15');

-- What the ladies say: three texts each, ids 100 x lady + 1 to 3.
INSERT INTO T_HaremDialogContent VALUES (1, '主公，今夜月色正好。');
INSERT INTO T_HaremDialogContent VALUES (2, '貂蝉愿为主公分忧。');
INSERT INTO T_HaremDialogContent VALUES (3, '主公的天下，便是貂蝉的天下。');
INSERT INTO T_HaremDialogContent VALUES (101, '主公，江东的风可还温柔？');
INSERT INTO T_HaremDialogContent VALUES (102, '大乔愿与主公共赏春色。');
INSERT INTO T_HaremDialogContent VALUES (103, '有主公在，大乔便安心了。');
INSERT INTO T_HaremDialogContent VALUES (201, '主公又来看小乔啦！');
INSERT INTO T_HaremDialogContent VALUES (202, '小乔给主公跳支舞吧。');
INSERT INTO T_HaremDialogContent VALUES (203, '主公可不许偷懒哦。');
INSERT INTO T_HaremDialogContent VALUES (301, '洛神赋可曾读过？');
INSERT INTO T_HaremDialogContent VALUES (302, '甄宓为主公研墨。');
INSERT INTO T_HaremDialogContent VALUES (303, '愿与主公白首不离。');
INSERT INTO T_HaremDialogContent VALUES (401, '臣妾为主公奏一曲胡笳。');
INSERT INTO T_HaremDialogContent VALUES (402, '文姬愿为主公修史。');
INSERT INTO T_HaremDialogContent VALUES (403, '乱世之中，唯主公可依。');
INSERT INTO T_HaremDialogContent VALUES (501, '后宫诸事，练师自会打理。');
INSERT INTO T_HaremDialogContent VALUES (502, '主公放心出征吧。');
INSERT INTO T_HaremDialogContent VALUES (503, '练师等主公凯旋。');
INSERT INTO T_HaremDialogContent VALUES (601, '妾身愿为主公守护后方。');
INSERT INTO T_HaremDialogContent VALUES (602, '主公保重身体。');
INSERT INTO T_HaremDialogContent VALUES (603, '糜氏一族永随主公。');
INSERT INTO T_HaremDialogContent VALUES (701, '主公仁德，百姓归心。');
INSERT INTO T_HaremDialogContent VALUES (702, '甘氏为主公祈福。');
INSERT INTO T_HaremDialogContent VALUES (703, '愿主公平安归来。');
INSERT INTO T_HaremDialogContent VALUES (801, '王异虽是女子，亦通兵法。');
INSERT INTO T_HaremDialogContent VALUES (802, '主公可要与我切磋？');
INSERT INTO T_HaremDialogContent VALUES (803, '凉州的风沙，可比不上主公的豪气。');
INSERT INTO T_HaremDialogContent VALUES (901, '主公辛苦，卞氏备了薄酒。');
INSERT INTO T_HaremDialogContent VALUES (902, '后宫和睦，主公无忧。');
INSERT INTO T_HaremDialogContent VALUES (903, '愿主公大业有成。');
INSERT INTO T_HaremDialogContent VALUES (1001, '主公终于来了！');
INSERT INTO T_HaremDialogContent VALUES (1002, '樊氏为主公煮茶。');
INSERT INTO T_HaremDialogContent VALUES (1003, '主公可要常来看看妾身。');
INSERT INTO T_HaremDialogContent VALUES (1101, '主公，妾身等您许久了。');
INSERT INTO T_HaremDialogContent VALUES (1102, '邹氏为主公更衣。');
INSERT INTO T_HaremDialogContent VALUES (1103, '愿主公一切顺遂。');

-- Which text a lady says: at every star the chances of her three entries are 1/2, 1/4 and 1/4
-- (binary fractions, so the draw's running subtraction always ends inside the range).
INSERT INTO T_HaremDialogInfo VALUES (0, '1', 1, '0.5-0.5-0.5-0.5-0.5');
INSERT INTO T_HaremDialogInfo VALUES (0, '2', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (0, '3', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (1, '101', 1, '0.5-0.5-0.5-0.5-0.5');
INSERT INTO T_HaremDialogInfo VALUES (1, '102', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (1, '103', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (2, '201', 1, '0.5-0.5-0.5-0.5-0.5');
INSERT INTO T_HaremDialogInfo VALUES (2, '202', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (2, '203', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (3, '301', 1, '0.5-0.5-0.5-0.5-0.5');
INSERT INTO T_HaremDialogInfo VALUES (3, '302', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (3, '303', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (4, '401', 1, '0.5-0.5-0.5-0.5-0.5');
INSERT INTO T_HaremDialogInfo VALUES (4, '402', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (4, '403', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (5, '501', 1, '0.5-0.5-0.5-0.5-0.5');
INSERT INTO T_HaremDialogInfo VALUES (5, '502', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (5, '503', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (6, '601', 1, '0.5-0.5-0.5-0.5-0.5');
INSERT INTO T_HaremDialogInfo VALUES (6, '602', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (6, '603', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (7, '701', 1, '0.5-0.5-0.5-0.5-0.5');
INSERT INTO T_HaremDialogInfo VALUES (7, '702', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (7, '703', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (8, '801', 1, '0.5-0.5-0.5-0.5-0.5');
INSERT INTO T_HaremDialogInfo VALUES (8, '802', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (8, '803', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (9, '901', 1, '0.5-0.5-0.5-0.5-0.5');
INSERT INTO T_HaremDialogInfo VALUES (9, '902', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (9, '903', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (10, '1001', 1, '0.5-0.5-0.5-0.5-0.5');
INSERT INTO T_HaremDialogInfo VALUES (10, '1002', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (10, '1003', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (11, '1101', 1, '0.5-0.5-0.5-0.5-0.5');
INSERT INTO T_HaremDialogInfo VALUES (11, '1102', 1, '0.25-0.25-0.25-0.25-0.25');
INSERT INTO T_HaremDialogInfo VALUES (11, '1103', 1, '0.25-0.25-0.25-0.25-0.25');
