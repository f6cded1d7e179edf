#pragma once
// What a locked picture k (1 to 8) needs before it can be unlocked: the
// picture before it painted to 30 %, Tickets and Speed at level 3k, Capacity
// at 4k. Each requirement is written green when met and red when not.

#include <array>
#include <cstdint>
#include <string>

namespace gallery {

inline constexpr const char* kRequirementMet = "#2EB246";
inline constexpr const char* kRequirementMissing = "#EC1F40";
inline constexpr float kPreviousPicturePercent = 30;

struct UnlockRequirements {
    // The previous picture's completion, then Tickets, Speed and Capacity.
    std::array<bool, 4> met{};
    // "To unlock: ..." as rich text.
    std::string text;

    bool allMet() const { return met[0] && met[1] && met[2] && met[3]; }
};

UnlockRequirements RequirementsOf(std::int32_t picture);

}  // namespace gallery
