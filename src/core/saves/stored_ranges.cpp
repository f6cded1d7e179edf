#include "core/saves/stored_ranges.hpp"

#include <array>
#include <cmath>
#include <limits>

namespace core {
namespace {

using Form = StoredKeyForm;
using Type = StoredType;

// Amounts of money per second, per tap and prices are single-precision; this
// bound leaves room for every multiplier the game applies before a float overflows.
constexpr double kLargestAmount = 1e30;
// Money is a double, but its text runs out of suffixes at Sx (1e21) and grows
// without end beyond; a thousand Sx is far beyond anything a run reaches.
constexpr double kLargestMoney = 1e24;
// Upgrade counts go into integer price products.
constexpr double kLargestUpgradeCount = 1e6;
constexpr double kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr double kIntMax = std::numeric_limits<std::int32_t>::max();

constexpr std::array kRanges = {
    // The wallet; a balance below zero is allowed.
    StoredRange{"curMoney", Form::Whole, Type::NumberText, -kLargestMoney, kLargestMoney},
    StoredRange{"curGems", Form::Whole, Type::Int, kIntMin, kIntMax},
    StoredRange{"curMoneyInSecond", Form::Whole, Type::Float, 0, kLargestAmount},
    StoredRange{"cellProduction", Form::Whole, Type::Float, 0, 1e12},
    StoredRange{"curGear", Form::Whole, Type::Int, 0, 100},
    StoredRange{"maxTimeOffline", Form::Whole, Type::Float, 0, 1e6},
    // Prestige points are earned one a minute; PR_time counts the seconds of the current minute.
    StoredRange{"curPrestigeLvl", Form::Whole, Type::Float, 0, 1e6},
    StoredRange{"tempPrestige", Form::Whole, Type::Float, 0, 1e6},
    StoredRange{"PR_time", Form::Whole, Type::Float, 0, 60},
    // Levels are numbered by the two-digit prefix of their picture files.
    StoredRange{"CurrentLevel", Form::Whole, Type::Int, 0, 99},
    // The upgrade buttons; -1 is what a free purchase through an ad leaves behind.
    StoredRange{"UpgradeofflineCells", Form::Whole, Type::Int, -1, kLargestUpgradeCount},
    StoredRange{"UpgradeofflineTime", Form::Whole, Type::Int, -1, kLargestUpgradeCount},
    StoredRange{"UpgradetapOnCell", Form::Whole, Type::Int, -1, kLargestUpgradeCount},
    StoredRange{"Upgrade_partyUpgrade_", Form::Numbered, Type::Int, -1, kLargestUpgradeCount},
    StoredRange{"Upgrade_partyUpgrade_ads_", Form::Numbered, Type::Int, -1, kLargestUpgradeCount},
    StoredRange{"isUse_partyUpgrade_", Form::Numbered, Type::Int, 0, 1},
    StoredRange{"isUse_partyUpgrade_ads_", Form::Numbered, Type::Int, 0, 1},
    // Producer slots.
    StoredRange{"lvl", Form::Numbered, Type::Float, 0, 1e9},
    StoredRange{"curPrice_", Form::Numbered, Type::Float, 0, kLargestAmount},
    StoredRange{"curProgres", Form::Numbered, Type::Float, 0, 1e9},
    StoredRange{"countMoneyInSeconds", Form::Numbered, Type::Float, 0, kLargestAmount},
    StoredRange{"countMoneyInSecondsAdded", Form::Numbered, Type::Float, 0, kLargestAmount},
    StoredRange{"isFocus", Form::Numbered, Type::Int, 0, 1},
    // The turntable under each picture: its scale and its turn in degrees.
    StoredRange{"_zoom", Form::AfterPicture, Type::Float, 0.1, 10},
    StoredRange{"_rotation", Form::AfterPicture, Type::Float, -360, 360},
};

bool IsItemNumbers(std::string_view text) {
    if (text.empty() || text.back() < '0' || text.back() > '9') return false;
    for (char c : text) {
        if ((c < '0' || c > '9') && c != '_') return false;
    }
    return true;
}

bool Matches(const StoredRange& range, std::string_view key) {
    switch (range.form) {
        case Form::Whole: return key == range.name;
        case Form::Numbered: return key.starts_with(range.name) && IsItemNumbers(key.substr(range.name.size()));
        case Form::AfterPicture: return key.size() > range.name.size() && key.ends_with(range.name);
    }
    return false;
}

}  // namespace

std::span<const StoredRange> StoredRanges() { return kRanges; }

const StoredRange* FindStoredRange(std::string_view key) {
    for (const StoredRange& range : kRanges) {
        if (Matches(range, key)) return &range;
    }
    return nullptr;
}

bool InStoredRange(const StoredRange& range, double value) {
    return std::isfinite(value) && value >= range.low && value <= range.high;
}

}  // namespace core
