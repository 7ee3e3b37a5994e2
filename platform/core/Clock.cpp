#include "platform/core/Clock.h"

#include "platform/core/Errors.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {
constexpr std::int64_t MicrosPerDay = 86400LL * 1000000LL;
// Ticks (100 ns) from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochTicks = 621355968000000000LL;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    unsigned month;
    unsigned day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), m, d};
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

struct ClockState {
    bool manual = false;
    DateTime manualNow;
    double systemOffset = 0;
    double fraction = 0; // sub-microsecond rest of manual moves, so frame steps never drift
    int localOffset = 0;
};
ClockState& S() {
    static ClockState state;
    return state;
}
} // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(static_cast<std::int64_t>(std::llround(seconds * 1e6)));
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, double second) {
    std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    std::int64_t micros = days * MicrosPerDay + (static_cast<std::int64_t>(hour) * 3600 + minute * 60) * 1000000LL +
                          static_cast<std::int64_t>(std::llround(second * 1e6));
    return DateTime(micros);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    return DateTime((ticks - UnixEpochTicks) / 10);
}

std::int64_t DateTime::Ticks() const {
    return micros_ * 10 + UnixEpochTicks;
}

int DateTime::Year() const {
    return CivilFromDays(FloorDiv(micros_, MicrosPerDay)).year;
}
int DateTime::Month() const {
    return static_cast<int>(CivilFromDays(FloorDiv(micros_, MicrosPerDay)).month);
}
int DateTime::Day() const {
    return static_cast<int>(CivilFromDays(FloorDiv(micros_, MicrosPerDay)).day);
}

namespace {
std::int64_t MicrosOfDay(std::int64_t micros) {
    return micros - FloorDiv(micros, MicrosPerDay) * MicrosPerDay;
}
} // namespace

int DateTime::Hour() const {
    return static_cast<int>(MicrosOfDay(micros_) / 3600000000LL);
}
int DateTime::Minute() const {
    return static_cast<int>(MicrosOfDay(micros_) / 60000000LL % 60);
}
int DateTime::Second() const {
    return static_cast<int>(MicrosOfDay(micros_) / 1000000LL % 60);
}

int DateTime::DayOfWeek() const {
    std::int64_t days = FloorDiv(micros_, MicrosPerDay);
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((days % 7) + 11) % 7);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(micros_ + static_cast<std::int64_t>(std::llround(seconds * 1e6)));
}

std::optional<DateTime> DateTime::TryAddSeconds(double seconds) const {
    const double span = static_cast<double>(MaxValue().micros_ - MinValue().micros_) / 1e6;
    if (!std::isfinite(seconds) || std::fabs(seconds) > span) {
        return std::nullopt;
    }
    const DateTime sum(micros_ + static_cast<std::int64_t>(std::llround(seconds * 1e6)));
    if (sum < MinValue() || sum > MaxValue()) {
        return std::nullopt;
    }
    return sum;
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
    return buf;
}

std::string DateTime::ToIso() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%06lldZ", Year(), Month(), Day(), Hour(), Minute(),
                  Second(), static_cast<long long>(MicrosOfDay(micros_) % 1000000LL));
    return buf;
}

namespace {

// A run of exactly `count` digits at `at`.
bool ReadDigits(const std::string& text, std::size_t& at, std::size_t count, int& out) {
    if (at + count > text.size()) {
        return false;
    }
    out = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') {
            return false;
        }
        out = out * 10 + (c - '0');
    }
    at += count;
    return true;
}

bool Expect(const std::string& text, std::size_t& at, char c) {
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

int DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : Days[month - 1];
}

// "Z" or "+hh:mm" / "-hh:mm", as seconds east of UTC.
bool ReadZone(const std::string& text, std::size_t& at, int& offsetSeconds) {
    offsetSeconds = 0;
    if (Expect(text, at, 'Z')) {
        return true;
    }
    const bool east = at < text.size() && text[at] == '+';
    if (!east && !(at < text.size() && text[at] == '-')) {
        return false;
    }
    ++at;
    int hours = 0;
    int minutes = 0;
    if (!ReadDigits(text, at, 2, hours) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, minutes) || hours > 23 ||
        minutes > 59) {
        return false;
    }
    offsetSeconds = (east ? 1 : -1) * (hours * 3600 + minutes * 60);
    return true;
}

} // namespace

bool DateTime::TryParseIso(const std::string& text, DateTime& out) {
    std::size_t at = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadDigits(text, at, 4, y) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, mo) ||
        !Expect(text, at, '-') || !ReadDigits(text, at, 2, d) || !Expect(text, at, 'T') ||
        !ReadDigits(text, at, 2, h) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, mi) ||
        !Expect(text, at, ':') || !ReadDigits(text, at, 2, s)) {
        return false;
    }
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) {
        return false;
    }
    std::int64_t micros = 0;
    if (Expect(text, at, '.')) {
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 6) {
            micros = micros * 10 + (text[at++] - '0');
            ++digits;
        }
        if (digits == 0) {
            return false;
        }
        for (; digits < 6; ++digits) {
            micros *= 10;
        }
    }
    int offset = 0;
    if (!ReadZone(text, at, offset) || at != text.size()) {
        return false;
    }
    const DateTime local(FromCivil(y, mo, d, h, mi, s).micros_ + micros);
    const std::optional<DateTime> utc = local.TryAddSeconds(-offset);
    if (!utc) {
        return false;
    }
    out = *utc;
    return true;
}

DateTime Clock::UtcNow() {
    auto& s = S();
    if (s.manual) {
        return s.manualNow;
    }
    auto now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    return DateTime::FromMicros(now.time_since_epoch().count()).AddSeconds(s.systemOffset);
}

DateTime Clock::LocalNow() {
    return UtcNow().AddSeconds(S().localOffset);
}

void Clock::SetManual(DateTime utcNow) {
    S().manual = true;
    S().manualNow = utcNow;
    S().fraction = 0;
}

void Clock::UseSystem() {
    S().manual = false;
    S().systemOffset = 0;
}

bool Clock::IsManual() {
    return S().manual;
}

void Clock::Advance(double seconds) {
    auto& s = S();
    const DateTime from = s.manual ? s.manualNow : UtcNow();
    if (!from.TryAddSeconds(seconds)) {
        throw ArgumentError("moving the clock by " + std::to_string(seconds) + " s from " + from.ToIso() +
                            " leaves the years 1 to 9999");
    }
    if (s.manual) {
        double micros = seconds * 1e6 + s.fraction;
        double whole = std::floor(micros);
        s.fraction = micros - whole;
        s.manualNow = DateTime::FromMicros(s.manualNow.Micros() + static_cast<std::int64_t>(whole));
    } else {
        s.systemOffset += seconds;
    }
}

void Clock::SetLocalOffset(int seconds) {
    S().localOffset = seconds;
}
int Clock::LocalOffset() {
    return S().localOffset;
}

void Clock::Reset() {
    S() = ClockState{};
}

} // namespace platform
