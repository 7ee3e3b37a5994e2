#pragma once
// DateSerial: a spreadsheet date number (days since the workbook's epoch) split into calendar and clock parts.
//
// The 1900 date system counts 1900-01-01 as day 1 and, like the spreadsheet it copies, has a 29 February 1900
// (day 60); day 0 shows as 1900-01-00. The 1904 system counts 1904-01-01 as day 0.

#include <cstdint>
#include <optional>

namespace Zentrok::ExcelToJson {

struct DateTimeParts {
    int year = 1900;
    int month = 1;   // 1..12
    int day = 0;     // 0 only for day 0 of the 1900 system
    int weekday = 0; // 0 = Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
    int fraction = 0; // in units of 10^-fractionDigits s
    // The whole value as elapsed time, for [h], [m] and [s].
    std::int64_t totalHours = 0;
    std::int64_t totalMinutes = 0;
    std::int64_t totalSeconds = 0;
};

class DateSerial {
public:
    // The largest serial the calendar reaches (9999-12-31 in the 1900 system) plus one.
    static constexpr double EndOfCalendar = 2958466;

    // The parts of `serial`, rounded to `fractionDigits` decimals of a second (0..3).
    // Empty for a negative serial or one past 9999-12-31.
    static std::optional<DateTimeParts> Split(double serial, bool date1904, int fractionDigits);
    // The serial of a calendar date and time of day; empty before the epoch or past 9999-12-31.
    static std::optional<double> Serial(int year, int month, int day, double secondsOfDay, bool date1904);
};

} // namespace Zentrok::ExcelToJson
