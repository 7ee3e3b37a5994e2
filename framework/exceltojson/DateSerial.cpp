#include "framework/exceltojson/DateSerial.h"

#include <cmath>

namespace Zentrok::ExcelToJson {

namespace {

constexpr std::int64_t DaysFrom1900To1904 = 1462;
// 1899-12-30 counted from 1970-01-01: day 61 of the 1900 system is 1900-03-01.
constexpr std::int64_t UnixDaysOfSerialZero = -25569;

// Calendar date of a day count from 1970-01-01 (proleptic Gregorian).
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t y = yoe + era * 400;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2 ? 1 : 0));
}

// Day count from 1970-01-01 of a calendar date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

} // namespace

std::optional<double> DateSerial::Serial(int year, int month, int day, double secondsOfDay, bool date1904) {
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1900 || year > 9999) {
        return std::nullopt;
    }
    std::int64_t days = DaysFromCivil(year, month, day) - UnixDaysOfSerialZero;
    int checkYear = 0;
    int checkMonth = 0;
    int checkDay = 0;
    CivilFromDays(days + UnixDaysOfSerialZero, checkYear, checkMonth, checkDay);
    if (checkYear != year || checkMonth != month || checkDay != day) {
        return std::nullopt; // 30 February and the like
    }
    if (days < 61) {
        --days; // before the 1900 system's 29 February
    }
    if (date1904) {
        days -= DaysFrom1900To1904;
        if (days < 0) {
            return std::nullopt;
        }
    }
    return static_cast<double>(days) + secondsOfDay / 86400.0;
}

std::optional<DateTimeParts> DateSerial::Split(double serial, bool date1904, int fractionDigits) {
    if (!(serial >= 0) || serial >= EndOfCalendar) {
        return std::nullopt;
    }
    std::int64_t unitsPerSecond = 1;
    for (int i = 0; i < fractionDigits; ++i) {
        unitsPerSecond *= 10;
    }
    const std::int64_t unitsPerDay = 86400 * unitsPerSecond;
    const std::int64_t ticks = std::llround(serial * static_cast<double>(unitsPerDay));

    std::int64_t days = ticks / unitsPerDay + (date1904 ? DaysFrom1900To1904 : 0);
    if (days >= static_cast<std::int64_t>(EndOfCalendar)) {
        return std::nullopt;
    }
    std::int64_t ofDay = ticks % unitsPerDay;

    DateTimeParts parts;
    if (days == 0) {
        parts.year = 1900;
        parts.month = 1;
        parts.day = 0;
    } else if (days < 60) {
        CivilFromDays(UnixDaysOfSerialZero + 1 + days, parts.year, parts.month, parts.day);
    } else if (days == 60) {
        parts.year = 1900;
        parts.month = 2;
        parts.day = 29;
    } else {
        CivilFromDays(UnixDaysOfSerialZero + days, parts.year, parts.month, parts.day);
    }
    // Day 1 is a Sunday in this count, which is right from 1900-03-01 on and what the spreadsheet shows before.
    parts.weekday = static_cast<int>((days + 6) % 7);

    std::int64_t seconds = ofDay / unitsPerSecond;
    parts.fraction = static_cast<int>(ofDay % unitsPerSecond);
    parts.hour = static_cast<int>(seconds / 3600);
    parts.minute = static_cast<int>(seconds / 60 % 60);
    parts.second = static_cast<int>(seconds % 60);

    parts.totalSeconds = ticks / unitsPerSecond;
    parts.totalMinutes = parts.totalSeconds / 60;
    parts.totalHours = parts.totalSeconds / 3600;
    return parts;
}

} // namespace Zentrok::ExcelToJson
