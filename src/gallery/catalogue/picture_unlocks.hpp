#pragma once
// Which pictures the gallery lets the player open: picture 0 always, any
// other once unlocked ("Art_" + index) or completed ("designed_" + index).

#include <cstdint>
#include <string>

namespace gallery {

std::string UnlockKey(std::int32_t picture);
std::string DesignedKey(std::int32_t picture);

bool IsUnlocked(std::int32_t picture);
bool IsDesigned(std::int32_t picture);
bool IsSelectable(std::int32_t picture);

}  // namespace gallery
