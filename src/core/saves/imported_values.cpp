/*
 * Checks one key and value against the range table and answers with nothing or with a phrase
 * saying what is wrong. The key picks the table entry, the entry's type picks which alternative of
 * the value is read, and the number found goes as a double through one range test at the end.
 */
#include "core/saves/imported_values.hpp"

#include <variant>

#include "core/formatting/general_number.hpp"
#include "core/saves/checked_prefs.hpp"
#include "core/saves/stored_ranges.hpp"

namespace core {
namespace {

// Indexed by StoredType's numeric value, so the order must stay Int, Float, NumberText.
constexpr const char* kTypeNames[] = {"an int", "a float", "a text holding a number"};

}  // namespace

std::optional<std::string> ImportedValueProblem(const std::string& key, const engine::PrefsValue& value) {
    const StoredRange* range = FindStoredRange(key);
    if (!range) return std::nullopt;
    double number = 0;
    std::string shown;
    const auto wrongType = "must be " + std::string(kTypeNames[static_cast<int>(range->type)]);
    switch (range->type) {
        case StoredType::Int: {
            // get_if matches the exact alternative and converts nothing: a float 5 under "curGear"
            // is refused with "must be an int".
            const auto* stored = std::get_if<std::int32_t>(&value);
            if (!stored) return wrongType;
            number = *stored;
            shown = std::to_string(*stored);
            break;
        }
        case StoredType::Float: {
            const auto* stored = std::get_if<float>(&value);
            if (!stored) return wrongType;
            number = *stored;
            shown = FormatFloat(*stored);
            break;
        }
        case StoredType::NumberText: {
            const auto* stored = std::get_if<std::string>(&value);
            if (!stored) return wrongType;
            const auto parsed = ParseNumber(*stored);
            if (!parsed) return "is " + StoredTextForLog(*stored) + ", not a number";
            number = *parsed;
            shown = StoredTextForLog(*stored);
            break;
        }
    }
    // An int 101 under "curGear" (0 to 100) fails here and reads "is 101, outside its range ...".
    if (InStoredRange(*range, number)) return std::nullopt;
    return "is " + shown + ", outside its range " + FormatGeneralNumber(range->low) + " to " +
           FormatGeneralNumber(range->high);
}

}  // namespace core
