#include "production/slot_prefs.hpp"

#include <cmath>

#include "core/formatting/general_number.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "production/ui_party_container.hpp"

using engine::PrefsStore;

namespace production {

float SlotPrefs::LoadFloat(const std::string& name, float fallback, float low, float high) const {
    const std::string key = slot_.PrefsKey(name);
    const float stored = PrefsStore::GetFloat(key, fallback);
    float value = stored;
    if (!std::isfinite(value)) {
        value = fallback;
    } else if (value < low) {
        value = low;
    } else if (value > high) {
        value = high;
    }
    if (value != stored) ReportRepair(key, core::FormatFloat(stored), core::FormatFloat(value));
    return value;
}

std::int32_t SlotPrefs::LoadFlag(const std::string& name) const {
    const std::string key = slot_.PrefsKey(name);
    const std::int32_t stored = PrefsStore::GetInt(key, 0);
    const std::int32_t value = stored <= 0 ? 0 : 1;
    if (value != stored) ReportRepair(key, std::to_string(stored), std::to_string(value));
    return value;
}

void SlotPrefs::SaveFloat(const std::string& name, float value) const {
    PrefsStore::SetFloat(slot_.PrefsKey(name), value);
}

void SlotPrefs::SaveInt(const std::string& name, std::int32_t value) const {
    PrefsStore::SetInt(slot_.PrefsKey(name), value);
}

void SlotPrefs::Flush() { PrefsStore::Save(); }

void SlotPrefs::ReportRepair(const std::string& key, const std::string& stored, const std::string& used) const {
    engine::Log::Warning("Slot " + std::to_string(slot_.id) + " of level " + std::to_string(slot_.id_gun) +
                         ": the saved \"" + key + "\" was " + stored + ", out of range; using " + used);
}

}  // namespace production
