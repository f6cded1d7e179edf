#pragma once
// The valid values of every stored economy value, in one table: what loading
// accepts, and what anything that brings values in from outside (an imported
// save) must check against. A value outside its range means nothing to the
// economy or would overflow it.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace core {

enum class StoredKeyForm {
    Whole,         // the key itself ("curGear")
    Numbered,      // the name followed by an item's numbers ("lvl30", "Upgrade_partyUpgrade_0_3")
    AfterPicture,  // a picture's name followed by the name ("Mona Lisa_zoom")
};

enum class StoredType { Int, Float, NumberText };

struct StoredRange {
    std::string_view name;
    StoredKeyForm form;
    StoredType type;
    double low;
    double high;
};

// Every entry of the table.
std::span<const StoredRange> StoredRanges();

// The entry a key falls under; nothing when the key holds no economy value.
const StoredRange* FindStoredRange(std::string_view key);

// Finite and within the range.
bool InStoredRange(const StoredRange& range, double value);

}  // namespace core
