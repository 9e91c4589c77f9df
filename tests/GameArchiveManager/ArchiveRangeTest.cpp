#include <algorithm>
#include <climits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "GameArchiveManager/ArchiveFixture.h"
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

}  // namespace
