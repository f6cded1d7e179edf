#pragma once
// The saved game as a text file to move it to another machine: versioned,
// human-readable JSON with every key and its type,
//   {"format": "brushwork-save", "version": 1,
//    "keys": {"curGems": {"type": "int", "value": 20}, …}}
// Reading checks everything before it gives anything: a file of another
// format or version, a value of the wrong type, or one the caller's check
// refuses is refused as a whole, with a message that names the key.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/prefs_value.hpp"

namespace engine {

inline constexpr std::string_view kSaveFormat = "brushwork-save";
inline constexpr int kSaveVersion = 1;

// Nothing when the value may be taken, else why not ("… is out of its range").
using ImportCheck = std::function<std::optional<std::string>(const std::string& key, const PrefsValue& value)>;

struct SaveReading {
    std::optional<PrefsEntries> entries;  // empty when refused
    std::string error;                    // why, naming the key where there is one
};

// Keys in order, two-space indents.
std::string WriteSaveText(const PrefsEntries& entries);
SaveReading ReadSaveText(std::string_view text, const ImportCheck& check);

}  // namespace engine
