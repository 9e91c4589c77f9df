#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include "Data/GameDatabase.h"
#include "GameArchiveManager/ArchiveFixture.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/ArchiveKeyTable.h"
#include "GameArchiveManager/ArchiveValue.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Log.h"

namespace {

// The stored texts at and just outside a key's range, and the value each is read as.
struct Bound {
    const char* name;
    std::string stored;
    long long readAs;
    bool inRange;  // read as it is stored
};

std::vector<Bound> boundsOf(const ArchiveValueRange& r) {
    const auto inRange = [&r](long long v) { return v >= r.low && v <= r.high; };
    return {{"BelowTheLowest", std::to_string(r.low - 1), r.low, false},
            {"AboveTheHighest", std::to_string(r.high + 1), r.high, false},
            {"IntMin", std::to_string(INT_MIN), std::clamp<long long>(INT_MIN, r.low, r.high), inRange(INT_MIN)},
            {"IntMax", std::to_string(INT_MAX), std::clamp<long long>(INT_MAX, r.low, r.high), inRange(INT_MAX)},
            {"NotANumber", "x7", std::clamp(0LL, r.low, r.high), false}};
}

// Every number key of the table, each bound just outside its range: read as the nearest value
// inside; its own bounds are read as they are.
TEST(ArchiveRangeTableTest, EveryNumberKeyReadsTheBoundsJustOutsideItsRangeAsTheNearestValueInside) {
    for (int k = 0; k < static_cast<int>(ArchiveKey::Count); ++k) {
        const ArchiveKeyDef& def = ArchiveKeyTable::get(static_cast<ArchiveKey>(k));
        const ArchiveValueRange& r = def.values;
        switch (def.encoding) {
            case ArchiveEncoding::Int:
            case ArchiveEncoding::Flag:
            case ArchiveEncoding::Int64:
                EXPECT_EQ(ArchiveValue::heldToRange(def.encoding, r, std::to_string(r.low)), std::nullopt) << def.pattern;
                EXPECT_EQ(ArchiveValue::heldToRange(def.encoding, r, std::to_string(r.high)), std::nullopt) << def.pattern;
                for (const Bound& b : boundsOf(r)) {
                    const std::optional<std::string> readAs =
                        b.inRange ? std::nullopt : std::optional<std::string>(std::to_string(b.readAs));
                    EXPECT_EQ(ArchiveValue::heldToRange(def.encoding, r, b.stored), readAs) << def.pattern << " " << b.name;
                }
                break;
            case ArchiveEncoding::Real:
                for (const Bound& b : boundsOf(r)) {
                    const std::optional<std::string> held = ArchiveValue::heldToRange(def.encoding, r, b.stored);
                    EXPECT_EQ(held.has_value(), !b.inRange) << def.pattern << " " << b.name;
                    EXPECT_FLOAT_EQ(ArchiveValue::toReal(held.value_or(b.stored)), static_cast<float>(b.readAs))
                        << def.pattern << " " << b.name;
                }
                break;
            case ArchiveEncoding::IntList:
            case ArchiveEncoding::Int64List: {
                // Items past the highest, and one item more than the list holds.
                std::string tooMany;
                for (int i = 0; i <= r.maxItems; ++i) tooMany += (i > 0 ? "-" : "") + std::to_string(r.high + 1);
                const std::optional<std::string> held = ArchiveValue::heldToRange(def.encoding, r, tooMany);
                ASSERT_TRUE(held.has_value()) << def.pattern;
                const std::vector<long long> items = ArchiveValue::toInt64List(*held);
                EXPECT_EQ(items.size(), static_cast<size_t>(r.maxItems)) << def.pattern;
                for (long long item : items) EXPECT_EQ(item, r.high) << def.pattern;
                EXPECT_EQ(ArchiveValue::heldToRange(def.encoding, r, std::to_string(r.low)), std::nullopt) << def.pattern;
                EXPECT_EQ(ArchiveValue::heldToRange(def.encoding, r, ""), std::nullopt) << def.pattern;
                break;
            }
            case ArchiveEncoding::Big:
                EXPECT_EQ(ArchiveValue::heldToRange(def.encoding, r, "-1"), "0") << def.pattern;
                EXPECT_EQ(ArchiveValue::heldToRange(def.encoding, r, std::to_string(INT_MIN)), "0") << def.pattern;
                EXPECT_EQ(ArchiveValue::heldToRange(def.encoding, r, std::to_string(INT_MAX)), std::nullopt) << def.pattern;
                EXPECT_EQ(ArchiveValue::heldToRange(def.encoding, r, "x7"), "0") << def.pattern;
                EXPECT_EQ(ArchiveValue::heldToRange(def.encoding, r, "1" + std::string(ArchiveValue::kBigDigits, '0')),
                          std::string(ArchiveValue::kBigDigits, '9'))
                    << def.pattern;
                EXPECT_EQ(ArchiveValue::heldToRange(def.encoding, r, std::string(ArchiveValue::kBigDigits, '9')), std::nullopt)
                    << def.pattern;
                break;
            case ArchiveEncoding::Text:
                EXPECT_EQ(ArchiveValue::heldToRange(def.encoding, r, "x7"), std::nullopt) << def.pattern;
                break;
        }
    }
}

using ArchiveRangeReadTest = ArchiveTest;

// The faults that stopped the game: a negative level index, a city id at the int limit, a
// negative balance. Each is read as the nearest valid value and logged once with its key.
TEST_F(ArchiveRangeReadTest, OutOfRangeValuesAreReadAsTheNearestValidValueAndLoggedOnceWithTheirKey) {
    storeRaw("kCurrentUnlocked_1_LevelIndex", "-1");
    storeRaw("kCurrentUnlocked_1_CityID", "2147483647");
    storeRaw("kCurrentDiamond", "-777");
    storeRaw("kSoldierLevelArcher", "junk");
    restart();
    s2d::ScopedLogCapture log;
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(archive_->getCurrentUnlockedLevelIndex(1), 0);
        EXPECT_EQ(archive_->getCurrentUnlockedCityID(1), 93);
        EXPECT_EQ(archive_->getCurrentDiamond(), BigInteger(0));
        EXPECT_EQ(archive_->getSoldierLevel(eSoldierType_Archer), 1);
    }
    EXPECT_EQ(log.sink().count("GameArchiveManager: kCurrentUnlocked_1_LevelIndex holds -1, outside its range; read as 0"), 1u);
    EXPECT_EQ(log.sink().count("GameArchiveManager: kCurrentUnlocked_1_CityID holds 2147483647, outside its range; read as 93"), 1u);
    EXPECT_EQ(log.sink().count("GameArchiveManager: kCurrentDiamond holds -777, outside its range; read as 0"), 1u);
    EXPECT_EQ(log.sink().count("GameArchiveManager: kSoldierLevelArcher holds junk, outside its range; read as 1"), 1u);
    // The stored texts stay until the game writes the keys.
    EXPECT_EQ(stored("kCurrentUnlocked_1_LevelIndex"), "-1");
}

// A balance of a million digits is read as the thousand-digit bound and never parsed whole.
TEST_F(ArchiveRangeReadTest, ABalanceOfAMillionDigitsIsReadAsTheThousandDigitBound) {
    storeRaw("kCurrentCoins", "1" + std::string(1000000, '0'));
    restart();
    s2d::ScopedLogCapture log;
    const BigInteger coins = archive_->getCurrentCoins();
    EXPECT_EQ(bigIntegerToString(coins), std::string(ArchiveValue::kBigDigits, '9'));
    EXPECT_EQ(log.sink().count("GameArchiveManager: kCurrentCoins holds 1000000000000000000000000000000000000000... "
                               "(1000001 characters), outside its range; read as "
                               "9999999999999999999999999999999999999999... (1000 characters)"),
              1u);
}

using ArchiveColumnsTest = ArchiveTest;

// A value at a far end of the key's value range: the low end, or the high end when `high`.
std::string farEndValue(const ArchiveKeyDef& def, const std::string& name, bool high) {
    const ArchiveValueRange& r = def.values;
    const long long end = high ? r.high : r.low;
    switch (def.encoding) {
        case ArchiveEncoding::Int:
        case ArchiveEncoding::Flag:
        case ArchiveEncoding::Int64:
            return std::to_string(end);
        case ArchiveEncoding::Real:
            return std::to_string(static_cast<double>(end));
        case ArchiveEncoding::IntList:
        case ArchiveEncoding::Int64List: {
            std::string list;
            for (int i = 0; i < r.maxItems; ++i) list += (i > 0 ? "-" : "") + std::to_string(end);
            return list;
        }
        case ArchiveEncoding::Big:
            return high ? std::string(ArchiveValue::kBigDigits, '9') : "0";
        case ArchiveEncoding::Text:
            return name;
    }
    return {};
}

// Every column the key table allows, each key at every id of its ranges, with a value at a far
// end of its value range (alternating low and high).
std::vector<std::pair<std::string, std::string>> everyColumnAtItsFarEnds() {
    std::vector<std::pair<std::string, std::string>> columns;
    for (int k = 0; k < static_cast<int>(ArchiveKey::Count); ++k) {
        const ArchiveKeyDef& def = ArchiveKeyTable::get(static_cast<ArchiveKey>(k));
        const ArchiveIdRange ids = def.ids.isUsed() ? def.ids : ArchiveIdRange{0, 0};
        const ArchiveIdRange subIds = def.subIds.isUsed() ? def.subIds : ArchiveIdRange{0, 0};
        for (int id = ids.first; id <= ids.last; ++id) {
            for (int subId = subIds.first; subId <= subIds.last; ++subId) {
                const std::optional<std::string> name = ArchiveKeyTable::keyName(def.key, id, subId);
                if (!name) continue;
                columns.emplace_back(*name, farEndValue(def, *name, columns.size() % 2 == 1));
            }
        }
    }
    return columns;
}

int columnsOfTheRow(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int columns = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(T_GameSave)", -1, &statement, nullptr) != SQLITE_OK) return -1;
    while (sqlite3_step(statement) == SQLITE_ROW) ++columns;
    sqlite3_finalize(statement);
    return columns;
}

// One save holding every key of every family at its ranges' far ends: it commits, the row then
// has every column and stays well below SQLite's limit, and a new start reads every value back.
TEST_F(ArchiveColumnsTest, ASaveWithEveryKeyAtItsRangesFarEndsCommitsAndEveryValueReadsBack) {
    const std::vector<std::pair<std::string, std::string>> columns = everyColumnAtItsFarEnds();
    ASSERT_EQ(static_cast<int>(columns.size()) + 1, ArchiveKeyTable::columnCount());
    {
        ArchiveTransaction save;
        for (const auto& [name, value] : columns) {
            ASSERT_TRUE(GameDatabase::getInstance()->setGameAValueForKey(name, value)) << name;
        }
        ASSERT_TRUE(save.commit());
    }
    restart();
    for (const auto& [name, value] : columns) {
        EXPECT_EQ(GameDatabase::getInstance()->getValueForKeyFromGameA(name.c_str(), "<none>"), value) << name;
        const std::optional<ArchiveKeyRef> ref = ArchiveKeyTable::findName(name);
        ASSERT_TRUE(ref.has_value()) << name;
        const ArchiveKeyDef& def = ArchiveKeyTable::get(ref->key);
        EXPECT_EQ(ArchiveValue::heldToRange(def.encoding, def.values, value), std::nullopt) << name << " is read as stored";
    }
    sqlite3* db = files_.openSecondArchiveConnection();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(columnsOfTheRow(db), ArchiveKeyTable::columnCount());
    EXPECT_LE(ArchiveKeyTable::columnCount() * 4, sqlite3_limit(db, SQLITE_LIMIT_COLUMN, -1) * 3)
        << "the row takes more than three quarters of the columns SQLite allows";
    sqlite3_close(db);
}

}  // namespace
