/*
 * Converts between calendar fields and seconds, and reads the time from the system or a simulated
 * count.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace hm {
namespace {

DateTime FromCalendar(const std::tm& calendar) {
    // The C calendar counts years from 1900 and months from 0. A leap second, 60, is shown as 59.
    return {calendar.tm_year + 1900, calendar.tm_mon + 1, calendar.tm_mday,
            calendar.tm_hour,        calendar.tm_min,     std::min(calendar.tm_sec, 59)};
}

}  // namespace

bool DateTime::IsValid() const {
    // The conversion carries excess days over, so 30 February 2023 comes back as 2 March and
    // differs.
    return year >= 1 && year <= 9999 && month >= 1 && FromSeconds(ToSeconds()) == *this;
}

std::int64_t DateTime::ToSeconds() const {
    std::tm calendar{.tm_sec = second,
                     .tm_min = minute,
                     .tm_hour = hour,
                     .tm_mday = day,
                     .tm_mon = month - 1,
                     .tm_year = year - 1900};
    // Reads the fields as UTC, so no time zone or daylight saving shifts them.
    return timegm(&calendar);
}

DateTime DateTime::FromSeconds(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm calendar{};
    gmtime_r(&time, &calendar);
    return FromCalendar(calendar);
}

DateTime SystemClock::Now() const {
    const std::time_t time = std::time(nullptr);
    std::tm calendar{};
    localtime_r(&time, &calendar);
    return FromCalendar(calendar);
}

DateTime SimulatedClock::Now() const {
    // Rounding down also holds before 1970: -0.5 becomes -1, or 23:59:59, where a cast would give
    // 0.
    return DateTime::FromSeconds(static_cast<std::int64_t>(std::floor(seconds_)));
}

}  // namespace hm
