/*
 * Translates between C++ values and what the preference store can hold: int, float and string.
 * Int, float and string pass straight through, bool travels as an int, and 64-bit integers and
 * doubles travel as text through ReadNumberText. Each Write only sets the value in the store;
 * SavedVariable::Save follows it with PrefsStore::Save, and code calling a codec directly has to
 * do the same.
 */
#include "core/saves/value_codecs.hpp"

#include <optional>
#include <string_view>

#include "core/formatting/general_number.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"

namespace Kestrix::Saves::Variables {
namespace {

using engine::PrefsStore;

// T is deduced from defaultValue alone, and parse must return something that converts to
// std::optional<T>. The default is passed twice: as text for the store lookup and the log, and as
// a value to return untouched when parsing fails.
template <typename T, typename Parse>
T ReadNumberText(const std::string& key, const std::string& defaultText, T defaultValue, Parse parse) {
    const std::string text = PrefsStore::GetString(key, defaultText);
    if (const std::optional<T> parsed = parse(text)) return *parsed;
    // Only the log tells of the bad text; the key keeps it until the next Write.
    engine::Log::Warning("Saves: the key \"" + key + "\" holds \"" + text + "\", which is not a number; using the default " +
                         defaultText);
    return defaultValue;
}

}  // namespace

std::int32_t IntCodec::Read(const std::string& key, std::int32_t defaultValue) {
    return PrefsStore::GetInt(key, defaultValue);
}
void IntCodec::Write(const std::string& key, std::int32_t value) { PrefsStore::SetInt(key, value); }

float FloatCodec::Read(const std::string& key, float defaultValue) { return PrefsStore::GetFloat(key, defaultValue); }
void FloatCodec::Write(const std::string& key, float value) { PrefsStore::SetFloat(key, value); }

bool BoolCodec::Read(const std::string& key, bool defaultValue) {
    // The default takes the same 1 or 0 form as a stored value, so one comparison serves both. A
    // stored 2 reads as false even when the default is true.
    return PrefsStore::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void BoolCodec::Write(const std::string& key, bool value) { PrefsStore::SetInt(key, value ? 1 : 0); }

std::string StringCodec::Read(const std::string& key, const std::string& defaultValue) {
    return PrefsStore::GetString(key, defaultValue);
}
void StringCodec::Write(const std::string& key, const std::string& value) { PrefsStore::SetString(key, value); }

std::int64_t Int64TextCodec::Read(const std::string& key, std::int64_t defaultValue) {
    return ReadNumberText(key, std::to_string(defaultValue), defaultValue, core::ParseInt64);
}
void Int64TextCodec::Write(const std::string& key, std::int64_t value) {
    PrefsStore::SetString(key, std::to_string(value));
}

double DoubleTextCodec::Read(const std::string& key, double defaultValue) {
    // The default uses the format that Write uses, so ParseNumber meets one notation either way.
    return ReadNumberText(key, core::FormatGeneralNumber(defaultValue), defaultValue, core::ParseNumber);
}
void DoubleTextCodec::Write(const std::string& key, double value) {
    PrefsStore::SetString(key, core::FormatGeneralNumber(value));
}

}  // namespace Kestrix::Saves::Variables
