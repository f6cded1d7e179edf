#pragma once
// Minutes-and-seconds texts of the utility library ("02:05").

#include <string>

namespace Kestrix::Interface {

struct xFormats {
    // Seconds rounded to a whole int32 (ties to even), shown as "MM:SS" with
    // whole hours dropped: 3725 gives "02:05". A negative time reads "-" and
    // its magnitude; NaN counts as 0 and values beyond int32 are clamped to it.
    static std::string ToTime(int seconds);
    static std::string ToTime(float seconds);
    static std::string ToTime(double seconds);
};

}  // namespace Kestrix::Interface
