/*
 * Maps an upgrade type to its store key and reads or writes the level under that key. Nothing is
 * cached here, so separate UpgradeLevels objects see the same levels. The named getters and
 * setters go through Level and SetLevel, which check the type before the key table is indexed.
 */
#include "gallery/catalogue/upgrade_levels.hpp"

#include "platform/prefs/prefs_store.hpp"

namespace gallery {
namespace {

// Read every frame by each visitor: made once.
const std::string& LevelKey(UpgradeType type) {
    static const std::string keys[] = {"Crowd_Tickets", "Crowd_Speed", "Crowd_Capacity"};
    // There is no bounds check here and a negative type would become a huge index, so callers test
    // Known first.
    return keys[static_cast<std::size_t>(type)];
}

bool Known(UpgradeType type) { return type >= UpgradeType::Tickets && type <= UpgradeType::Capacity; }

}  // namespace

std::string UpgradeTypeName(UpgradeType type) {
    switch (type) {
        case UpgradeType::Tickets: return "Tickets";
        case UpgradeType::Speed: return "Speed";
        case UpgradeType::Capacity: return "Capacity";
    }
    return "";
}

std::int32_t UpgradeLevels::Tickets() const { return Level(UpgradeType::Tickets); }
void UpgradeLevels::SetTickets(std::int32_t level) { SetLevel(UpgradeType::Tickets, level); }
std::int32_t UpgradeLevels::Speed() const { return Level(UpgradeType::Speed); }
void UpgradeLevels::SetSpeed(std::int32_t level) { SetLevel(UpgradeType::Speed, level); }
std::int32_t UpgradeLevels::Capacity() const { return Level(UpgradeType::Capacity); }
void UpgradeLevels::SetCapacity(std::int32_t level) { SetLevel(UpgradeType::Capacity, level); }

std::int32_t UpgradeLevels::Level(UpgradeType type) const {
    if (!Known(type)) return 0;
    return engine::PrefsStore::GetInt(LevelKey(type), 1);
}

// The level is stored as given; keeping it within MAX_UPGRADES_PROGRESS is up to the caller.
void UpgradeLevels::SetLevel(UpgradeType type, std::int32_t level) {
    if (!Known(type)) return;
    engine::PrefsStore::SetInt(LevelKey(type), level);
}

}  // namespace gallery
