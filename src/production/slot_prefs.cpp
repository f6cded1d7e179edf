/*
 * Loads and saves one slot's values under keys built by the slot's PrefsKey. Loads go through the
 * checked readers in core, while saves write straight to PrefsStore. Flush is separate, so a
 * caller can set several values and then save once.
 */
#include "production/slot_prefs.hpp"

#include "core/formatting/general_number.hpp"
#include "core/saves/checked_prefs.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "production/ui_party_container.hpp"

using engine::PrefsStore;

namespace production {

float SlotPrefs::LoadFloat(const std::string& name, float fallback) const {
    return core::LoadCheckedFloat(slot_.PrefsKey(name), fallback);
}

float SlotPrefs::LoadFloatUpTo(const std::string& name, float fallback, float high) const {
    const float value = LoadFloat(name, fallback);
    // With a high of 150, a stored 180 comes back as 150. Only the returned value is cut; the
    // store keeps the old one until the next save. A NaN would fail this test and also become
    // high.
    if (value <= high) return value;
    engine::Log::Warning("Slot " + std::to_string(slot_.id) + " of level " + std::to_string(slot_.id_gun) +
                         ": the saved \"" + slot_.PrefsKey(name) + "\" was " + core::FormatFloat(value) +
                         ", beyond its maximum; using " + core::FormatFloat(high));
    return high;
}

std::int32_t SlotPrefs::LoadFlag(const std::string& name) const {
    return core::LoadCheckedInt(slot_.PrefsKey(name), 0);
}

void SlotPrefs::SaveFloat(const std::string& name, float value) const {
    PrefsStore::SetFloat(slot_.PrefsKey(name), value);
}

void SlotPrefs::SaveInt(const std::string& name, std::int32_t value) const {
    PrefsStore::SetInt(slot_.PrefsKey(name), value);
}

void SlotPrefs::Flush() { PrefsStore::Save(); }

}  // namespace production
