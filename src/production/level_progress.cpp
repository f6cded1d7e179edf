#include "production/level_progress.hpp"

#include "production/ui_party_container.hpp"

float LevelProgressPercent(const std::vector<engine::Ref<UiPartyContainer>>& slots) {
    if (slots.empty()) return 0;
    const float share = 100.0f / static_cast<float>(slots.size());
    float sum = 0;
    for (const auto& slot : slots) {
        if (slot) sum += share * slot->curProgres / slot->maxProgres;
    }
    return sum;
}
