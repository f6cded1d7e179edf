/*
 * Looks up the allowed range for a saved key, tests values against it, and checks the range table
 * itself. A key can match an entry whole, by a beginning followed by numbers, or by an ending, and
 * a key that matches nothing gives null. The range found then decides whether a value is accepted.
 */
#include "core/saves/stored_ranges.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using core::FindStoredRange;
using core::InStoredRange;

TEST(StoredRanges, EveryKindOfKeyFindsItsOwnEntry) {
    // Some beginnings contain others: countMoneyInSecondsAdded30 also starts with
    // countMoneyInSeconds, and the ads upgrade keys with the plain upgrade one. The longer entry
    // has to win, or the value would be held to the wrong range.
    const std::pair<const char*, const char*> cases[] = {
        {"curMoney", "curMoney"},
        {"curGear", "curGear"},
        {"lvl30", "lvl"},
        {"curPrice_112", "curPrice_"},
        {"countMoneyInSeconds30", "countMoneyInSeconds"},
        {"countMoneyInSecondsAdded30", "countMoneyInSecondsAdded"},
        {"Upgrade_partyUpgrade_0_3", "Upgrade_partyUpgrade_"},
        {"Upgrade_partyUpgrade_ads_0_3", "Upgrade_partyUpgrade_ads_"},
        {"isUse_partyUpgrade_ads_2_10", "isUse_partyUpgrade_ads_"},
        {"UpgradetapOnCell", "UpgradetapOnCell"},
        {"Mona Lisa_zoom", "_zoom"},
        {"The Great Wave_rotation", "_rotation"},
    };
    for (const auto& [key, name] : cases) {
        const auto* range = FindStoredRange(key);
        ASSERT_NE(range, nullptr) << key;
        EXPECT_EQ(range->name, name) << key;
    }
    // Near misses: lvl has no number, lvl3a has a letter after it, _zoom has nothing before the
    // ending, and curMoneyX adds to a whole key.
    for (const char* other : {"lvl", "lvlx", "lvl3a", "curMoneyX", "_zoom", "LastBonusId", "designed_3", "Language"}) {
        EXPECT_EQ(FindStoredRange(other), nullptr) << other;
    }
}

TEST(StoredRanges, OnlyFiniteValuesWithinTheBoundsAreInRange) {
    const auto& gear = *FindStoredRange("curGear");
    const auto& money = *FindStoredRange("curMoney");
    const auto& income = *FindStoredRange("curMoneyInSecond");
    const double infinity = std::numeric_limits<double>::infinity();
    // Both ends belong to the range, as 0 and 100 do for gear. Money may go below zero, income may
    // not.
    const struct {
        const core::StoredRange& range;
        double value;
        bool inRange;
    } cases[] = {
        {gear, 0, true},
        {gear, 100, true},
        {gear, 101, false},
        {gear, -1, false},
        {money, -250, true},
        {money, 1e19, true},
        {money, infinity, false},
        {income, 3e38, false},
        {income, -1, false},
        {income, 12.5, true},
        {income, std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InStoredRange(c.range, c.value), c.inRange) << c.range.name << " " << c.value;
    }
}

TEST(StoredRanges, EveryRangeLiesWithinWhatItsTypeHolds) {
    for (const auto& range : core::StoredRanges()) {
        EXPECT_LE(range.low, range.high) << range.name;
        if (range.type == core::StoredType::Float) {
            // Strictly below the float maximum, while an int's bounds may equal its limits.
            EXPECT_LT(range.high, std::numeric_limits<float>::max()) << range.name;
        }
        if (range.type == core::StoredType::Int) {
            EXPECT_GE(range.low, std::numeric_limits<std::int32_t>::min()) << range.name;
            EXPECT_LE(range.high, std::numeric_limits<std::int32_t>::max()) << range.name;
        }
    }
}

}  // namespace
