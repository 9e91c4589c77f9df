-- Every table of the game-data file "gameplay". The loaders read columns by position, so the
-- column order here is the format; names are read only where noted (T_Assets by column name,
-- T_SoldierAnimations "id" and "description", T_Store "orderid").
-- Big numbers and every list are TEXT: a REAL column would turn 10^20 into "1.0e+20", and an
-- INTEGER-affinity column would convert a list that looks numeric. Lists split at "-" unless a
-- comment names "+" or "_"; an empty list is the empty text.

-- Single values and battle tables
CREATE TABLE T_Assets (id INTEGER PRIMARY KEY, InitialCoins TEXT, InitialDiamond TEXT, InitialPrestige TEXT, InitialToken TEXT);
CREATE TABLE T_Battle (id INTEGER, time_type0 INTEGER, time_other INTEGER, unused_real REAL, unused_int INTEGER);
-- Ranges "prefix-first-last"; the table stores dead before hurt.
CREATE TABLE T_SoldierAnimations (id INTEGER, description TEXT, attack1 TEXT, attack2 TEXT, charge TEXT, dead TEXT, hurt TEXT, idle TEXT, pose TEXT);

-- Court, ministers, runners, drums
-- pair7 splits at "+"; anim is "prefix-first-last"; pos is "x-y".
CREATE TABLE Minister (id INTEGER, name TEXT, text2 TEXT, big3 TEXT, real4 REAL, big5 TEXT, real6 REAL, pair7 TEXT, anim TEXT, pos TEXT, portrait TEXT, bonus_kinds TEXT, list12 TEXT, list13 TEXT, text14 TEXT, skill_type INTEGER, skill_values TEXT, currency TEXT, summon_price TEXT);
-- Row r is level r + 1 of every minister; for minister j: cost_j (big), yield_j (big), spare_j (not read).
CREATE TABLE MinisterData (lvl INTEGER, cost_0 TEXT, yield_0 TEXT, spare_0 TEXT, cost_1 TEXT, yield_1 TEXT, spare_1 TEXT, cost_2 TEXT, yield_2 TEXT, spare_2 TEXT, cost_3 TEXT, yield_3 TEXT, spare_3 TEXT, cost_4 TEXT, yield_4 TEXT, spare_4 TEXT, cost_5 TEXT, yield_5 TEXT, spare_5 TEXT, cost_6 TEXT, yield_6 TEXT, spare_6 TEXT, cost_7 TEXT, yield_7 TEXT, spare_7 TEXT, cost_8 TEXT, yield_8 TEXT, spare_8 TEXT, cost_9 TEXT, yield_9 TEXT, spare_9 TEXT, cost_10 TEXT, yield_10 TEXT, spare_10 TEXT, cost_11 TEXT, yield_11 TEXT, spare_11 TEXT, cost_12 TEXT, yield_12 TEXT, spare_12 TEXT, cost_13 TEXT, yield_13 TEXT, spare_13 TEXT, cost_14 TEXT, yield_14 TEXT, spare_14 TEXT, cost_15 TEXT, yield_15 TEXT, spare_15 TEXT, cost_16 TEXT, yield_16 TEXT, spare_16 TEXT, cost_17 TEXT, yield_17 TEXT, spare_17 TEXT, cost_18 TEXT, yield_18 TEXT, spare_18 TEXT, cost_19 TEXT, yield_19 TEXT, spare_19 TEXT, cost_20 TEXT, yield_20 TEXT, spare_20 TEXT, cost_21 TEXT, yield_21 TEXT, spare_21 TEXT, cost_22 TEXT, yield_22 TEXT, spare_22 TEXT, cost_23 TEXT, yield_23 TEXT, spare_23 TEXT, cost_24 TEXT, yield_24 TEXT, spare_24 TEXT, cost_25 TEXT, yield_25 TEXT, spare_25 TEXT, cost_26 TEXT, yield_26 TEXT, spare_26 TEXT, cost_27 TEXT, yield_27 TEXT, spare_27 TEXT);
CREATE TABLE T_MinisterAddtion (id INTEGER, text TEXT);
CREATE TABLE MinisterSkill (id INTEGER, text TEXT);
CREATE TABLE T_Runners (id INTEGER, name TEXT, description TEXT, base_bonus REAL, bonus_per_level REAL, base_price TEXT, price_growth REAL, pair7 TEXT, anim TEXT, pos TEXT, portrait TEXT);
CREATE TABLE Office (id INTEGER, min_cities INTEGER, title TEXT);
CREATE TABLE CourtLevelData (level INTEGER, prestige_threshold TEXT, kowtow_coins TEXT);
CREATE TABLE CourtStepData (step INTEGER, required_court_level TEXT, coin_cost TEXT, awaken_cap TEXT);
-- upgrade_costs splits at "+".
CREATE TABLE DrumsDatas (id INTEGER, rage_needed TEXT, soldiers_per_lane TEXT, general_chance TEXT, upgrade_costs TEXT);

-- Map, forces and levels
CREATE TABLE State (id INTEGER, name TEXT, cities TEXT);
-- elite_levels splits at "+".
CREATE TABLE City (id INTEGER, state_id INTEGER, name TEXT, picture TEXT, map_x TEXT, map_y TEXT, normal_levels TEXT, elite_levels TEXT, awaken_pills TEXT, neighbours TEXT, mask_rgb TEXT, debris_general INTEGER, debris_count INTEGER, kind INTEGER);
CREATE TABLE Team (id INTEGER, name TEXT, initial_cities TEXT, rgb TEXT);
-- soldiers, soldier_levels and the three reinf_ lists split at "+".
CREATE TABLE NormalLevels (id INTEGER, g0 INTEGER, g0_lv INTEGER, g1 INTEGER, g1_lv INTEGER, g2 INTEGER, g2_lv INTEGER, coins TEXT, prestige TEXT, exp TEXT, enemy_tables TEXT, soldiers TEXT, soldier_levels TEXT, reinf_ids TEXT, reinf_tables TEXT, reinf_levels TEXT);
-- coins is a real as text; soldiers and soldier_levels split at "+".
CREATE TABLE EliteLevels (id INTEGER, g0 INTEGER, g0_lv INTEGER, g1 INTEGER, g1_lv INTEGER, g2 INTEGER, g2_lv INTEGER, coins TEXT, prestige TEXT, battle_kind TEXT, exp TEXT, enemy_tables TEXT, first_clear_diamonds INTEGER, soldiers TEXT, soldier_levels TEXT);
CREATE TABLE T_SoldierEnemy (c0 INTEGER, c1 TEXT, big2 TEXT, real3 REAL, big4 TEXT, big5 TEXT, big6 TEXT, big7 TEXT, real8 REAL, real9 REAL);

-- Soldiers, generals and equipment
-- SoldierBaseData_t is soldier class t + 1.
CREATE TABLE SoldierBaseData_0 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, soldiers_per_lane INTEGER);
CREATE TABLE SoldierBaseData_1 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, soldiers_per_lane INTEGER);
CREATE TABLE SoldierBaseData_2 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, soldiers_per_lane INTEGER);
CREATE TABLE SoldierBaseData_3 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, soldiers_per_lane INTEGER);
CREATE TABLE SoldierTrainData (id INTEGER, class_names TEXT, bonus_texts TEXT, descriptions TEXT, advance_costs TEXT);
-- StateTechnology_k is technology kind k (0 soldier attack, 1 general critical hit, 2 general skill damage, 3 soldier hit points); row i is level i.
CREATE TABLE StateTechnology_0 (level INTEGER, required_court_level TEXT, bonus TEXT, cost TEXT);
CREATE TABLE StateTechnology_1 (level INTEGER, required_court_level TEXT, bonus TEXT, cost TEXT);
CREATE TABLE StateTechnology_2 (level INTEGER, required_court_level TEXT, bonus TEXT, cost TEXT);
CREATE TABLE StateTechnology_3 (level INTEGER, required_court_level TEXT, bonus TEXT, cost TEXT);
-- skill_numbers, weapon_kinds, weapon_values and weapon_prices split at "+".
CREATE TABLE MyGeneralsOverview (id INTEGER, name TEXT, num2 INTEGER, own_arm INTEGER, soldier_arm INTEGER, unlock_city TEXT, portrait TEXT, pic7 TEXT, pic8 TEXT, skill_names TEXT, skill_ladder TEXT, skill_values TEXT, skill_base TEXT, skill_base_upg TEXT, skill_numbers TEXT, buy_currency TEXT, buy_price TEXT, aptitude TEXT, weapon_names TEXT, weapon_texts TEXT, locked_text TEXT, weapon_kinds TEXT, weapon_values TEXT, weapon_prices TEXT, weapon_frames TEXT, power_factor TEXT, debris_needed INTEGER, debris_price INTEGER);
-- MyGeneral_n is player general n (0 to 20); row r is level r + 1.
CREATE TABLE MyGeneral_0 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_1 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_2 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_3 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_4 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_5 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_6 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_7 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_8 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_9 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_10 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_11 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_12 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_13 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_14 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_15 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_16 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_17 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_18 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_19 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE MyGeneral_20 (level INTEGER, attack TEXT, defence TEXT, hp TEXT, upgrade_cost TEXT, note TEXT);
CREATE TABLE EnemyGeneralsOverview (id INTEGER, name TEXT, own_arm INTEGER, soldier_arm INTEGER, text4 TEXT, portrait TEXT, animation_id INTEGER);
-- One EnemyGeneral_<name> table per name the levels' table-name lists use, all with these
-- columns; <name> is letters, digits and "_". Row r is level r + 1.
CREATE TABLE EnemyGeneral_S1 (level INTEGER, attack TEXT, defence TEXT, hp TEXT);
CREATE TABLE EnemyGeneral_1003 (level INTEGER, attack TEXT, defence TEXT, hp TEXT);
CREATE TABLE EnemyGeneral_1004 (level INTEGER, attack TEXT, defence TEXT, hp TEXT);
CREATE TABLE GeneralSkill (id INTEGER, is_battle_skill INTEGER, pattern TEXT);
CREATE TABLE MyEquipDescribe (id INTEGER, text1 TEXT, text2 TEXT);
CREATE TABLE EquipData (level INTEGER, value TEXT, coin_cost TEXT);
CREATE TABLE AwakeningData (step INTEGER, pill_cost TEXT);
CREATE TABLE GeneralSkillUpgData (level INTEGER, exp_cost TEXT);
CREATE TABLE BuffLevelData (id INTEGER, city_id INTEGER, level_index INTEGER, generals TEXT);

-- Defence buildings: the same columns and row count in all four; row r is level r + 1.
CREATE TABLE T_Def_LiuXingNu (level INTEGER, coin_cost TEXT, morale_cost TEXT, strength INTEGER);
CREATE TABLE T_Def_YuNiChi (level INTEGER, coin_cost TEXT, morale_cost TEXT, strength INTEGER);
CREATE TABLE T_Def_GongJianTa (level INTEGER, coin_cost TEXT, morale_cost TEXT, strength INTEGER);
CREATE TABLE T_Def_DiCiTai (level INTEGER, coin_cost TEXT, morale_cost TEXT, strength INTEGER);

-- Store, rewards, tasks, dialogues and the harem
-- titles, descriptions and items split at "_"; read in orderid order.
CREATE TABLE T_Store (id INTEGER, icon TEXT, titles TEXT, descriptions TEXT, currency INTEGER, price TEXT, items TEXT, orderid INTEGER);
CREATE TABLE T_Cards (type INTEGER, probability REAL, name TEXT, icon TEXT, amount1 TEXT, amount2 TEXT);
CREATE TABLE T_AchievementType (id INTEGER, kind INTEGER, level_count INTEGER);
CREATE TABLE T_AchievementData (id INTEGER, level INTEGER, text TEXT, kind INTEGER, target TEXT, diamonds INTEGER);
CREATE TABLE ActiveEventData (kind INTEGER, text TEXT, target TEXT, coin_multiplier TEXT, hours TEXT, activity TEXT, icon TEXT);
-- Dialogue n holds the line ids 100n to 100n + 99; spaces in text separate its pages.
CREATE TABLE T_MsgBox (id INTEGER, speaker TEXT, text TEXT, portrait TEXT, emphasis INTEGER);
-- mini_anim is "prefix-first-last-delay".
CREATE TABLE T_Harem (id INTEGER, name TEXT, city_id INTEGER, star_bounds TEXT, output_per_star TEXT, loss_per_star TEXT, gain_per_touch REAL, pos TEXT, mini_anim TEXT);
CREATE TABLE T_HaremDialogContent (id INTEGER, text TEXT);
CREATE TABLE T_HaremDialogInfo (lady INTEGER, content_ids TEXT, num INTEGER, chances TEXT);
