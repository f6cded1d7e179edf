/*
 * Derives each answer from the preferences store on every call, with no cached copy. A key never
 * stored reads as 0, that is, locked or not completed.
 */
#include "gallery/catalogue/picture_unlocks.hpp"

#include "platform/prefs/prefs_store.hpp"

namespace gallery {

// Picture 3 gives "Art_3"; changing the prefix would orphan stored unlocks.
std::string UnlockKey(std::int32_t picture) { return "Art_" + std::to_string(picture); }

std::string DesignedKey(std::int32_t picture) { return "designed_" + std::to_string(picture); }

bool IsUnlocked(std::int32_t picture) { return engine::PrefsStore::GetInt(UnlockKey(picture), 0) != 0; }

bool IsDesigned(std::int32_t picture) { return engine::PrefsStore::GetInt(DesignedKey(picture), 0) != 0; }

bool IsSelectable(std::int32_t picture) { return picture == 0 || IsUnlocked(picture) || IsDesigned(picture); }

}  // namespace gallery
