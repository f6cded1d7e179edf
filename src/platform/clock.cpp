/*
 * Converts between calendar dates and a count of seconds, and supplies the real and the manual
 * clock. Both directions count days in years that start in March, grouped into 400-year eras of
 * 146097 days. Adding seconds goes through the count and back, so carries across days, months and
 * leap years need no special handling. The manual clock advances through the same path.
 */
#include "platform/clock.hpp"

#include <cmath>
#include <ctime>

namespace engine {
namespace {

// 2000 is a leap year, 1900 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days from 0001-01-01 to the given date (civil-from-days, shifted to year 1).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February belong to the previous March-based year, which puts the leap day at the
    // very end of a year.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months count from March = 0, and (153 * month + 2) / 5 gives the days before each: April is
    // 1, so 155 / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 306;  // 0 = 0000-03-01 shifted to 0001-01-01
}

const std::int64_t kEpochOffset = DaysFromCivil(1, 1, 1);

}  // namespace

std::int64_t DateTime::TotalSeconds() const {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochOffset;
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromTotalSeconds(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division truncates toward zero, so times before the start need a step back: -1 becomes day
    // -1 with 86399 seconds, 23:59:59 of the day before.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    std::int64_t z = days + kEpochOffset + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Removes the leap days before dividing. The last day of an era, 146096, gives 145999 / 365 =
    // 399 and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    DateTime out;
    // January and February return to the calendar year they were moved out of.
    out.year = static_cast<int>(y + (m <= 2));
    out.month = static_cast<int>(m);
    out.day = static_cast<int>(d);
    out.hour = static_cast<int>(rest / 3600);
    out.minute = static_cast<int>(rest % 3600 / 60);
    out.second = static_cast<int>(rest % 60);
    return out;
}

int DateTime::DayOfYear() const {
    // March 1 of a leap year gives 1 + 31 + 29 = 61.
    int total = day;
    for (int m = 1; m < month; ++m) total += DaysInMonth(year, m);
    return total;
}

bool DateTime::IsValid() const {
    // The month range is tested before DaysInMonth, which uses the month as an array index.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

DateTime SystemClock::Now() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void ManualClock::Advance(double seconds) {
    fraction_ += seconds;
    // Whole seconds move the clock and the fraction is carried, so two steps of 0.5 add one
    // second. Floor also handles going back: -0.25 moves one second back and keeps 0.75.
    const double whole = std::floor(fraction_);
    fraction_ -= whole;
    now_ = now_.AddSeconds(static_cast<std::int64_t>(whole));
}

}  // namespace engine
