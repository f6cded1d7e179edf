/*
 * Looks the entry up by index on every call and gives null when the index is past the end.
 */
#include "gallery/part_entry_ref.hpp"

#include "gallery/gun_party_prefab.hpp"

namespace gallery {

GunPartyInPrefab* PartEntryRef::get() const {
    GunPartyPrefab* owner = picture.get();
    if (!owner || index >= owner->gunAll_3D_Party.size()) return nullptr;
    return &owner->gunAll_3D_Party[index];
}

}  // namespace gallery
