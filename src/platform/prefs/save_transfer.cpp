/*
 * Turns the preference entries into a versioned JSON text and such a text back into entries.
 * Writing sorts the keys and stores each value beside the name of its type. Reading narrows down
 * step by step: the text must parse, then format, version and key table must fit, then each entry
 * passes ValueOf and the caller's check. The first problem ends the reading through Refused, so a
 * caller gets a whole set of entries or none. No state is kept between calls, and the store itself
 * is not touched here.
 */
#include "platform/prefs/save_transfer.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Members stay in the order they are added.
using json = nlohmann::ordered_json;

// Indexed by PrefsValue::index(), so the order must follow the variant's alternatives. ValueOf
// compares against the same words, and files already written contain them.
constexpr const char* kTypeNames[] = {"int", "float", "string"};

// The shortest decimal that reads back as the same float, so the file shows 0.1, not 0.10000000149.
json FloatNumber(float value) {
    // JSON has no notation for NaN or infinity, so null stands in; ValueOf does not take null for
    // a float.
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    // to_chars writes no terminating zero, so the end pointer bounds the string handed to strtod.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    const double shortest = std::strtod(std::string(text, end).c_str(), nullptr);
    // Narrowing back proves the short form. strtod follows the C locale: with a decimal comma it
    // would stop at the point and read 0.1 as 0, and the plain widening is then written, longer
    // but the same float.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

json Entry(const PrefsValue& value) {
    json entry;
    entry["type"] = kTypeNames[value.index()];
    std::visit(
        [&entry](const auto& stored) {
            using Stored = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<Stored, float>) {
                entry["value"] = FloatNumber(stored);
            } else {
                entry["value"] = stored;
            }
        },
        value);
    return entry;
}

// The value of one entry, or why it is not one.
std::variant<PrefsValue, std::string> ValueOf(const json& entry) {
    if (!entry.is_object()) return std::string("is not an object with a type and a value");
    const auto type = entry.find("type");
    const auto value = entry.find("value");
    // The end test on type must come before it is dereferenced.
    if (type == entry.end() || !type->is_string() || value == entry.end()) {
        return std::string("needs a \"type\" and a \"value\"");
    }
    const std::string name = type->get<std::string>();
    if (name == "int") {
        constexpr auto kLow = std::numeric_limits<std::int32_t>::min(), kHigh = std::numeric_limits<std::int32_t>::max();
        // JSON reads non-negative whole numbers as unsigned.
        if (value->is_number_unsigned() && value->get<std::uint64_t>() <= static_cast<std::uint64_t>(kHigh)) {
            return PrefsValue(static_cast<std::int32_t>(value->get<std::uint64_t>()));
        }
        // is_number_integer also holds for unsigned numbers. Without the second test
        // 18446744073709551615 would become -1 as a signed value and pass the range check.
        if (value->is_number_integer() && !value->is_number_unsigned()) {
            const auto number = value->get<std::int64_t>();
            if (number >= kLow && number <= kHigh) return PrefsValue(static_cast<std::int32_t>(number));
        }
        return std::string("is not a 32-bit whole number");
    }
    if (name == "float") {
        if (value->is_number()) {
            const double number = value->get<double>();
            // Below the midpoint between the largest float and infinity, it rounds to a finite float.
            constexpr double kRoundsToInfinity = 0x1.ffffffp+127;
            // The midpoint itself rounds to infinity, hence the strict comparison. The largest
            // float is written as 3.4028235e+38, which as a double lies slightly above that float,
            // so a bound at the float maximum would refuse it.
            if (std::isfinite(number) && std::fabs(number) < kRoundsToInfinity) {
                return PrefsValue(static_cast<float>(number));
            }
        }
        return std::string("is not a finite single-precision number");
    }
    if (name == "string") {
        // The explicit PrefsValue matters: a bare std::string would land in the other alternative
        // and be reported as a problem.
        if (value->is_string()) return PrefsValue(value->get<std::string>());
        return std::string("is not a text");
    }
    return "has the unknown type \"" + name + "\"";
}

SaveReading Refused(std::string error) { return SaveReading{std::nullopt, std::move(error)}; }

}  // namespace

std::string WriteSaveText(const PrefsEntries& entries) {
    std::vector<const PrefsEntries::value_type*> sorted;
    for (const auto& entry : entries) sorted.push_back(&entry);
    // The map's order is unspecified; sorting makes equal entries give equal text.
    std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    // What the file is comes first, for whoever opens it; then the keys in order.
    json file;
    file["format"] = kSaveFormat;
    file["version"] = kSaveVersion;
    // Starting from an object makes an empty store come out as {} and not null, which reading
    // would refuse. Add no member to `file` while `keys` is in use: ordered_json holds its members
    // in a vector, which may move them.
    json& keys = file["keys"] = json::object();
    for (const auto* entry : sorted) keys[entry->first] = Entry(entry->second);
    return file.dump(2) + "\n";
}

SaveReading ReadSaveText(std::string_view text, const ImportCheck& check) {
    const json file = json::parse(text, nullptr, false);
    if (file.is_discarded()) return Refused("the file is not JSON");
    if (!file.is_object()) return Refused("the file is not a Brushwork save");
    const auto format = file.find("format");
    if (format == file.end() || *format != kSaveFormat) return Refused("the file is not a Brushwork save");
    const auto version = file.find("version");
    // The integer test comes first because 1.0 would compare equal to 1.
    if (version == file.end() || !version->is_number_integer() || *version != kSaveVersion) {
        return Refused("the save has version " + (version == file.end() ? std::string("(none)") : version->dump()) +
                       "; this Brushwork reads version " + std::to_string(kSaveVersion));
    }
    const auto keys = file.find("keys");
    if (keys == file.end() || !keys->is_object()) return Refused("the save has no \"keys\" object");
    PrefsEntries entries;
    for (const auto& [key, entry] : keys->items()) {
        if (key.empty()) return Refused("the save has a key with no name");
        auto value = ValueOf(entry);
        if (auto* problem = std::get_if<std::string>(&value)) return Refused("\"" + key + "\" " + *problem);
        PrefsValue& taken = std::get<PrefsValue>(value);
        // An empty check is allowed and skips this step.
        if (check) {
            if (auto problem = check(key, taken)) return Refused("\"" + key + "\" " + *problem);
        }
        entries.emplace(key, std::move(taken));
    }
    return SaveReading{std::move(entries), {}};
}

}  // namespace engine
