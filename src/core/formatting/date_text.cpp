/*
 * Writes a date as fixed-width text and reads it back with two patterns that must match the whole
 * text, one year first and one month first. Both branches fill the same DateTime, which is
 * returned only once its IsValid agrees; everything else gives nullopt.
 */
#include "core/formatting/date_text.hpp"

#include <cstdio>
#include <regex>

namespace core {

std::string FormatDateTime(const engine::DateTime& when) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", when.year, when.month, when.day, when.hour,
                  when.minute, when.second);
    return buffer;
}

std::optional<engine::DateTime> ParseDateTime(const std::string& text) {
    static const std::regex iso(R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})[ T](\d{1,2}):(\d{2}):(\d{2})\s*$)");
    static const std::regex general(
        R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4}) (\d{1,2}):(\d{2}):(\d{2})(?:\s*([AaPp][Mm]))?\s*$)");
    std::smatch m;
    engine::DateTime when;
    if (std::regex_match(text, m, iso)) {
        when = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6])};
    } else if (std::regex_match(text, m, general)) {
        int hour = std::stoi(m[4]);
        // Without an AM or PM marker the hour is taken as it stands, on the 24-hour clock.
        if (m[7].matched) {
            if (hour < 1 || hour > 12) return std::nullopt;
            const bool pm = m[7].str()[0] == 'P' || m[7].str()[0] == 'p';
            // On the 12-hour clock 12 comes before 1: 12 AM gives 12 % 12 = 0, 12 PM gives 0 + 12
            // = 12 and 2 PM gives 14.
            hour = hour % 12 + (pm ? 12 : 0);
        }
        when = {std::stoi(m[3]), std::stoi(m[1]), std::stoi(m[2]), hour, std::stoi(m[5]), std::stoi(m[6])};
    } else {
        return std::nullopt;
    }
    if (!when.IsValid()) return std::nullopt;
    return when;
}

}  // namespace core
