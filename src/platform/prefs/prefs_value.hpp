#pragma once
// One stored preference: an int, a float or a string, never two at once.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

using PrefsValue = std::variant<std::int32_t, float, std::string>;
using PrefsEntries = std::unordered_map<std::string, PrefsValue>;

// The `type` column of the store file; the numbers are part of the file format.
enum class PrefsValueType : int { Int = 0, Float = 1, String = 2 };

inline PrefsValueType TypeOf(const PrefsValue& value) {
    return static_cast<PrefsValueType>(value.index());
}

}  // namespace engine
