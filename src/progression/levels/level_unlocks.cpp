/*
 * Looks up level prices in a fixed table and keeps each level's state in PrefsStore under keys
 * built from its number. The window that sells levels reads Price and then calls MarkBought, after
 * which IsUnlocked finds the stored mark.
 */
#include "progression/levels/level_unlocks.hpp"

#include <array>

#include "platform/prefs/prefs_store.hpp"

namespace progression {

using engine::PrefsStore;

namespace {

// Position is the level minus one, so the order matters: level 1 is the first entry.
constexpr std::array<UnlockPrice, 7> kPrices{{
    {15'000'000.0, 60, "picture-o"},
    {500'000'000.0, 150, "tint"},
    {10'000'000'000.0, 300, "paint-brush"},
    {20'000'000'000.0, 400, "eyedropper"},
    {40'000'000'000.0, 500, "sun-o"},
    {80'000'000'000.0, 600, "star"},
    {160'000'000'000.0, 700, "diamond"},
}};

}  // namespace

std::optional<UnlockPrice> LevelUnlocks::Price(std::int32_t level) {
    // The range test comes before the cast, since level 0 would otherwise become a huge unsigned
    // index.
    if (level < 1 || level > static_cast<std::int32_t>(kPrices.size())) return std::nullopt;
    return kPrices[static_cast<std::size_t>(level - 1)];
}

bool LevelUnlocks::OpenFromStart(std::int32_t level) { return level == 0 || level == 8; }

bool LevelUnlocks::IsUnlocked(std::int32_t level) {
    if (OpenFromStart(level) || PrefsStore::GetInt(BoughtKey(level), 0) != 0) return true;
    // The secret picture has no price: the calendar's gift opens it in the gallery.
    return level == kSecretLevel && PrefsStore::GetInt("Art_" + std::to_string(level), 0) != 0;
}

void LevelUnlocks::MarkBought(std::int32_t level) { PrefsStore::SetInt(BoughtKey(level), 1); }

// OfflineEarnings spells this key itself and compares with exactly 1, so key and stored value must
// change together.
std::string LevelUnlocks::BoughtKey(std::int32_t level) { return "Gun_" + std::to_string(level); }

std::string LevelUnlocks::DesignedKey(std::int32_t level) { return "designed_" + std::to_string(level); }

bool LevelUnlocks::IsDesigned(std::int32_t level) { return PrefsStore::GetInt(DesignedKey(level), 0) != 0; }

}  // namespace progression
