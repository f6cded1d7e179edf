#pragma once
// The one text form of stored dates ("2026-12-23 14:40:59"), read back to the
// second. Reading also accepts the general date-time text of older saves
// ("12/23/2026 2:40:59 PM").

#include <optional>
#include <string>

#include "platform/clock.hpp"

namespace core {

std::string FormatDateTime(const engine::DateTime& when);
std::optional<engine::DateTime> ParseDateTime(const std::string& text);

}  // namespace core
