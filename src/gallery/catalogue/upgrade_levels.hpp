#pragma once
// The three gallery upgrades and their levels ("Crowd_Tickets",
// "Crowd_Speed", "Crowd_Capacity", each 1 by default), read from the store on
// every use; a write stores the level without flushing the store.

#include <cstdint>
#include <string>

namespace gallery {

enum class UpgradeType : std::int32_t { Tickets = 0, Speed = 1, Capacity = 2 };

// The highest level of every gallery upgrade.
constexpr std::int32_t MAX_UPGRADES_PROGRESS = 40;

// "Tickets", "Speed", "Capacity"; empty for any other value.
std::string UpgradeTypeName(UpgradeType type);

struct UpgradeLevels {
    std::int32_t Tickets() const;
    void SetTickets(std::int32_t level);
    std::int32_t Speed() const;
    void SetSpeed(std::int32_t level);
    std::int32_t Capacity() const;
    void SetCapacity(std::int32_t level);

    // The level of a type; 0 for any other value.
    std::int32_t Level(UpgradeType type) const;
    void SetLevel(UpgradeType type, std::int32_t level);
};

}  // namespace gallery
