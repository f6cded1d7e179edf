#pragma once
// Reads of stored economy values against their ranges (stored_ranges.hpp): a
// value outside its range reads as the fallback, with one warning that names
// the key and the stored value, so one garbled entry cannot break the economy.

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

float LoadCheckedFloat(const std::string& key, float fallback);
std::int32_t LoadCheckedInt(const std::string& key, std::int32_t fallback);
// A value already read from `key` (through a saved variable), checked the same way.
float CheckedFloat(const std::string& key, float value, float fallback);
// Whether a number read from the text at `key` lies in range; warns when not.
bool CheckedNumberText(const std::string& key, std::string_view stored, double value, std::string_view fallback);

// A stored text as the log shows it: quoted, cut to 100 characters.
std::string StoredTextForLog(std::string_view text);

}  // namespace core
