/*
 * Runs the game data validator on the packaged files and on damaged copies of them. The fixture
 * copies the files to a temporary directory, opens both databases and loads the story and the
 * territory picture; a test then alters one of these and calls validate(), which hands their
 * present state to the validator and returns its problem lines. Untouched data must give no line,
 * while each kind of damage must give a line naming the table and row, or the story level, at
 * fault. A separate set of cases covers how the validator reads the placeholders of a format
 * string.
 */
#include "gamedata/GameDataValidator.h"
#include "gamedata/Tsv.h"

#include "Data/DatabaseKey.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;
using gamedata::GameDataValidator;
using gamedata::SqlDb;

namespace {

const std::string kPackaged = QUINDAR_GAMEDATA_DIR;

// A private copy of the packaged files, so a test can damage them.
class PackagedCopy {
public:
    // Leftovers are cleared first, since process ids come round again and copy_file throws when
    // its target exists. The name holds nothing but the process id, so two copies alive at once in
    // one process would share a directory and damage each other.
    PackagedCopy() : dir_(fs::temp_directory_path() / ("quindar-gamedata-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const char* name : {"gameplay", "gameA", "Storyline.json"}) {
            fs::copy_file(kPackaged + "/" + name, dir_ / name);
        }
    }
    ~PackagedCopy() {
        // The overload taking an error code keeps a failed removal from throwing out of the
        // destructor, which would end the whole test run.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }

private:
    fs::path dir_;
};

// Holds what one validation needs. GoogleTest builds a new fixture for each test and each
// parameter, so damage done in one never reaches the next.
class GameDataValidatorTest : public ::testing::Test {
protected:
    // Must stay the first member: members are built in this order and destroyed in reverse, so the
    // files exist before the databases open them, and the databases are gone before the directory
    // is removed.
    PackagedCopy copy_;
    SqlDb gameplay_{copy_.path("gameplay"), DatabaseKey::key()};
    SqlDb archive_{copy_.path("gameA"), DatabaseKey::key()};
    std::string story_ = gamedata::readFile(copy_.path("Storyline.json"));
    gamedata::TerritoryPicture picture_ = gamedata::TerritoryPicture::readPng(QUINDAR_TERRITORY_PICTURE);

    // Reads the fields at the moment of the call, so a test makes its changes first and validates
    // afterwards.
    std::vector<std::string> validate() { return GameDataValidator::validate(gameplay_, &archive_, story_, &picture_); }

    // Whether some problem line holds the text.
    static bool reports(const std::vector<std::string>& problems, const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    }
};

// Puts the whole problem list into a failure message, so a wording that no longer matches can be
// seen beside what was expected.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) {
        text += l + "\n";
    }
    return text;
}

}  // namespace

TEST_F(GameDataValidatorTest, PackagedDataPassesEveryCheck) {
    const auto problems = validate();
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_F(GameDataValidatorTest, PackagedFilesAreEncryptedWithTheDatabaseKey) {
    // An unencrypted SQLite file begins with these 15 characters and a zero byte, so finding them
    // here would mean the data was packaged in the clear.
    const std::string head = gamedata::readFile(copy_.path("gameplay")).substr(0, 15);
    EXPECT_NE(head, "SQLite format 3");
    SqlDb plain(copy_.path("gameplay"), "");
    EXPECT_FALSE(plain.readable());
    SqlDb wrongKey(copy_.path("gameA"), "not-the-real-key!");
    EXPECT_FALSE(wrongKey.readable());
}

struct Damage {
    // Also becomes the test's name, so it must be unique in the table and hold letters and digits
    // only.
    const char* name;
    const char* sql;       // applied to the game data
    const char* reported;  // a problem line must hold this
};

// GoogleTest finds this by its name and argument type; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// Joins the fixture with a parameter, which TEST_P needs, so each damage case starts from its own
// fresh copy of the data.
class GameDataDamageTest : public GameDataValidatorTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(GameDataDamageTest, DamagedDataIsReportedByTableAndRow) {
    // The statement changes the private copy through the same connection that validate() reads, so
    // nothing has to be reopened.
    gameplay_.exec(GetParam().sql);
    const auto problems = validate();
    EXPECT_TRUE(reports(problems, GetParam().reported)) << "expected \"" << GetParam().reported << "\" in:\n"
                                                        << joined(problems);
}

// The row in a message is not always the id in the statement: Minister id 1 is reported as row 2
// and T_Store id 103 as row 10. Several statements append to the packaged value with ||, so they
// still do damage when that value changes. Some cases turn on fine points: 0.15, 0.65 and 0.2 make
// exactly 1 in decimal, yet their single-precision running sum ends at 0.99999994; and
// 'shop_title.png' is split at its underscore, which leaves the piece 'shop'.
INSTANTIATE_TEST_SUITE_P(
    EachRule, GameDataDamageTest,
    ::testing::Values(
        // City 17 belongs to force 4 (state 3, cities 15 to 21).
        Damage{"CityMissingFromEveryForce", "UPDATE Team SET initial_cities = '15-16-18-19-20-21' WHERE id = 4",
               "City row 17: is in no force's initial cities"},
        Damage{"CityHeldByTwoForces", "UPDATE Team SET initial_cities = initial_cities || '-1' WHERE id = 3",
               "Team row 3: initial city 1 is force 2's too"},
        Damage{"CardsSummingToNineTenths", "UPDATE T_Cards SET probability = probability - 0.1 WHERE type = 0",
               "T_Cards row 7: the probabilities sum to 0.900000, not 1"},
        Damage{"CardsStoppingShortOfOneInSinglePrecision",
               "UPDATE T_Cards SET probability = CASE type WHEN 0 THEN 0.15 WHEN 1 THEN 0.65 WHEN 2 THEN 0.2 ELSE 0 END",
               "T_Cards row 7: the single-precision running sum ends at 0.99999994, below 1"},
        Damage{"MinisterSkillWithExtraPlaceholder", "UPDATE MinisterSkill SET text = text || '%d' WHERE id = 3",
               "MinisterSkill row 3: format"},
        Damage{"DailyEventWithExtraPlaceholder", "UPDATE ActiveEventData SET text = '%s/%s' WHERE kind = 5",
               "ActiveEventData row 5: format '%s/%s' asks for 2 values"},
        Damage{"GeneralSkillMissingItsSeconds", "UPDATE GeneralSkill SET pattern = '我方攻击提升%s' WHERE id = 13",
               "GeneralSkill row 13: format"},
        Damage{"ExchangeTextWithoutItsAmount", "UPDATE T_Store SET descriptions = '获得铜钱' WHERE id = 1",
               "T_Store row 1: format"},
        Damage{"StoreFrameHoldingTheListSeparator",
               "UPDATE T_Store SET titles = 'shop_title.png' WHERE id = 103", "T_Store row 10: titles piece 'shop'"},
        Damage{"ExchangeTitleHoldingTheListSeparator", "UPDATE T_Store SET titles = '铜钱_兑换' WHERE id = 2",
               "T_Store row 2: an exchange's title and description are one text each"},
        Damage{"SkillNameHoldingTheListSeparator",
               "UPDATE MyGeneralsOverview SET skill_names = replace(skill_names, '破阵·极', '破阵-极') WHERE id = 1",
               "MyGeneralsOverview row 2: holds 11 skill names for 10 skill levels"},
        Damage{"SkillDescriptionRepeatingItsName", "UPDATE GeneralSkill SET pattern = '士兵生命+%s' WHERE id = 1",
               "MyGeneralsOverview row 1: skill level 2's name '士兵生命' is repeated in its description"},
        Damage{"CourtLevelPayingNoMoreAKowtow",
               "UPDATE CourtLevelData SET kowtow_coins = (SELECT kowtow_coins FROM CourtLevelData WHERE level = 1) "
               "WHERE level = 2",
               "CourtLevelData row 2: kowtow coins do not rise"},
        Damage{"LaneGeneralThatDoesNotExist", "UPDATE NormalLevels SET g1 = 1099 WHERE id = 12",
               "NormalLevels row 12: enemy general 1099"},
        Damage{"LaneTableThatDoesNotExist", "UPDATE NormalLevels SET enemy_tables = 'S1-S2-S1' WHERE id = 3",
               "NormalLevels row 3: table EnemyGeneral_S2"},
        Damage{"CityOwningAStrangersLevels", "UPDATE City SET normal_levels = '7-8-9-10-11-12' WHERE id = 1",
               "City row 1: normal levels"},
        Damage{"OneWayNeighbour", "UPDATE City SET neighbours = neighbours || '-50' WHERE id = 1",
               "City row 1: neighbour 50 does not list this city back"},
        Damage{"RepeatedMaskColour", "UPDATE City SET mask_rgb = (SELECT mask_rgb FROM City WHERE id = 1) WHERE id = 2",
               "City row 2: mask colour"},
        Damage{"DialogueSkipped", "DELETE FROM T_MsgBox WHERE id >= 1300 AND id < 1400",
               "T_MsgBox: dialogue 13 (line ids 1300 to 1399) has no line"},
        Damage{"HaremChancesShortOfOne", "UPDATE T_HaremDialogInfo SET chances = '0.2-0.2-0.2-0.2-0.2' WHERE content_ids = '503'",
               "lady 5's chances at star 1 do not cover the whole draw"},
        Damage{"TutorialCourtStepOutOfReach", "UPDATE CourtStepData SET required_court_level = '6' WHERE step = 2",
               "CourtStepData row 2: the tutorial advances from court level 4"},
        Damage{"TutorialMinisterBeyondTheCoinsAtHand", "UPDATE Minister SET summon_price = '20' WHERE id = 1",
               "Minister row 2: the tutorial summons minister 1 at step 22"},
        Damage{"DrumThatNeedsNoRage", "UPDATE DrumsDatas SET rage_needed = '0' WHERE id = 2",
               "DrumsDatas row 3: rage needed must be above 0"},
        Damage{"MissingFallbackLook", "UPDATE T_SoldierAnimations SET id = 999 WHERE id = 1001",
               "T_SoldierAnimations: the fallback set 1001 is missing"},
        Damage{"FramePrefixHoldingTheRangeSeparator",
               "UPDATE Minister SET anim = 'minister-a_-1-2' WHERE id = 4", "Minister row 5: kowtow animation"},
        Damage{"EnemiesOutgrowingEveryGeneral", "UPDATE EnemyGeneral_S1 SET attack = attack || '0' WHERE level >= 200",
               "NormalLevels row 200: no general the player can have by then is as strong as its plain lanes"},
        Damage{"EliteKindOutOfItsPlace", "UPDATE EliteLevels SET battle_kind = '1' WHERE id = 1",
               "EliteLevels row 1: battle kind 1 at position 0 of city 1 must be 3"},
        Damage{"DefenceTablesOfUnequalLength", "DELETE FROM T_Def_YuNiChi WHERE level = 101",
               "T_Def_YuNiChi: holds 100 rows, the moat 101"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(GameDataValidatorTest, TemplateWithoutAnEntranceSkillIsReported) {
    // The statement needs no WHERE because the template holds a single row.
    archive_.exec("UPDATE T_GameSave SET kHasUnlockedGeneral_20_Skill = '0'");
    EXPECT_TRUE(reports(validate(), "gameA T_GameSave row 1: kHasUnlockedGeneral_20_Skill must be 1"));
}

TEST_F(GameDataValidatorTest, TerritoryPictureGivesEveryCityLandAndNothingElse) {
    // The colour is read from the table as text of the form r-g-b, so the test follows the data if
    // the city's colour changes.
    const auto colour = gameplay_.rows("SELECT mask_rgb FROM City WHERE id = 17").at(0).at(0);
    int r = 0, g = 0, b = 0;
    ASSERT_EQ(std::sscanf(colour.c_str(), "%d-%d-%d", &r, &g, &b), 3);
    int erased = 0;
    // A pixel is four bytes, red, green, blue and alpha. Clearing the alpha alone turns the city's
    // land transparent; its colour stays but no longer counts as land, nor as a stray opaque
    // pixel.
    for (size_t i = 0; i < picture_.rgba.size(); i += 4) {
        if (picture_.rgba[i] == r && picture_.rgba[i + 1] == g && picture_.rgba[i + 2] == b) {
            picture_.rgba[i + 3] = 0;
            ++erased;
        }
    }
    // Had no pixel matched, the picture would be unchanged and the checks below would test
    // nothing.
    ASSERT_GT(erased, 0);
    // Bytes 0 and 3 are the red and alpha of the first pixel, which is why the message below
    // counts exactly 1.
    picture_.rgba[3] = 255;  // an opaque corner pixel of no city's colour
    picture_.rgba[0] = 1;
    const auto problems = validate();
    EXPECT_TRUE(reports(problems, "City row 17: has no land in statemap2.png")) << joined(problems);
    EXPECT_TRUE(reports(problems, "statemap2.png: 1 opaque pixels belong to no city")) << joined(problems);
}

TEST_F(GameDataValidatorTest, StoryLinesOfTheWrongFormAreReported) {
    // Each level carries one fault: city 0 in the level name, a story in the tutorial's city 1, a
    // moment the validator does not know, a line without the KeyEvent that the last one has, and a
    // double space, which leaves an empty page between two others. Replacing the whole story may
    // bring up further problems, which do no harm because reports() looks for single texts.
    story_ = R"({"0-1": {"战前": []}, "1-3": {"战前": []}, "3-2": {"战后": []}, "4-4": {"战胜": [{"Name": "敌将", "Content": "杀！"}]},
                 "5-1": {"战败": [{"Name": "关羽", "Content": "两页之间  空了一页", "KeyEvent": false}]}})";
    const auto problems = validate();
    EXPECT_TRUE(reports(problems, "Storyline.json \"0-1\": not a level name")) << joined(problems);
    EXPECT_TRUE(reports(problems, "Storyline.json \"1-3\": the tutorial's levels (city 1) carry no story"))
        << joined(problems);
    EXPECT_TRUE(reports(problems, "Storyline.json \"3-2\": unknown moment")) << joined(problems);
    EXPECT_TRUE(reports(problems, "Storyline.json \"4-4\" 战胜 line 1: needs")) << joined(problems);
    EXPECT_TRUE(reports(problems, "Storyline.json \"5-1\" 战败 line 1: text has an empty page")) << joined(problems);
}

// The buy offer of a buff level's general follows the level's story before the battle.
TEST_F(GameDataValidatorTest, ABuffLevelWithoutAStoryBeforeItsBattleIsReported) {
    // The search text includes the line break and the four-space indent, so it depends on how the
    // story file is laid out; the assertion below stops the test if that changes.
    const size_t at = story_.find("\"7-6\": {\n    \"战前\"");
    ASSERT_NE(at, std::string::npos);
    // Skips the opening quote and overwrites the three characters 7-6, so the story now belongs to
    // another level and 7-6 has none before its battle.
    story_.replace(at + 1, 3, "7-5");
    const auto problems = validate();
    EXPECT_TRUE(reports(problems, "BuffLevelData row 1: level 7-6 tells no story before its battle")) << joined(problems);
    // The control: 14-6 keeps its story, so the rule must report the renamed level without
    // reporting this one.
    EXPECT_FALSE(reports(problems, "level 14-6 tells no story")) << joined(problems);
}

// Pairs a format with the kinds of value it asks for, one letter each in order: s for text, i for
// an integer, r for a real number and ? for what is not accepted. Thus "%-8.2lf|%5s" gives "rs",
// since flags, width, precision and length do not alter the kind; "100%%" asks for nothing, and
// the lone percent sign ending "50%" gives "?".
struct Placeholders {
    const char* format;
    const char* kinds;
};

void PrintTo(const Placeholders& p, std::ostream* out) { *out << '"' << p.format << '"'; }

class PlaceholderKindsTest : public ::testing::TestWithParam<Placeholders> {};

TEST_P(PlaceholderKindsTest, ReadsTheValuesAFormatAsksFor) {
    EXPECT_EQ(GameDataValidator::placeholderKinds(GetParam().format), GetParam().kinds);
}

INSTANTIATE_TEST_SUITE_P(Formats, PlaceholderKindsTest,
                         ::testing::Values(Placeholders{"磕头铜钱增加%.0f%%", "r"}, Placeholders{"100%%", ""},
                                           Placeholders{"%s，持续%d秒", "si"}, Placeholders{"%-8.2lf|%5s", "rs"},
                                           Placeholders{"%n", "?"}, Placeholders{"%c", "?"}, Placeholders{"50%", "?"},
                                           Placeholders{"plain", ""}),
                         [](const ::testing::TestParamInfo<Placeholders>& info) {
                             // The formats hold characters that a test name may not, so the names
                             // are made from the index instead.
                             return "Format" + std::to_string(info.index);
                         });
