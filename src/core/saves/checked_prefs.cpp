/*
 * Checks stored numbers against the range listed for their key and logs a warning for each one
 * rejected. The Load functions read from PrefsStore first, while the Checked functions take a
 * value already read. Nothing is written back, so a bad entry warns again at its next read.
 */
#include "core/saves/checked_prefs.hpp"

#include "core/formatting/general_number.hpp"
#include "core/saves/stored_ranges.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"

using engine::PrefsStore;

namespace core {
namespace {

constexpr std::size_t kLongestLoggedText = 100;

// A key with no listed range accepts every value.
bool InRange(const std::string& key, double value) {
    const StoredRange* range = FindStoredRange(key);
    return !range || InStoredRange(*range, value);
}

void WarnOutOfRange(const std::string& key, std::string_view stored, std::string_view used) {
    engine::Log::Warning("The saved \"" + key + "\" was " + std::string(stored) + ", out of its range; using " +
                         std::string(used));
}

}  // namespace

// The limit counts bytes, not characters. In UTF-8 a continuation byte has the top bits 10, so the
// cut steps back to a lead byte: with a three-byte character starting at byte 99, it moves from
// 100 to 99 and drops that character whole.
std::string StoredTextForLog(std::string_view text) {
    if (text.size() <= kLongestLoggedText) return "\"" + std::string(text) + "\"";
    // Cut before a character, never inside one.
    std::size_t cut = kLongestLoggedText;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(text.substr(0, cut)) + "…\"";
}

float CheckedFloat(const std::string& key, float value, float fallback) {
    if (InRange(key, value)) return value;
    WarnOutOfRange(key, FormatFloat(value), FormatFloat(fallback));
    return fallback;
}

float LoadCheckedFloat(const std::string& key, float fallback) {
    return CheckedFloat(key, PrefsStore::GetFloat(key, fallback), fallback);
}

std::int32_t LoadCheckedInt(const std::string& key, std::int32_t fallback) {
    const std::int32_t value = PrefsStore::GetInt(key, fallback);
    if (InRange(key, value)) return value;
    WarnOutOfRange(key, std::to_string(value), std::to_string(fallback));
    return fallback;
}

// The fallback is only text for the warning; on false the caller must put its own value in place.
bool CheckedNumberText(const std::string& key, std::string_view stored, double value, std::string_view fallback) {
    if (InRange(key, value)) return true;
    WarnOutOfRange(key, StoredTextForLog(stored), fallback);
    return false;
}

}  // namespace core
