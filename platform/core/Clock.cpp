#include "platform/core/Clock.h"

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

bool DateTime::TryParseIso(const std::string& text, DateTime& out) {
    int y, mo, d, h, mi, s;
    long long frac = 0;
    char tail = 0;
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%6lld%c", &y, &mo, &d, &h, &mi, &s, &frac, &tail);
    if (n < 6 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) {
        return false;
    }
    out = FromCivil(y, mo, d, h, mi, s).AddSeconds(static_cast<double>(frac) / 1e6);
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
