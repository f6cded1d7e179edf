#pragma once
// Whether a value brought in from outside (an imported save) may go into the
// store: an economy value must have the type its entry in the range table
// gives it (stored_ranges.hpp) and lie in its range. Other keys are taken as
// they come.

#include <optional>
#include <string>

#include "platform/prefs/prefs_value.hpp"

namespace core {

// Nothing when the value may be taken; else why not, as a phrase after the
// key's name ("is 3e+38, outside 0 to 1e+30").
std::optional<std::string> ImportedValueProblem(const std::string& key, const engine::PrefsValue& value);

}  // namespace core
