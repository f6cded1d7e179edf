/*
 * Computes how complete a level is from its slots' progress, for a given list or for the level
 * selected in the wallet.
 */
#include "production/level_progress.hpp"

#include "core/economy/wallet.hpp"
#include "production/level_slots.hpp"
#include "production/ui_party_container.hpp"

namespace production {

float LevelProgressPercent(const std::vector<engine::Ref<UiPartyContainer>>& slots) {
    if (slots.empty()) return 0;
    const float share = 100.0f / static_cast<float>(slots.size());
    float sum = 0;
    for (const auto& slot : slots) {
        // A null slot adds nothing but still counts in the share: three full slots and one null
        // give 75.
        if (slot) sum += share * slot->curProgres / slot->maxProgres;
    }
    return sum;
}

float CurrentLevelPercent() {
    const auto level = core::Wallet::IdCurGunSelect();
    const auto& levels = LevelSlots::allUiPartyContainers;
    if (level < 0 || level >= static_cast<std::int32_t>(levels.size())) return 0;
    return LevelProgressPercent(levels[static_cast<std::size_t>(level)]);
}

}  // namespace production
